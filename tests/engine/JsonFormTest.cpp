// The JSON form of serialized fields: exact text, float round trips and partial overwrites.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/JsonForm.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::FromJsonOverwrite;
using engine::ToJson;
using engine::Vector2;
using engine::Vector3;

// Writes the fields of an asset with ToJson, reads them with FromJsonOverwrite and checks both
// directions against exact values. Settings and TunedSettings declare their fields through
// VisitFields, which fixes the member names and their order in the text. The fixture gives a test
// a new Settings with its default values, so a field that should have been left alone can be
// compared with its default. The tests go from plain output through float extremes and partial
// input to wrong kinds, text that is no object and numbers out of range.
class Settings : public engine::Asset {
public:
    // These defaults are spelled out again in kDefaultJson and in several checks below, so a
    // change here has to be made there too.
    bool flag = true;
    int32_t count = 120;
    float ratio = 0.5f;
    // The quotes inside the value make the writer escape them.
    std::string label = "fast \"car\"";
    Vector2 offset{1.0f, -2.0f};
    Vector3 position{1.5f, 0.0f, -3.25f};

    void VisitFields(engine::FieldVisitor& visitor) override {
        Asset::VisitFields(visitor);
        visitor.Field("flag", flag);
        visitor.Field("count", count);
        visitor.Field("ratio", ratio);
        visitor.Field("label", label);
        visitor.Field("offset", offset);
        visitor.Field("position", position);
    }
};

// A derived class: its fields come after its base's.
class TunedSettings : public Settings {
public:
    int32_t tune = -7;
    void VisitFields(engine::FieldVisitor& visitor) override {
        Settings::VisitFields(visitor);
        visitor.Field("tune", tune);
    }
};

// Floats with a whole value are written without a decimal point: 1.0f gives 1 and -2.0f gives -2.
constexpr const char* kDefaultJson =
    R"({"flag":true,"count":120,"ratio":0.5,"label":"fast \"car\"","offset":{"x":1,"y":-2},)"
    R"("position":{"x":1.5,"y":0,"z":-3.25}})";

class JsonFormTest : public ::testing::Test {
protected:
    testing_support::TestWorld t;
    Settings& settings = t.world.CreateAsset<Settings>("settings");
    std::string error;
};

TEST_F(JsonFormTest, WritesFieldsInDeclarationOrder) {
    EXPECT_EQ(ToJson(settings), kDefaultJson);

    auto& tuned = t.world.CreateAsset<TunedSettings>("tuned");
    std::string expected = kDefaultJson;
    // size() - 1 is the position of the closing brace, so the derived field lands just before it
    // and the text ends in -3.25},"tune":-7}.
    expected.insert(expected.size() - 1, R"(,"tune":-7)");
    EXPECT_EQ(ToJson(tuned), expected);
}

TEST_F(JsonFormTest, FloatsRoundTripExactly) {
    struct FloatCase {
        float value;
        const char* text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {1e-45f, "1e-45"},
        {3.4028235e38f, "3.4028235e+38"},
        {-0.0f, "-0.0"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.text);
        settings.ratio = c.value;
        const std::string json = ToJson(settings);
        // ratio is followed by label, so the comma is there to mark the end of the number; without
        // it, 0.1 would also match a longer 0.10000000149.
        EXPECT_NE(json.find(std::string(R"("ratio":)") + c.text + ","), std::string::npos) << json;

        auto& reader = t.world.CreateAsset<Settings>("reader");
        // No case uses 42, so a read that left the field untouched would be noticed.
        reader.ratio = 42.0f;
        ASSERT_TRUE(FromJsonOverwrite(json, reader, error)) << error;
        // NaN is unequal even to itself, and its bits may differ after a round trip, so only its
        // kind is checked.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(reader.ratio));
        } else {
            // Comparing bits tells -0.0 from 0.0, which == treats as equal.
            EXPECT_EQ(std::bit_cast<uint32_t>(reader.ratio), std::bit_cast<uint32_t>(c.value))
                << reader.ratio;
        }
        t.world.DestroyImmediate(reader);
    }
}

