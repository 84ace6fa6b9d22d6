/*
 * Pins down how JsonValue and JsonMap behave from the caller's side: which kind a constructor
 * argument yields, what a mismatched accessor does, what counts as equal, and how a map keeps and
 * finds its keys. The value tests work on small literals. The map tests build maps with Set and
 * then read them back in two ways, by Find and by iteration, since a lookup can be right while the
 * order is wrong and the other way round.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "storage/Json/JsonValue.h"
#include "tests/storage/JsonTestSupport.h"

namespace {

using Trelk::Systems::Storage::JsonKind;
using Trelk::Systems::Storage::JsonList;
using Trelk::Systems::Storage::JsonMap;
using Trelk::Systems::Storage::JsonValue;

// Returns the keys in iteration order, which lets a test compare the order as well as the set of
// keys.
std::vector<std::string> KeysOf(const JsonMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Overload resolution picks the kind: a literal text must not become a boolean, a character
// must not become a number, and every integer width must be an integer.
TEST(JsonValueTest, ConstructorsPickTheKind) {
    // The literal 0 is the delicate row: it also converts to a null pointer, so it must prefer the
    // integer constructor over the ones taking nullptr or text.
    const std::vector<std::pair<JsonValue, JsonKind>> cases = {
        {JsonValue(), JsonKind::Null},
        {JsonValue(nullptr), JsonKind::Null},
        {JsonValue(true), JsonKind::Boolean},
        {JsonValue(0), JsonKind::Integer},
        {JsonValue(static_cast<std::uint8_t>(7)), JsonKind::Integer},
        {JsonValue(static_cast<std::int8_t>(7)), JsonKind::Integer},
        {JsonValue(7u), JsonKind::Integer},
        {JsonValue(7LL), JsonKind::Integer},
        {JsonValue(0.5f), JsonKind::Float32},
        {JsonValue(0.5), JsonKind::Floating},
        {JsonValue("text"), JsonKind::Text},
        {JsonValue(std::string("text")), JsonKind::Text},
        {JsonValue(std::string_view("text")), JsonKind::Text},
        {JsonValue('x'), JsonKind::Text},
        {JsonValue(u'x'), JsonKind::Text},
        {JsonValue(U'x'), JsonKind::Text},
        {JsonValue(JsonList{}), JsonKind::List},
        {JsonValue(JsonMap{}), JsonKind::Map},
    };
    // The index goes into the message because the rows carry no name of their own.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].first.Kind(), cases[i].second) << "case " << i;
    }
    EXPECT_EQ(JsonValue('x').AsText(), "x");
}

TEST(JsonValueTest, AccessOfAnotherKindThrows) {
    const JsonValue text("1");
    EXPECT_THROW(text.AsInteger(), std::logic_error);
    EXPECT_THROW(text.AsMap(), std::logic_error);
    EXPECT_THROW(JsonValue(1).AsFloating(), std::logic_error);  // no silent conversion
    EXPECT_THROW(JsonValue().AsText(), std::logic_error);
}

TEST(JsonValueTest, EqualityIsDeepAndOrdered) {
    EXPECT_EQ(JsonValue(JsonMap{{"a", 1}, {"b", JsonList{2}}}),
              JsonValue(JsonMap{{"a", 1}, {"b", JsonList{2}}}));
    // Member order is part of a map's value: the same two members in the other order make a
    // different map.
    EXPECT_NE(JsonValue(JsonMap{{"a", 1}, {"b", 2}}), JsonValue(JsonMap{{"b", 2}, {"a", 1}}));
    // Numbers compare by kind first, so integer 1 and floating 1.0 differ even when nested in a
    // list.
    EXPECT_NE(JsonValue(JsonList{1}), JsonValue(JsonList{1.0}));
    EXPECT_NE(JsonValue(2), JsonValue(2.0));
}

TEST(JsonMapTest, SetReplacesInPlaceAndFindMisses) {
    JsonMap map;
    map.Set("b", 1);
    map.Set("a", 2);
    map.Set("b", JsonValue("three"));
    EXPECT_EQ(map.Size(), 2u);
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"b", "a"}));
    ASSERT_NE(map.Find("b"), nullptr);
    EXPECT_EQ(*map.Find("b"), JsonValue("three"));
    EXPECT_EQ(map.Find("B"), nullptr);  // case-sensitive
    EXPECT_EQ(map.Find(""), nullptr);
    // A repeated key in an initializer list acts like a second Set: the last value wins and one
    // entry remains.
    EXPECT_EQ(JsonMap({{"k", 1}, {"k", 2}}), JsonMap({{"k", 2}}));
}

// Past a handful of entries the map looks keys up through its hash index; the index has to
// follow growth, replacement, copies and moves.
TEST(JsonMapTest, LargeMapsFindEveryKey) {
    constexpr int kCount = 3000;
    auto name = [](int i) { return "Level_" + std::to_string(i); };
    JsonMap map;
    for (int i = 0; i < kCount; ++i) map.Set(name(i), i);
    // Every third entry changes sign, so name(3) now holds -3 while name(4) still holds 4. A stale
    // index would show up as a wrong value or a wrong size.
    for (int i = 0; i < kCount; i += 3) map.Set(name(i), -i);  // replaced, not added
    map.Set("", JsonValue("empty key"));

    // The contents pass through copy construction, move construction and copy assignment. The
    // moved-from map is not looked at again.
    JsonMap copy = map;
    JsonMap moved = std::move(copy);
    JsonMap assigned;
    assigned = moved;
    for (const JsonMap* m : {&map, &moved, &assigned}) {
        ASSERT_EQ(m->Size(), static_cast<std::size_t>(kCount + 1));
        for (int i = 0; i < kCount; ++i) {
            const JsonValue* value = m->Find(name(i));
            ASSERT_NE(value, nullptr) << name(i);
            ASSERT_EQ(value->AsInteger(), i % 3 == 0 ? -i : i);
        }
        EXPECT_EQ(m->Find(name(kCount)), nullptr);
        EXPECT_EQ(m->Find("level_1"), nullptr);
        ASSERT_NE(m->Find(""), nullptr);
    }
    const std::vector<std::string> keys = KeysOf(map);
    EXPECT_EQ(keys.front(), name(0));
    // Replacing a value leaves its key where it was first added, so the numbered names still run
    // from 0 to 2999 and the empty key, added last, comes after them.
    EXPECT_EQ(keys[kCount - 1], name(kCount - 1));
    EXPECT_EQ(keys.back(), "");

    JsonMap reserved;
    reserved.Reserve(100);
    // The map outgrows its reservation of 100, and i from 150 to 199 overwrites the first 50
    // names. For example, i = 160 writes name(10) again, so 160 replaces 10.
    for (int i = 0; i < 200; ++i) reserved.Set(name(i % 150), i);
    EXPECT_EQ(reserved.Size(), 150u);
    EXPECT_EQ(reserved.Find(name(10))->AsInteger(), 160);
}

}  // namespace
