/*
 * Turns an object's declared fields into JSON text and back with two visitors run over the same
 * VisitFields call, so both directions share one set of member names. Writing streams straight
 * into a single string: the visitor emits members and commas, ToJson the outer braces. Reading
 * first builds the whole JsonNode tree, then lets the object ask for its fields by name, so member
 * order in the text does not matter and unknown members go unnoticed. Complaints gather in the
 * read visitor's error text, and that text being empty is what counts as success.
 */
#include "engine/JsonForm.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/FieldVisitor.h"
#include "engine/JsonText.h"

namespace engine {

namespace {

// A vector is kept as an object with a member per axis, like any group of floats.
FloatGroup AxesOf(Vector2& v) { return {{&v.x, &v.y}, {"x", "y"}, 2}; }
// The group holds pointers into v, so reading through it changes the vector itself, and it must
// not outlive v.
FloatGroup AxesOf(Vector3& v) { return {{&v.x, &v.y, &v.z}, {"x", "y", "z"}, 3}; }

// NaN and the infinities are spelled out by hand because to_chars would give "nan" and "inf",
// which the parser refuses.
void WriteFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
    } else if (value == 0.0f && std::signbit(value)) {
        // "-0" would read back as the integer 0 and lose the sign.
        out += "-0.0";
    } else {
        // Shortest text that reads back to the same float, whatever the locale.
        char buffer[32];
        // The shortest form of a float takes about half of this buffer at most, so result.ec needs
        // no check. A whole value comes out without a point: 1.0f is written as 1.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }
}

// Appends one member per Field call to a string it does not own. The fields arrive as mutable
// references because the interface serves reading too; this visitor only looks at them.
class JsonWriteVisitor final : public FieldVisitor {
public:
    explicit JsonWriteVisitor(std::string& out) : out_(out) {}

    void Field(std::string_view name, bool& v) override {
        Key(name);
        out_ += v ? "true" : "false";
    }
    void Field(std::string_view name, int32_t& v) override {
        Key(name);
        out_ += std::to_string(v);
    }
    void Field(std::string_view name, float& v) override {
        Key(name);
        WriteFloat(out_, v);
    }
    void Field(std::string_view name, std::string& v) override {
        Key(name);
        AppendJsonString(out_, v);
    }
    // The temporary group can bind only to the const FloatGroup& overload, and it lives until that
    // call returns.
    void Field(std::string_view name, Vector2& v) override { Field(name, AxesOf(v)); }
    void Field(std::string_view name, Vector3& v) override { Field(name, AxesOf(v)); }
    void Field(std::string_view name, const FloatGroup& g) override {
        Key(name);
        out_ += '{';
        for (std::size_t i = 0; i < g.count; ++i) {
            if (i > 0) out_ += ',';
            AppendJsonString(out_, g.names[i]);
            out_ += ':';
            WriteFloat(out_, *g.values[i]);
        }
        out_ += '}';
    }
    void Field(std::string_view name, RefBase& v) override {
        Key(name);
        WriteRef(v);
    }
    void Field(std::string_view name, RefSequence& seq) override {
        Key(name);
        out_ += '[';
        for (std::size_t i = 0; i < seq.Size(); ++i) {
            if (i > 0) out_ += ',';
            WriteRef(seq.At(i));
        }
        out_ += ']';
    }
    void Field(std::string_view name, RecordSequence& seq) override {
        Key(name);
        out_ += '[';
        for (std::size_t i = 0; i < seq.Size(); ++i) {
            if (i > 0) out_ += ',';
            out_ += '{';
            // A fresh visitor per record has its own first_, so the record's first member gets no
            // comma, while the text still goes to the same string.
            JsonWriteVisitor inner(out_);
            seq.VisitRecord(i, inner);
            out_ += '}';
        }
        out_ += ']';
    }

private:
    // Must run before the value is appended: it places the comma between members, then the name
    // and colon.
    void Key(std::string_view name) {
        if (!first_) out_ += ',';
        first_ = false;
        AppendJsonString(out_, name);
        out_ += ':';
    }
    void WriteRef(RefBase& ref) {
        Object* target = ref.GetObject();
        out_ += "{\"instanceID\":";
        // Slot numbers start at 0, so one is added to keep 0 for an empty reference: slot 6 is
        // written as 7. Widening to 64 bits first keeps the highest index from wrapping to 0.
        out_ +=
            std::to_string(target != nullptr ? static_cast<int64_t>(target->Id().index) + 1 : 0);
        out_ += '}';
    }
    std::string& out_;
    bool first_ = true;
};

// Looks up each field it is offered in one JSON object. It keeps a reference to that node, so the
// tree must outlive the visitor.
class JsonReadVisitor final : public FieldVisitor {
public:
    explicit JsonReadVisitor(const JsonNode& root) : root_(root) {}
    std::string error;

