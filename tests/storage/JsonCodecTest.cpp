#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Json/JsonCodec.h"
#include "tests/storage/JsonTestSupport.h"

namespace {

using namespace std::string_literals;
using json_test::Printable;
using Trelk::Systems::Storage::JsonCodec;
using Trelk::Systems::Storage::JsonFormatError;
using Trelk::Systems::Storage::JsonList;
using Trelk::Systems::Storage::JsonMap;
using Trelk::Systems::Storage::JsonValue;

// The bytes of a UTF-8 literal, so tables can spell non-ASCII text as it reads.
std::string U8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// Lone surrogates as a text of the tree holds them, and U+FFFD.
const std::string kHighD83D = "\xED\xA0\xBD";
const std::string kLowDE00 = "\xED\xB8\x80";
const std::string kReplacement = "\xEF\xBF\xBD";
const std::string kGrinning = U8(u8"😀");  // U+1F600 = D83D DE00

JsonValue Read(std::string_view text) { return JsonCodec::Deserialize(text); }

struct ReadCase {
    std::string text;
    JsonValue expected;
};

void ExpectReads(const std::vector<ReadCase>& cases) {
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("text: " + Printable(text));
        EXPECT_EQ(Read(text), expected);
    }
}

struct WriteCase {
    JsonValue value;
    std::string expected;
};

