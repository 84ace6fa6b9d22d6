/*
 * Copies an object's serialized fields by running VisitFields twice. The first pass, on the
 * source, stores the values by position in a list, and the second, on the destination, takes them
 * back from that list in the same order. Field names are ignored, so both objects must visit the
 * same fields in the same sequence. References are translated through the remap table on the way
 * out, and lists of records are handled by nesting the same pair of visitors.
 */
#include "engine/TemplateCopier.h"

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/FieldVisitor.h"

namespace engine {

namespace {

// Declared ahead because the variant and this struct contain each other. The shared_ptr breaks the
// cycle, since it can point to a type that is not complete yet.
struct RecordValues;
using FloatValues = std::array<float, FloatGroup::kMax>;
using FieldValue = std::variant<bool, int32_t, float, std::string, Vector2, Vector3, FloatValues,
                                RefBase, std::vector<RefBase>, std::shared_ptr<RecordValues>>;
// The values of a list of records: one value list per record.
struct RecordValues {
    std::vector<std::vector<FieldValue>> records;
};

// Reads every serialized field's value, in declaration order.
class Snapshot final : public FieldVisitor {
public:
    std::vector<FieldValue> values;
    void Field(std::string_view, bool& v) override { values.emplace_back(v); }
    void Field(std::string_view, int32_t& v) override { values.emplace_back(v); }
    void Field(std::string_view, float& v) override { values.emplace_back(v); }
    void Field(std::string_view, std::string& v) override { values.emplace_back(v); }
    void Field(std::string_view, Vector2& v) override { values.emplace_back(v); }
    void Field(std::string_view, Vector3& v) override { values.emplace_back(v); }
    // The group's members are scattered floats reached through pointers, so they are gathered into
    // one array. Slots from g.count upwards stay 0 and are not read back for a group of the same
    // size.
    void Field(std::string_view, const FloatGroup& g) override {
        FloatValues floats{};
        for (std::size_t i = 0; i < g.count; ++i) floats[i] = *g.values[i];
        values.emplace_back(floats);
    }
    void Field(std::string_view, RefBase& v) override { values.emplace_back(v); }
    void Field(std::string_view, RefSequence& seq) override {
        std::vector<RefBase> refs;
        refs.reserve(seq.Size());
        for (std::size_t i = 0; i < seq.Size(); ++i) refs.push_back(seq.At(i));
        values.emplace_back(std::move(refs));
    }
    void Field(std::string_view, RecordSequence& seq) override {
        auto records = std::make_shared<RecordValues>();
        records->records.resize(seq.Size());
        for (std::size_t i = 0; i < seq.Size(); ++i) {
            // A record may itself hold sequences of records, so a fresh visitor collects its
            // values and the nesting can go to any depth.
            Snapshot inner;
            seq.VisitRecord(i, inner);
            records->records[i] = std::move(inner.values);
        }
        values.emplace_back(std::move(records));
    }
};

// Writes the snapshot's values into an object of the same type, remapping references.
class Restore final : public FieldVisitor {
public:
    Restore(const std::vector<FieldValue>& values,
            const std::unordered_map<const Object*, Object*>& remap)
        : values_(values), remap_(remap) {}

    void Field(std::string_view, bool& v) override { Take(v); }
    void Field(std::string_view, int32_t& v) override { Take(v); }
    void Field(std::string_view, float& v) override { Take(v); }
    void Field(std::string_view, std::string& v) override { Take(v); }
    void Field(std::string_view, Vector2& v) override { Take(v); }
    void Field(std::string_view, Vector3& v) override { Take(v); }
    void Field(std::string_view, const FloatGroup& g) override {
        if (const auto* floats = Next<FloatValues>()) {
            for (std::size_t i = 0; i < g.count; ++i) *g.values[i] = (*floats)[i];
        }
    }
    void Field(std::string_view, RefBase& v) override {
        if (const auto* ref = Next<RefBase>()) v.Reset(Remap(ref->GetObject()));
    }
    void Field(std::string_view, RefSequence& seq) override {
        const auto* refs = Next<std::vector<RefBase>>();
        if (refs == nullptr) return;
        // The destination's list may have another length, so it is resized before At is used. An
        // empty source list empties the destination's.
        seq.Resize(refs->size());
        for (std::size_t i = 0; i < refs->size(); ++i)
            seq.At(i).Reset(Remap((*refs)[i].GetObject()));
    }
    void Field(std::string_view, RecordSequence& seq) override {
        const auto* records = Next<std::shared_ptr<RecordValues>>();
        if (records == nullptr) return;
        const auto& list = (*records)->records;
        seq.Resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The inner visitor starts at index 0 of this record's own list but shares the remap
            // table, so references inside records are translated too.
            Restore inner(list[i], remap_);
            seq.VisitRecord(i, inner);
        }
    }

private:
    template <class T>
    const T* Next() {
        if (index_ >= values_.size()) return nullptr;
        // The index moves on even when the stored type does not match. That field then keeps its
        // old value, and the fields after it still line up with their own values.
        return std::get_if<T>(&values_[index_++]);
    }
    template <class T>
    void Take(T& field) {
        if (const T* v = Next<T>()) field = *v;
    }
    Object* Remap(Object* target) const {
        if (target == nullptr) return nullptr;
        auto it = remap_.find(target);
        // A target outside the table is kept, so a copy goes on pointing at the shared object.
        // With {A: A2}, a reference to A becomes A2 and a reference to B stays B.
        return it != remap_.end() ? it->second : target;
    }

    // Both are held by reference, so the value list and the table must outlive this visitor.
    const std::vector<FieldValue>& values_;
    const std::unordered_map<const Object*, Object*>& remap_;
    std::size_t index_ = 0;
};

}  // namespace

void CopySerializedFields(Object& source, Object& destination,
                          const std::unordered_map<const Object*, Object*>& remap) {
    // The source is read completely before the destination is written, so the writes cannot
    // disturb values still to be read.
    Snapshot snapshot;
    source.VisitFields(snapshot);
    Restore restore(snapshot.values, remap);
    destination.VisitFields(restore);
}

}  // namespace engine
