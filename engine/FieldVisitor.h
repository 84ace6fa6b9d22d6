#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

/// A list of weak references seen through one interface, so visitors can walk
/// std::vector<Ref<T>> fields of any T.
class RefSequence {
public:
    virtual ~RefSequence() = default;
    virtual std::size_t Size() const = 0;
    virtual RefBase& At(std::size_t i) = 0;
    /// Resizes the list; new entries are empty.
    virtual void Resize(std::size_t n) = 0;
};

template <class T>
class RefVectorSequence final : public RefSequence {
public:
    explicit RefVectorSequence(std::vector<Ref<T>>& refs) : refs_(refs) {}
    std::size_t Size() const override { return refs_.size(); }
    RefBase& At(std::size_t i) override { return refs_[i]; }
    void Resize(std::size_t n) override { refs_.resize(n); }

private:
    std::vector<Ref<T>>& refs_;
};

/// Walks the serialized fields of an object, in declaration order. Each class declares its own
/// fields in VisitFields after calling its base's. Names are the field names of the save format.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int32_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector2& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, RefBase& value) = 0;
    virtual void Field(std::string_view name, RefSequence& values) = 0;

    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& values) {
        RefVectorSequence<T> sequence(values);
        Field(name, static_cast<RefSequence&>(sequence));
    }
};

}  // namespace engine
