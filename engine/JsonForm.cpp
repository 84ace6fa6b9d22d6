#include "engine/JsonForm.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/FieldVisitor.h"

namespace engine {

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void WriteFloat(JsonWriter& writer, float value) {
    if (std::isnan(value)) {
        writer.RawValue("NaN", 3, rapidjson::kNumberType);
    } else if (std::isinf(value)) {
        if (value > 0) {
            writer.RawValue("Infinity", 8, rapidjson::kNumberType);
        } else {
            writer.RawValue("-Infinity", 9, rapidjson::kNumberType);
        }
    } else if (value == 0.0f && std::signbit(value)) {
        // "-0" would be read back as the integer 0, losing the sign.
        writer.RawValue("-0.0", 4, rapidjson::kNumberType);
    } else {
        // Shortest text that reads back to the same float, whatever the locale.
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        writer.RawValue(buffer, static_cast<std::size_t>(result.ptr - buffer),
                        rapidjson::kNumberType);
    }
}

class JsonWriteVisitor final : public FieldVisitor {
public:
    explicit JsonWriteVisitor(JsonWriter& writer) : writer_(writer) {}

    void Field(std::string_view name, bool& v) override { Key(name), writer_.Bool(v); }
    void Field(std::string_view name, int32_t& v) override { Key(name), writer_.Int(v); }
    void Field(std::string_view name, float& v) override { Key(name), WriteFloat(writer_, v); }
    void Field(std::string_view name, std::string& v) override {
        Key(name);
        writer_.String(v.data(), static_cast<rapidjson::SizeType>(v.size()));
    }
    void Field(std::string_view name, Vector2& v) override {
        Key(name);
        writer_.StartObject();
        writer_.Key("x"), WriteFloat(writer_, v.x);
        writer_.Key("y"), WriteFloat(writer_, v.y);
        writer_.EndObject();
    }
    void Field(std::string_view name, Vector3& v) override {
        Key(name);
        writer_.StartObject();
        writer_.Key("x"), WriteFloat(writer_, v.x);
        writer_.Key("y"), WriteFloat(writer_, v.y);
        writer_.Key("z"), WriteFloat(writer_, v.z);
        writer_.EndObject();
    }
    void Field(std::string_view name, RefBase& v) override {
        Key(name);
        WriteRef(v);
    }
    void Field(std::string_view name, RefSequence& seq) override {
        Key(name);
        writer_.StartArray();
        for (std::size_t i = 0; i < seq.Size(); ++i) WriteRef(seq.At(i));
        writer_.EndArray();
    }

private:
    void Key(std::string_view name) {
        writer_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    }
    void WriteRef(RefBase& ref) {
        writer_.StartObject();
        writer_.Key("instanceID");
        Object* target = ref.GetObject();
        writer_.Int64(target != nullptr ? static_cast<int64_t>(target->Id().index) + 1 : 0);
        writer_.EndObject();
    }
    JsonWriter& writer_;
};

class JsonReadVisitor final : public FieldVisitor {
public:
    explicit JsonReadVisitor(const rapidjson::Value& root) : root_(root) {}
    std::string error;

    void Field(std::string_view name, bool& v) override {
        if (const auto* m = Find(name)) {
            if (m->IsBool()) {
                v = m->GetBool();
            } else {
                Mismatch(name, "a boolean");
            }
        }
    }
    void Field(std::string_view name, int32_t& v) override {
        if (const auto* m = Find(name)) {
            if (m->IsInt()) {
                v = m->GetInt();
            } else if (m->IsDouble() && IsInt32(m->GetDouble())) {
                v = static_cast<int32_t>(m->GetDouble());
            } else {
                Mismatch(name, "a 32-bit integer");
            }
        }
    }
    void Field(std::string_view name, float& v) override {
        if (const auto* m = Find(name)) ReadFloat(name, *m, v);
    }
    void Field(std::string_view name, std::string& v) override {
        if (const auto* m = Find(name)) {
            if (m->IsString()) {
                v.assign(m->GetString(), m->GetStringLength());
            } else if (m->IsNull()) {
                v.clear();  // the text type has no empty reference; empty text stands for it
            } else {
                Mismatch(name, "a string");
            }
        }
    }
    void Field(std::string_view name, Vector2& v) override {
        if (const auto* m = Find(name)) {
            if (!m->IsObject()) return Mismatch(name, "an object");
            ReadMember(*m, "x", v.x);
            ReadMember(*m, "y", v.y);
        }
    }
    void Field(std::string_view name, Vector3& v) override {
        if (const auto* m = Find(name)) {
            if (!m->IsObject()) return Mismatch(name, "an object");
            ReadMember(*m, "x", v.x);
            ReadMember(*m, "y", v.y);
            ReadMember(*m, "z", v.z);
        }
    }
    // References name objects of the run that wrote them; there is nothing to resolve them to.
    void Field(std::string_view, RefBase&) override {}
    void Field(std::string_view, RefSequence&) override {}

private:
    static bool IsInt32(double d) {
        return std::trunc(d) == d && d >= std::numeric_limits<int32_t>::min() &&
               d <= std::numeric_limits<int32_t>::max();
    }
    const rapidjson::Value* Find(std::string_view name) const {
        auto it = root_.FindMember(rapidjson::Value(rapidjson::StringRef(
            name.data(), static_cast<rapidjson::SizeType>(name.size()))));
        return it != root_.MemberEnd() ? &it->value : nullptr;
    }
    void ReadFloat(std::string_view name, const rapidjson::Value& m, float& v) {
        if (m.IsNumber()) {
            // Out of float's range the conversion is undefined; a value that would not round to
            // the largest float (half a step above it, 2^128 - 2^103) reads as infinity.
            constexpr double kOverflow = 0x1.ffffffp127;
            const double d = m.GetDouble();
            if (d >= kOverflow) {
                v = std::numeric_limits<float>::infinity();
            } else if (d <= -kOverflow) {
                v = -std::numeric_limits<float>::infinity();
            } else {
                v = static_cast<float>(d);
            }
        } else {
            Mismatch(name, "a number");
        }
    }
    void ReadMember(const rapidjson::Value& object, const char* name, float& v) {
        auto it = object.FindMember(name);
        if (it != object.MemberEnd()) ReadFloat(name, it->value, v);
    }
    void Mismatch(std::string_view name, const char* expected) {
        if (!error.empty()) error += "; ";
        error += "member '";
        error += name;
        error += "' is not ";
        error += expected;
    }
    const rapidjson::Value& root_;
};

}  // namespace

std::string ToJson(Object& object) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    JsonWriteVisitor visitor(writer);
    object.VisitFields(visitor);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool FromJsonOverwrite(std::string_view json, Object& object, std::string& error) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseNanAndInfFlag | rapidjson::kParseFullPrecisionFlag>(
        json.data(), json.size());
    if (document.HasParseError()) {
        error = "not JSON text";
        return false;
    }
    if (!document.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    JsonReadVisitor visitor(document);
    object.VisitFields(visitor);
    error = visitor.error;
    return error.empty();
}

}  // namespace engine