void ExpectWrites(const std::vector<WriteCase>& cases) {
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(JsonCodec::Serialize(value), expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Reading: structure

TEST(JsonReadTest, NoTextAndBlankTextAreNull) {
    EXPECT_TRUE(JsonCodec::Deserialize(std::nullopt).IsNull());
    ExpectReads({
        {"", JsonValue()},
        {" \t\r\n", JsonValue()},
        {"null", JsonValue()},
        {"true", JsonValue(true)},
        {"false", JsonValue(false)},
        {"  true  ", JsonValue(true)},
        {"True", JsonValue()},
        {"nul", JsonValue()},
        {"truex", JsonValue()},
    });
}

// Every character the save format counts as white space is skipped and ends a word, also the
// ones that take several bytes in UTF-8; characters that merely look blank are words.
TEST(JsonReadTest, WhiteSpaceIsTheFormatsOwnSet) {
    const std::vector<std::string> spaces = {
        "\t",           "\n",           "\v",
        "\f",           "\r",           " ",
        U8(u8"\u0085"), U8(u8"\u00A0"), U8(u8"\u1680"),
        U8(u8"\u2000"), U8(u8"\u2005"), U8(u8"\u200A"),
        U8(u8"\u2028"), U8(u8"\u2029"), U8(u8"\u202F"),
        U8(u8"\u205F"), U8(u8"\u3000"),
    };
    for (const std::string& space : spaces) {
        SCOPED_TRACE("space: " + Printable(space));
        EXPECT_EQ(Read(space + "true" + space), JsonValue(true));
        EXPECT_EQ(Read("[true" + space + "1.5" + space + ",null" + space + "]"),
                  JsonValue(JsonList{true, 1.5, nullptr}));
    }
    const std::vector<std::string> notSpaces = {
        U8(u8"\u200B"), U8(u8"\uFEFF"), U8(u8"\u180E"), "\x1C", "\xC2" /* cut short */,
    };
    for (const std::string& other : notSpaces) {
        SCOPED_TRACE("not a space: " + Printable(other));
        EXPECT_TRUE(Read(other + "true").IsNull());
        EXPECT_TRUE(Read("[true" + other + "]").IsNull());
    }
}

TEST(JsonReadTest, OnlyTheFirstValueCounts) {
    ExpectReads({
        {"1 2", JsonValue(1)},
        {"true,false", JsonValue(true)},
        {"\"a\"\"b\"", JsonValue("a")},
        {"[1]garbage\\u", JsonValue(JsonList{1})},
        {"{\"a\":1}}]", JsonValue(JsonMap{{"a", 1}})},
    });
}

TEST(JsonReadTest, CommasMayBeMissingDoubledOrTrailing) {
    const JsonValue map(JsonMap{{"a", 1}, {"b", 2}});
    const JsonValue list(JsonList{1, 2});
    ExpectReads({
        {"{\"a\":1,\"b\":2}", map},
        {"{,\"a\":1,,\"b\":2,}", map},
        {"{\"a\":1 \"b\":2}", map},
        {"[1,2]", list},
        {"[,1,,2,]", list},
        {"[1 2]", list},
        {"[\"x\"\"y\"]", JsonValue(JsonList{"x", "y"})},
    });
}

TEST(JsonReadTest, RepeatedKeyKeepsItsFirstPlaceAndLastValue) {
    const JsonValue read = Read("{\"a\":1,\"b\":2,\"a\":{\"c\":3}}");
    EXPECT_EQ(read, JsonValue(JsonMap{{"a", JsonMap{{"c", 3}}}, {"b", 2}}));
    EXPECT_EQ(JsonCodec::Serialize(read), "{\"a\":{\"c\":3},\"b\":2}");
}

TEST(JsonReadTest, DamagedStructure) {
    ExpectReads({
        // Cut off anywhere before the closing bracket: the whole object or array is null.
        {"{", JsonValue()},
        {"{\"a\"", JsonValue()},
        {"{\"a\":", JsonValue()},
        {"{\"a\":1", JsonValue()},
        {"{\"a\":1,", JsonValue()},
        {"[", JsonValue()},
        {"[1,", JsonValue()},
        {"[[1]", JsonValue()},
        {"{\"a\":[1,2]", JsonValue()},
        // A key not followed by ':' spoils the object, whatever follows it.
        {"{\"a\" 1}", JsonValue()},
        {"{\"a\",\"b\":1}", JsonValue()},
        // A word other than the keywords where a key is expected spoils the object; in an
        // array, where an element is expected, it spoils the array.
        {"{x:1}", JsonValue()},
        {"[1,x]", JsonValue()},
        {"[1,True]", JsonValue()},
        // Where a value is expected, such a word, a ',' or a closing bracket gives null and
        // the object reads on (a '}' taken as the value no longer closes the object).
        {"{\"a\":x,\"b\":1}", JsonValue(JsonMap{{"a", nullptr}, {"b", 1}})},
        {"{\"a\":,\"b\":1}", JsonValue(JsonMap{{"a", nullptr}, {"b", 1}})},
        {"{\"a\":]}", JsonValue(JsonMap{{"a", nullptr}})},
        {"{\"a\":}", JsonValue()},
        {"{\"a\":null}", JsonValue(JsonMap{{"a", nullptr}})},
        // A stray '}' in an array is a null element.
        {"[1,}]", JsonValue(JsonList{1, nullptr})},
        // A key's first unit is taken for its opening quote, whatever it is.
        {"{1\":2}", JsonValue(JsonMap{{"", 2}})},
        {"{]\"x\":2}", JsonValue(JsonMap{{"x", 2}})},
        // ':' in an array is consumed and spoils that array; the enclosing one reads on.
        {"[1:2]", JsonValue()},
        {"[[1:2],3]", JsonValue(JsonList{nullptr, 2})},
        {"{\"a\":[1:2],\"b\":3}", JsonValue()},
    });
}

// ---------------------------------------------------------------------------------------------
// Reading: numbers

TEST(JsonReadTest, NumbersWithoutPointAreIntegersOrZero) {
    ExpectReads({
        {"12", JsonValue(12)},
        {"-3", JsonValue(-3)},
        {"0", JsonValue(0)},
        {"0012", JsonValue(12)},
        {"9223372036854775807", JsonValue(INT64_MAX)},
        {"-9223372036854775808", JsonValue(INT64_MIN)},
        {"9223372036854775808", JsonValue(0)},
        {"1e5", JsonValue(0)},
        {"1E+20", JsonValue(0)},
        {"-", JsonValue(0)},
        {"--1", JsonValue(0)},
        {"12abc", JsonValue(0)},
        {"1" + kReplacement, JsonValue(0)},
        {"[12,-3]", JsonValue(JsonList{12, -3})},
        {"12}", JsonValue(12)},
    });
}

TEST(JsonReadTest, NumbersWithPointAreFloatingOrZero) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    ExpectReads({
        {"1.5", JsonValue(1.5)},
        {"2.", JsonValue(2.0)},
        {"-0.25", JsonValue(-0.25)},
        {"-.5", JsonValue(-0.5)},
        {"1.5e3", JsonValue(1500.0)},
        {"1.5E+3", JsonValue(1500.0)},
        {"2.5e-3", JsonValue(0.0025)},
        {"0.30000000000000004", JsonValue(0.1 + 0.2)},
        {"1.2.3", JsonValue(0.0)},
        {"-.", JsonValue(0.0)},
        {"1.5e", JsonValue(0.0)},
        {"1.5e+", JsonValue(0.0)},
        {"1.5x", JsonValue(0.0)},
        {"0x1.8p1", JsonValue(0.0)},
        {"1.0e999", JsonValue(kInfinity)},
        {"-1.0e999", JsonValue(-kInfinity)},
        {"1.0e-999", JsonValue(0.0)},
        {"0.00001e-320", JsonValue(0.0)},
        {"[1.5,2.]", JsonValue(JsonList{1.5, 2.0})},
    });
}

// ---------------------------------------------------------------------------------------------
// Reading: strings

TEST(JsonReadTest, StringEscapes) {
    ExpectReads({
        {"\"plain\"", JsonValue("plain")},
        {"\"\"", JsonValue("")},
        {"\"a\\\"b\"", JsonValue("a\"b")},
        {"\"\\\\\"", JsonValue("\\")},
        {"\"a\\/b\"", JsonValue("a/b")},
        {"\"\\b\\f\\n\\r\\t\"", JsonValue("\b\f\n\r\t")},
        {"\"\\u0041\\u00e9\\u00C9\"", JsonValue(U8(u8"AéÉ"))},
        {"\"\\u0000\"", JsonValue("\0"s)},
        {"\"\\u1234", JsonValue(U8(u8"\u1234"))},
        // Any other unit after a backslash is dropped with it.
        {"\"a\\xb\"", JsonValue("ab")},
        {"\"\\" + U8(u8"é") + "x\"", JsonValue("x")},
        // Raw control characters and non-ASCII text are taken as they are.
        {"\"a\tb\n\"", JsonValue("a\tb\n")},
        {U8(u8"\"é€😀\""), JsonValue(U8(u8"é€😀"))},
        // Cut off by the end of the text: what was read so far.
        {"\"abc", JsonValue("abc")},
        {"\"ab\\", JsonValue("ab")},
        {"[\"ab", JsonValue()},
    });
}

// A string is a sequence of UTF-16 units held as UTF-8: a surrogate pair becomes its one
// character, a lone surrogate stays a unit of its own.
TEST(JsonReadTest, StringsAreUtf16Units) {
    ExpectReads({
        {"\"\\ud83d\\ude00\"", JsonValue(kGrinning)},
        {"\"\\uD83D\\uDE00\"", JsonValue(kGrinning)},
        {"\"\\ud83d\"", JsonValue(kHighD83D)},
        {"\"\\ude00\"", JsonValue(kLowDE00)},
        {"\"\\ud83dx\\ude00\"", JsonValue(kHighD83D + "x" + kLowDE00)},
        {"\"\\ude00\\ud83d\"", JsonValue(kLowDE00 + kHighD83D)},
        {"\"\\ud83d\\ud83d\\ude00\"", JsonValue(kHighD83D + kGrinning)},
        // A backslash drops one unit: of U+1F600 its high half, and the low half stays (and
        // completes a high half read just before it).
        {"\"\\" + kGrinning + "\"", JsonValue(kLowDE00)},
        {"\"\\ud83d\\" + kGrinning + "\"", JsonValue(kGrinning)},
        // The same for a key's first unit.
        {"{]" + kGrinning + "\":1}", JsonValue(JsonMap{{kLowDE00, 1}})},
    });
}

// Bytes that are not UTF-8 become U+FFFD, one per ill-formed sequence, and reading goes on.
TEST(JsonReadTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string& r = kReplacement;
    ExpectReads({
        {"\"a\xFF"
         "b\"",
         JsonValue("a" + r + "b")},
        {"\"\x80\"", JsonValue(r)},
        {"\"\xE2\x82\"", JsonValue(r)},  // cut short: one sequence
        {"\"\xF0\x9F\x98"
         "a\"",
         JsonValue(r + "a")},
        {"\"\xC0\xAF\"", JsonValue(r + r)},                  // overlong: two sequences
        {"\"\xED\xA0\xBD\"", JsonValue(r + r + r)},          // a surrogate is no character
        {"\"\xF4\x90\x80\x80\"", JsonValue(r + r + r + r)},  // above U+10FFFF
        {"\"\\\xFF"
         "a\"",
         JsonValue("a")},  // one unit after a backslash
        {"{\"k\xFF\":\"v\"}", JsonValue(JsonMap{{"k" + r, "v"}})},
        {"\xFFtrue", JsonValue()},
        {"[tru\xFF]", JsonValue()},
        {"[1\xFF]", JsonValue(JsonList{0})},
    });
}

// The word-at-a-time scan must stop exactly at an escape, a non-ASCII byte or the closing
// quote wherever it falls within a word, and copy every plain byte around it.
TEST(JsonReadTest, StringsDecodeAtEveryOffset) {
    for (std::size_t at = 0; at < 20; ++at) {
        const std::string before(at, 'a');
        const std::string after(19 - at, 'b');
        SCOPED_TRACE("offset " + std::to_string(at));
        EXPECT_EQ(Read("\"" + before + "\""), JsonValue(before));
        EXPECT_EQ(Read("\"" + before + "\\n" + after + "\""), JsonValue(before + "\n" + after));
        EXPECT_EQ(Read("\"" + before + U8(u8"é") + after + "\""),
                  JsonValue(before + U8(u8"é") + after));
        EXPECT_EQ(Read("\"" + before + "\\\"" + after + "\"tail"),
                  JsonValue(before + "\"" + after));
        EXPECT_EQ(Read("\"" + before + "\xFF" + after + "\""),
                  JsonValue(before + kReplacement + after));
        EXPECT_EQ(Read("\"" + before), JsonValue(before));
    }
}

TEST(JsonReadTest, BrokenUnicodeEscapeFailsTheRead) {
    const std::vector<std::string> texts = {
        "\"\\u\"",
        "\"\\u12\"",
        "\"\\u12",
        "\"\\u123",
        "\"\\uzzzz\"",
        "\"\\u12g4\"",
        "\"\\u 123\"",
        "\"\\u00" + U8(u8"é") + "\"",
        "{\"k\":\"\\u00\"}",
        "{\"\\uXYZW\":1}",
        "[\"fine\",\"\\u\"]",
        // Also inside a value that is dropped: too deep, or in an object that is spoilt.
        std::string(600, '[') + "\"\\u12\"",
        "{\"a\":\"\\u12\" 1}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE("text: " + Printable(text));
        EXPECT_THROW(Read(text), JsonFormatError);
    }
}

// ---------------------------------------------------------------------------------------------
// Reading: nesting depth

// The value `levels` lists down, always through the first element.
const JsonValue& Descend(const JsonValue& root, int levels) {
    const JsonValue* value = &root;
    for (int i = 0; i < levels; ++i) {
        if (!value->IsList() || value->AsList().empty()) {
            ADD_FAILURE() << "no list at level " << i + 1;
            return root;
        }
        value = &value->AsList().front();
    }
    return *value;
}

TEST(JsonReadTest, MillionsOfOpenBracketsReadAsNull) {
    constexpr std::size_t kMillion = 1'000'000;
    EXPECT_TRUE(Read(std::string(kMillion, '[')).IsNull());
    EXPECT_TRUE(Read(std::string(kMillion, '{')).IsNull());
    std::string keys;
    for (std::size_t i = 0; i < kMillion; ++i) keys += "{\"a\":";
    EXPECT_TRUE(Read(keys).IsNull());
}

TEST(JsonReadTest, NestingStopsAtTheDepthLimit) {
    constexpr int kLimit = JsonCodec::kMaxDepth;
    const std::string exact = std::string(kLimit, '[') + std::string(kLimit, ']');
    const JsonValue full = Read(exact);
    EXPECT_EQ(Descend(full, kLimit - 1), JsonValue(JsonList{}));
    EXPECT_EQ(JsonCodec::Serialize(full), exact);

    // A million levels, all closed: the outermost ones are built, the rest is one null.
    const std::size_t million = 1'000'000;
    const JsonValue deep = Read(std::string(million, '[') + std::string(million, ']'));
    EXPECT_EQ(Descend(deep, kLimit - 1), JsonValue(JsonList{nullptr}));
}

// Too deep a value reads as null but consumes exactly the text it would have consumed at a
// shallow depth, damaged or not, so what follows it reads the same: the list around it at the
// limit's level equals the list read from the same text at level 1, first element aside.
TEST(JsonReadTest, TooDeepValueConsumesWhatItWouldHave) {
    const std::vector<std::string> values = {
        "[1,[2]]",
        "[[[[[[1]]]]]]",
        "{\"a\":[\"]\"],\"b\":{}}",
        "{\"}]\\\"\":[\"{\"]}",
        "[\"\\\"]\",\"\\\\\"]",
        "[1,}2]",
        "{\"a\":1 \"b\" 2}",
        "{\"a\":}}",
        "[1:2]",
        "{\"k\":[1,2}]}",
        "{]\"k\":[2]}",
        "{null\"k\":1}",
        "{\"a\":x,\"b\":[3]}",
    };
    constexpr int kLimit = JsonCodec::kMaxDepth;
    const std::string rest = ",7,\"s\"]";
    for (const std::string& value : values) {
        SCOPED_TRACE("value: " + value);
        JsonValue shallow = Read("[" + value + rest);
        ASSERT_TRUE(shallow.IsList());
        shallow.AsList().front() = JsonValue();
        // `value` one level below the limit; enough ']' to close every level whatever the
        // damaged value leaves open.
        const JsonValue deep =
            Read(std::string(kLimit - 1, '[') + "[" + value + rest + std::string(kLimit + 8, ']'));
        EXPECT_EQ(Descend(deep, kLimit - 1), shallow);
    }
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST(JsonWriteTest, ValuesAndContainers) {
    ExpectWrites({
        {JsonValue(), "null"},
        {JsonValue(true), "true"},
        {JsonValue(false), "false"},
        {JsonValue(JsonMap{}), "{}"},
        {JsonValue(JsonList{}), "[]"},
        {JsonValue('x'), "\"x\""},
        {JsonValue(u'\u00e9'), "\"\\u00e9\""},
        {JsonValue(U'\U0001F600'), "\"\\ud83d\\ude00\""},
        {JsonValue(JsonList{1, "a", nullptr, true, JsonList{}, JsonMap{{"k", 2}}}),
         "[1,\"a\",null,true,[],{\"k\":2}]"},
        {JsonValue(JsonMap{{"b", 1}, {"a", JsonList{2.5, JsonMap{}}}}), "{\"b\":1,\"a\":[2.5,{}]}"},
    });
}

// The save file: variable names to texts that hold each variable's own JSON, in the order added.
TEST(JsonWriteTest, SaveFileMapOfTexts) {
    JsonMap map;
    map.Set("Coins", JsonValue("{\"defaultValue\":0,\"val\":120}"));
    map.Set("Level_017", JsonValue("3"));
    map.Set("Name", JsonValue("{\"defaultValue\":\"\",\"val\":\"Ren\\u00e9 \\\"R\\\"\"}"));
    const std::string text = JsonCodec::Serialize(JsonValue(map));
    EXPECT_EQ(text,
              "{\"Coins\":\"{\\\"defaultValue\\\":0,\\\"val\\\":120}\",\"Level_017\":\"3\","
              "\"Name\":\"{\\\"defaultValue\\\":\\\"\\\",\\\"val\\\":\\\"Ren\\\\u00e9 "
              "\\\\\\\"R\\\\\\\"\\\"}\"}");
    EXPECT_EQ(Read(text), JsonValue(map));
}

TEST(JsonWriteTest, TextsAreEscapedPerUtf16Unit) {
    const std::string r = "\\ufffd";
    ExpectWrites({
        {JsonValue(""), "\"\""},
        {JsonValue("plain ~"), "\"plain ~\""},
        {JsonValue("a\"b\\c"), "\"a\\\"b\\\\c\""},
        {JsonValue("\b\t\n\f\r"), "\"\\b\\t\\n\\f\\r\""},
        {JsonValue("\0\t"s + U8(u8"é") + "/"), "\"\\u0000\\t\\u00e9/\""},
        {JsonValue("\x01\x0B\x1F\x7F"), "\"\\u0001\\u000b\\u001f\\u007f\""},
        {JsonValue(U8(u8"\u0080\u20AC\u2028\uFFFF")), "\"\\u0080\\u20ac\\u2028\\uffff\""},
        {JsonValue(kGrinning), "\"\\ud83d\\ude00\""},
        {JsonValue(U8(u8"\U00010000\U0010FFFF")), "\"\\ud800\\udc00\\udbff\\udfff\""},
        {JsonValue(kHighD83D + "x" + kLowDE00), "\"\\ud83dx\\ude00\""},
        // Bytes that are not UTF-8: U+FFFD per ill-formed sequence.
        {JsonValue("\xFF"), "\"" + r + "\""},
        {JsonValue("a\xE2\x82"
                   "b"),
         "\"a" + r + "b\""},
        {JsonValue("\xC0\xAF"), "\"" + r + r + "\""},
        {JsonValue("\xF4\x90\x80\x80"), "\"" + r + r + r + r + "\""},
        {JsonValue("\xE2\x82"), "\"" + r + "\""},
    });
}

// Plain bytes go out a word at a time: an escape must be found wherever it falls.
TEST(JsonWriteTest, TextsEscapeAtEveryOffset) {
    for (std::size_t at = 0; at < 20; ++at) {
        const std::string before(at, 'a');
        const std::string after(19 - at, 'b');
        SCOPED_TRACE("offset " + std::to_string(at));
        EXPECT_EQ(JsonCodec::Serialize(JsonValue(before + "\"" + after)),
                  "\"" + before + "\\\"" + after + "\"");
        EXPECT_EQ(JsonCodec::Serialize(JsonValue(before + "\x7F" + after)),
                  "\"" + before + "\\u007f" + after + "\"");
        EXPECT_EQ(JsonCodec::Serialize(JsonValue(before + kGrinning + after)),
                  "\"" + before + "\\ud83d\\ude00" + after + "\"");
    }
}

TEST(JsonWriteTest, LongTextsWithManyEscapes) {
    // Longer than one stretch of the writer's reservation, with every byte escaped.
    std::string text;
    std::string expected = "\"";
    for (int i = 0; i < 5000; ++i) {
        text += "\x01" + kGrinning + "\"";
        expected += "\\u0001\\ud83d\\ude00\\\"";
    }
    expected += "\"";
    EXPECT_EQ(JsonCodec::Serialize(JsonValue(text)), expected);
    EXPECT_EQ(Read(expected), JsonValue(text));
}

TEST(JsonWriteTest, IntegersOfEveryWidth) {
    ExpectWrites({
        {JsonValue(static_cast<std::int8_t>(-128)), "-128"},
        {JsonValue(static_cast<std::uint8_t>(255)), "255"},
        {JsonValue(static_cast<std::int16_t>(-32768)), "-32768"},
        {JsonValue(static_cast<std::uint16_t>(65535)), "65535"},
        {JsonValue(INT32_MIN), "-2147483648"},
        {JsonValue(UINT32_MAX), "4294967295"},
        {JsonValue(INT64_MIN), "-9223372036854775808"},
        {JsonValue(static_cast<std::uint64_t>(INT64_MAX)), "9223372036854775807"},
        {JsonValue(static_cast<std::uint64_t>(INT64_MAX) + 1), "9223372036854775808"},
        {JsonValue(UINT64_MAX), "18446744073709551615"},
        {JsonValue(0), "0"},
    });
}

TEST(JsonWriteTest, FloatingNumbersUse15Or17Digits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    ExpectWrites({
        {JsonValue(0.1), "0.1"},
        {JsonValue(2.5), "2.5"},
        {JsonValue(100.0), "100"},
        {JsonValue(-2.0), "-2"},
        {JsonValue(0.0), "0"},
        {JsonValue(-0.0), "-0"},
        {JsonValue(123.456), "123.456"},
        {JsonValue(1e14), "100000000000000"},
        {JsonValue(1e15), "1E+15"},
        {JsonValue(1234567890123456.0), "1234567890123456"},
        {JsonValue(1.2345678901234568e17), "1.2345678901234568E+17"},
        {JsonValue(0.0001), "0.0001"},
        {JsonValue(0.00012345), "0.00012345"},
        {JsonValue(0.00001), "1E-05"},
        {JsonValue(1.5e-7), "1.5E-07"},
        {JsonValue(0.1 + 0.2), "0.30000000000000004"},
        {JsonValue(1.0 / 3.0), "0.33333333333333331"},
        {JsonValue(1e100), "1E+100"},
        {JsonValue(std::numeric_limits<double>::max()), "1.7976931348623157E+308"},
        {JsonValue(std::numeric_limits<double>::denorm_min()), "4.94065645841247E-324"},
        {JsonValue(nan), "NaN"},
        {JsonValue(infinity), "Infinity"},
        {JsonValue(-infinity), "-Infinity"},
        {JsonValue(2.5L), "2.5"},
    });
}

TEST(JsonWriteTest, Float32NumbersUse7Or9Digits) {
    ExpectWrites({
        {JsonValue(0.1f), "0.1"},
        {JsonValue(0.5f), "0.5"},
        {JsonValue(-1.25f), "-1.25"},
        {JsonValue(1234567.0f), "1234567"},
        {JsonValue(12345678.0f), "12345678"},
        {JsonValue(16777217.0f), "16777216"},
        {JsonValue(1.0f / 3.0f), "0.333333343"},
        {JsonValue(1e-5f), "1E-05"},
        {JsonValue(1e10f), "1E+10"},
        {JsonValue(std::numeric_limits<float>::max()), "3.40282347E+38"},
        {JsonValue(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {JsonValue(-std::numeric_limits<float>::infinity()), "-Infinity"},
    });
}

// ---------------------------------------------------------------------------------------------
// Round trips

TEST(JsonRoundTripTest, WhatIsWrittenReadsBack) {
    const JsonValue tree(JsonMap{
        {"null", nullptr},
        {"flags", JsonList{true, false}},
        {"text", U8(u8"quote \" backslash \\ é € 😀 tab\t") + kHighD83D},
        {"nested", JsonMap{{"list", JsonList{1, JsonList{}, JsonMap{}}}, {"", ""}}},
        {"int", INT64_MIN},
        {"fraction", -0.1},
    });
    EXPECT_EQ(Read(JsonCodec::Serialize(tree)), tree);

    // Numbers come back as the kind their text reads as.
    const std::vector<std::pair<JsonValue, JsonValue>> numbers = {
        {JsonValue(static_cast<std::int8_t>(-5)), JsonValue(-5)},
        {JsonValue(2.5), JsonValue(2.5)},
        {JsonValue(1.5e-7), JsonValue(1.5e-7)},
        {JsonValue(0.5f), JsonValue(0.5)},
        {JsonValue(2.0), JsonValue(2)},   // written "2"
        {JsonValue(1e15), JsonValue(0)},  // written "1E+15": no '.', no integer
        {JsonValue(std::nan("")), JsonValue()},
    };
    for (const auto& [written, read] : numbers) {
        EXPECT_EQ(Read(JsonCodec::Serialize(written)), read) << JsonCodec::Serialize(written);
    }
}

TEST(JsonRoundTripTest, EveryCharacterAndLoneSurrogate) {
    std::string all;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        if (c < 0x80) {
            all += static_cast<char>(c);
        } else if (c < 0x800) {
            all += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            all +=
                {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            all +=
                {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                 static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    const std::string written = JsonCodec::Serialize(JsonValue(all));
    for (const char c : written) {
        ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "not printable ASCII: " << static_cast<int>(c);
    }
    EXPECT_EQ(Read(written).AsText(), all);

    for (char32_t unit = 0xD800; unit <= 0xDFFF; ++unit) {
        const JsonValue lone(JsonList{"x" + JsonValue(static_cast<char16_t>(unit)).AsText()});
        ASSERT_EQ(Read(JsonCodec::Serialize(lone)), lone);
    }
}

// A floating number written with a '.' reads back as the very same double; the text of a Float32
// is the same float again.
TEST(JsonRoundTripTest, FloatingNumbersReadBackExactly) {
    std::mt19937_64 random(20240601);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = JsonCodec::Serialize(JsonValue(value));
        if (text.find('.') == std::string::npos) continue;
        ++checked;
        const JsonValue read = Read(text);
        ASSERT_TRUE(read.IsFloating()) << text;
        ASSERT_EQ(read.AsFloating(), value) << text;
    }
    EXPECT_GT(checked, 10000);

    for (int i = 0; i < 20000; ++i) {
        const auto bits = static_cast<std::uint32_t>(random());
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = JsonCodec::Serialize(JsonValue(value));
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, value) << text;
    }
}

}  // namespace