    void Field(std::string_view name, bool& v) override {
        if (const JsonNode* m = root_.Find(name)) {
            if (m->kind == JsonNode::Kind::Boolean) {
                v = m->boolean;
            } else {
                Mismatch(name, "a boolean");
            }
        }
    }
    void Field(std::string_view name, int32_t& v) override {
        if (const JsonNode* m = root_.Find(name)) {
            if (m->kind == JsonNode::Kind::Number && m->isInteger && m->integer >= INT32_MIN &&
                m->integer <= INT32_MAX) {
                // Exact integers take this path. The next one admits whole numbers written another
                // way, such as 1e3, which becomes 1000; 2.5 is refused.
                v = static_cast<int32_t>(m->integer);
            } else if (m->kind == JsonNode::Kind::Number && IsInt32(m->number)) {
                v = static_cast<int32_t>(m->number);
            } else {
                Mismatch(name, "a 32-bit integer");
            }
        }
    }
    void Field(std::string_view name, float& v) override {
        if (const JsonNode* m = root_.Find(name)) ReadFloat(name, *m, v);
    }
    void Field(std::string_view name, std::string& v) override {
        if (const JsonNode* m = root_.Find(name)) {
            if (m->kind == JsonNode::Kind::String) {
                v = m->text;
            } else if (m->kind == JsonNode::Kind::Null) {
                v.clear();  // the text type has no empty reference; empty text stands for it
            } else {
                Mismatch(name, "a string");
            }
        }
    }
    void Field(std::string_view name, Vector2& v) override { Field(name, AxesOf(v)); }
    void Field(std::string_view name, Vector3& v) override { Field(name, AxesOf(v)); }
    void Field(std::string_view name, const FloatGroup& g) override {
        if (const JsonNode* m = root_.Find(name)) {
            if (m->kind != JsonNode::Kind::Object) return Mismatch(name, "an object");
            // An absent axis keeps its value, so {"x":5} changes x alone. A complaint about an
            // axis names the axis, not the vector.
            for (std::size_t i = 0; i < g.count; ++i) ReadMember(*m, g.names[i], *g.values[i]);
        }
    }
    // References name objects of the run that wrote them; there is nothing to resolve them to.
    void Field(std::string_view, RefBase&) override {}
    void Field(std::string_view, RefSequence&) override {}
    void Field(std::string_view name, RecordSequence& seq) override {
        const JsonNode* m = root_.Find(name);
        if (m == nullptr) return;
        if (m->kind != JsonNode::Kind::Array) return Mismatch(name, "an array");
        // All items are checked before the resize, so an array with one wrong item leaves the
        // sequence as it was.
        for (const JsonNode& item : m->items) {
            if (item.kind != JsonNode::Kind::Object) return Mismatch(name, "an array of objects");
        }
        seq.Resize(m->items.size());
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            JsonReadVisitor inner(m->items[i]);
            seq.VisitRecord(i, inner);
            // The record's own complaint follows in parentheses. Its valid fields have been
            // applied by then, and later records are still read.
            if (!inner.error.empty()) {
                Mismatch(name, "an array of valid records");
                error += " (" + inner.error + ")";
            }
        }
    }

private:
    // The range test must come before the caller's cast, which is undefined outside int32_t. NaN
    // fails the first comparison because it never equals itself; the infinities fail the range.
    static bool IsInt32(double d) {
        return std::trunc(d) == d && d >= std::numeric_limits<int32_t>::min() &&
               d <= std::numeric_limits<int32_t>::max();
    }
    void ReadFloat(std::string_view name, const JsonNode& m, float& v) {
        if (m.kind != JsonNode::Kind::Number) return Mismatch(name, "a number");
        // Out of float's range the conversion is undefined; a value that would not round to
        // the largest float (half a step above it, 2^128 - 2^103) reads as infinity.
        constexpr double kOverflow = 0x1.ffffffp127;
        // The parser fills number for integers too, so 3 reads as 3.0f.
        const double d = m.number;
        // 1e39 becomes infinity here. NaN fails both comparisons and passes through the cast as
        // NaN.
        if (d >= kOverflow) {
            v = std::numeric_limits<float>::infinity();
        } else if (d <= -kOverflow) {
            v = -std::numeric_limits<float>::infinity();
        } else {
            v = static_cast<float>(d);
        }
    }
    void ReadMember(const JsonNode& object, std::string_view name, float& v) {
        if (const JsonNode* m = object.Find(name)) ReadFloat(name, *m, v);
    }
    void Mismatch(std::string_view name, const char* expected) {
        if (!error.empty()) error += "; ";
        error += "member '";
        error += name;
        error += "' is not ";
        error += expected;
    }
    const JsonNode& root_;
};

}  // namespace

std::string ToJson(Object& object) {
    std::string out;
    out.reserve(64);
    out += '{';
    JsonWriteVisitor visitor(out);
    object.VisitFields(visitor);
    out += '}';
    return out;
}

bool FromJsonOverwrite(std::string_view json, Object& object, std::string& error) {
    // Parsing finishes before any field is touched, so malformed text leaves the object unchanged.
    JsonNode root;
    if (!ParseJson(json, root, error)) {
        error = "not JSON text: " + error;
        return false;
    }
    if (root.kind != JsonNode::Kind::Object) {
        error = "not a JSON object";
        return false;
    }
    JsonReadVisitor visitor(root);
    object.VisitFields(visitor);
    // Assigned even on success, which clears whatever text the caller's string held.
    error = visitor.error;
    return error.empty();
}

}  // namespace engine
