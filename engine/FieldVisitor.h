#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class FieldVisitor;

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

/// A value made of up to four named floats (a rotation, a colour, a rectangle), kept as one
/// JSON object with a number member per float. Points into the value it describes.
struct FloatGroup {
    static constexpr std::size_t kMax = 4;
    std::array<float*, kMax> values{};
    std::array<std::string_view, kMax> names{};
    std::size_t count = 0;
};

/// The float group of a rotation: x, y, z, w.
inline FloatGroup MakeFloatGroup(Quaternion& q) {
    return {{&q.x, &q.y, &q.z, &q.w}, {"x", "y", "z", "w"}, 4};
}

/// A list of records (plain structs that declare their own fields with a VisitFields member),
/// seen through one interface so visitors can walk std::vector<R> of any record type R.
class RecordSequence {
public:
    virtual ~RecordSequence() = default;
    virtual std::size_t Size() const = 0;
    /// Resizes the list; new records hold their type's defaults.
    virtual void Resize(std::size_t n) = 0;
    /// Walks the fields of record i with `visitor`.
    virtual void VisitRecord(std::size_t i, FieldVisitor& visitor) = 0;
};

/// A record type: a struct, not an engine object, with `void VisitFields(FieldVisitor&)`.
template <class R>
concept FieldRecord = !std::is_base_of_v<Object, R> && requires(R & r, FieldVisitor& v) {
    r.VisitFields(v);
};

template <FieldRecord R>
class RecordVectorSequence final : public RecordSequence {
public:
    explicit RecordVectorSequence(std::vector<R>& records) : records_(records) {}
    std::size_t Size() const override { return records_.size(); }
    void Resize(std::size_t n) override { records_.resize(n); }
    void VisitRecord(std::size_t i, FieldVisitor& visitor) override {
        records_[i].VisitFields(visitor);
    }

private:
    std::vector<R>& records_;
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
    virtual void Field(std::string_view name, const FloatGroup& value) = 0;
    virtual void Field(std::string_view name, RefBase& value) = 0;
    virtual void Field(std::string_view name, RefSequence& values) = 0;
    virtual void Field(std::string_view name, RecordSequence& records) = 0;

    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& values) {
        RefVectorSequence<T> sequence(values);
        Field(name, static_cast<RefSequence&>(sequence));
    }
    template <FieldRecord R>
    void Field(std::string_view name, std::vector<R>& records) {
        RecordVectorSequence<R> sequence(records);
        Field(name, static_cast<RecordSequence&>(sequence));
    }
    /// Any value with a MakeFloatGroup overload (found next to its type).
    template <class T>
    requires requires(T& t) {
        { MakeFloatGroup(t) } -> std::same_as<FloatGroup>;
    }
    void Field(std::string_view name, T& value) { Field(name, MakeFloatGroup(value)); }
    /// A scoped enumeration, stored as its 32-bit integer value (any value of its underlying
    /// type is valid for a scoped enumeration, so a stored number never makes an invalid one).
    template <class E>
    requires std::is_enum_v<E> &&
        (!std::is_convertible_v<E, int>)void Field(std::string_view name, E& value) {
        auto raw = static_cast<int32_t>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }
};

}  // namespace engine