TEST_F(JsonFormTest, OverwriteReplacesOnlyTheMembersPresent) {
    // offset starts as (1,-2) and only y is given, so x keeps its 1; the unknown member is passed
    // over without an error.
    ASSERT_TRUE(FromJsonOverwrite(R"({"count":5,"offset":{"y":4},"unknown":1})", settings, error))
        << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(settings.count, 5);
    EXPECT_EQ(settings.offset, (Vector2{1.0f, 4.0f})) << "a vector member may be partial";
    EXPECT_EQ(settings.flag, true);
    EXPECT_EQ(settings.label, "fast \"car\"");
    EXPECT_EQ(settings.position, (Vector3{1.5f, 0.0f, -3.25f}));

    // What ToJson writes reads back to the same fields.
    auto& copy = t.world.CreateAsset<Settings>("copy");
    // Moves these fields away from the values in settings, so that equal text at the end shows
    // they were really read.
    copy.flag = false;
    copy.count = 0;
    copy.label.clear();
    ASSERT_TRUE(FromJsonOverwrite(ToJson(settings), copy, error)) << error;
    EXPECT_EQ(ToJson(copy), ToJson(settings));
}

TEST_F(JsonFormTest, WrongKindIsReportedAndTheOtherMembersAreStillApplied) {
    const char* json = R"({"flag":"yes","count":2.5,"ratio":0.25,"label":"slow","offset":3,)"
                       R"("position":{"x":"left","y":9}})";
    // position shows the rule inside a vector too: x has the wrong kind and keeps 1.5, while y
    // still takes 9.
    EXPECT_FALSE(FromJsonOverwrite(json, settings, error));
    for (const char* member : {"'flag'", "'count'", "'offset'", "'x'"}) {
        EXPECT_NE(error.find(member), std::string::npos) << member << " in: " << error;
    }
    EXPECT_EQ(error.find("'label'"), std::string::npos) << error;
    EXPECT_EQ(settings.flag, true);
    EXPECT_EQ(settings.count, 120);
    EXPECT_EQ(settings.ratio, 0.25f);
    EXPECT_EQ(settings.label, "slow");
    EXPECT_EQ(settings.offset, (Vector2{1.0f, -2.0f}));
    EXPECT_EQ(settings.position, (Vector3{1.5f, 9.0f, -3.25f}));

    // A whole number written as a double still fits an integer field; one beyond 32 bits does not.
    EXPECT_TRUE(FromJsonOverwrite(R"({"count":64.0})", settings, error)) << error;
    EXPECT_EQ(settings.count, 64);
    // 4294967296 is 2 to the power of 32; cut down to 32 bits it would become 0, so the field must
    // still hold 64.
    EXPECT_FALSE(FromJsonOverwrite(R"({"count":4294967296})", settings, error));
    EXPECT_EQ(settings.count, 64);
}

TEST_F(JsonFormTest, TextThatIsNotAJsonObjectIsRefused) {
    // Some of these are valid JSON of another kind, others are cut off or no JSON at all. The one
    // that breaks off after count must not change that field.
    for (const char* text : {"[1,2]", "42", R"("flag")", "null", "", "{\"count\":", "not json"}) {
        SCOPED_TRACE(text);
        // Emptied so that the message found below comes from this text and not from the one
        // before.
        error.clear();
        EXPECT_FALSE(FromJsonOverwrite(text, settings, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ToJson(settings), kDefaultJson);
    }
}

}  // namespace

namespace {

// A hand-edited file may hold numbers no float can: they read as the nearest float, or as
// infinity past the largest one, never as an undefined conversion.
TEST_F(JsonFormTest, NumbersBeyondFloatRangeReadAsInfinity) {
    struct Case {
        const char* text;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The third text rounds to the largest finite float and must not tip over into infinity; the
    // last is too small for any float and becomes zero.
    const Case cases[] = {
        {"1e300", inf},
        {"-1e300", -inf},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-300", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(FromJsonOverwrite(std::string(R"({"ratio":)") + c.text + "}", settings, error));
        EXPECT_EQ(settings.ratio, c.expected);
    }
}

}  // namespace
