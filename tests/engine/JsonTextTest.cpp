// The small JSON reader and string writer behind the engine's JSON form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/JsonText.h"

namespace {

using engine::JsonNode;
using engine::ParseJson;

// Feeds short texts to ParseJson and checks the resulting JsonNode tree or the refusal with its
// message, then checks the escaping done by AppendJsonString. The cases keep to the edges:
// malformed input, escapes, numbers that no integer or double can hold, and deep nesting.
TEST(ParseJson, RefusesWhatIsNotJson) {
    const char* bad[] = {"",          "{",        "{\"a\"}", "{\"a\":}", "[1,]", "[1 2]",
                         "01",        "1.",       "-",       "tru",      "nul",  "\"\\x\"",
                         "\"\\u12\"", "\"a\tb\"", "{} {}",   "{'a':1}",  "1e",   "NaNa"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        JsonNode node;
        std::string error;
        EXPECT_FALSE(ParseJson(text, node, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ParseJson, ReadsValuesAndEscapes) {
    JsonNode node;
    std::string error;
    ASSERT_TRUE(ParseJson(R"( {"a":[true,false,null],"s":"q\"\\\/\n\u00e9\ud83d\ude00","a":2} )",
                          node, error))
        << error;
    ASSERT_EQ(node.kind, JsonNode::Kind::Object);
    EXPECT_EQ(node.Find("a")->integer, 2) << "a repeated member: the last one counts";
    // The first escape becomes the two UTF-8 bytes c3 a9; the surrogate pair d83d de00 is one
    // character, U+1F600, and becomes four bytes.
    EXPECT_EQ(node.Find("s")->text, "q\"\\/\n\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(node.Find("missing"), nullptr);
}

TEST(ParseJson, NumbersKeepIntegersExactAndNeverOverflow) {
    struct Case {
        const char* text;
        bool isInteger;
        double number;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The first number is 2 to the power of 53 plus 1, which no double can hold: number rounds
    // down to the even neighbour while integer stays exact. The last exceeds 64 bits, so it is
    // kept as a double only.
    const Case cases[] = {
        {"9007199254740993", true, 9007199254740992.0},
        {"-0.5", false, -0.5},
        {"1e400", false, inf},
        {"-1e400", false, -inf},
        {"1e-400", false, 0.0},
        {"Infinity", false, inf},
        {"99999999999999999999", false, 1e20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonNode node;
        std::string error;
        ASSERT_TRUE(ParseJson(c.text, node, error)) << error;
        EXPECT_EQ(node.isInteger, c.isInteger);
        EXPECT_EQ(node.number, c.number);
    }
    JsonNode node;
    std::string error;
    ASSERT_TRUE(ParseJson("9007199254740993", node, error));
    EXPECT_EQ(node.integer, 9007199254740993);
    ASSERT_TRUE(ParseJson("NaN", node, error));
    EXPECT_TRUE(std::isnan(node.number));
}

TEST(ParseJson, DeepNestingIsRefusedNotOverflowed) {
    JsonNode node;
    std::string error;
    EXPECT_FALSE(ParseJson(std::string(100000, '['), node, error));
    // Nesting of an ordinary depth has to pass, so the limit may not be set below 60.
    EXPECT_TRUE(ParseJson(std::string(60, '[') + std::string(60, ']'), node, error)) << error;
}

TEST(AppendJsonString, EscapesQuotesBackslashesAndControls) {
    std::string out;
    engine::AppendJsonString(out, std::string("a\"b\\c\n\x01\xc3\xa9", 9));
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\u0001\xc3\xa9\"");
}

}  // namespace
