#pragma once

#include <mutex>
#include <utility>
#include <vector>

/// A list that carries its own lock, for a list shared between threads: every user takes
/// Mutex() around each use, as ListExtensions::PopFirst does. It is a std::vector<T> in every
/// other respect, so the list helpers take it like any vector.
///
/// Copies and moves carry the elements only (each list has its own lock) and take no lock:
/// make them while no other thread uses the list. Never delete one through a std::vector
/// pointer (the vector's destructor is not virtual).
template <class T>
class LockableList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    LockableList() = default;
    LockableList(const LockableList& other) : std::vector<T>(other) {}
    LockableList(LockableList&& other) noexcept : std::vector<T>(std::move(other)) {}
    LockableList& operator=(const LockableList& other) {
        std::vector<T>::operator=(other);
        return *this;
    }
    LockableList& operator=(LockableList&& other) noexcept {
        std::vector<T>::operator=(std::move(other));
        return *this;
    }
    ~LockableList() = default;

    /// The list's own lock; lockable through a const list, as reading needs it too.
    std::mutex& Mutex() const { return mutex_; }

private:
    mutable std::mutex mutex_;
};
