/*
 * Checks the collection helpers against exact results, down to the number of random draws they
 * take and the warning lines they log. The random tests seed a World and a separate reference
 * generator alike; the helper draws from the World, and the test replays those draws on the
 * reference to predict the answer. A test that predicts picks must therefore draw in the helper's
 * order and number. Table-driven cases put arrays, lists and the lockable list through the same
 * input. Bad input shows either as a logged warning with an unchanged or empty result, or as a
 * thrown standard exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Collections/ArrayExtensions.h"
#include "core/Collections/DictionaryExtensions.h"
#include "core/Collections/EnumerableExtensions.h"
#include "core/Collections/Grid.h"
#include "core/Collections/GridExtensions.h"
#include "core/Collections/ListExtensions.h"
#include "core/Collections/LockableList.h"
#include "core/Collections/ObjectExtensions.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using Ints = std::vector<int>;
using Lines = std::vector<std::string>;

// Warning texts are compared whole, so these must match the helpers' output letter for letter,
// leading colon included.
const std::string kEmpty = ": Array length is 0. Returning default()";
const std::string kArraySubset =
    ": (Array length is 0 || objects < array.Length). Returning default()";
// The list helper words its warning differently from the array one, so the two need separate
// constants.
const std::string kListSubset = ": (List count is 0 || objects < list.Count). Returning default()";

// A World whose random source and a reference generator start from the same seed, so a test
// can say which draws a helper must make.
class CollectionsRandomTest : public testing::Test {
protected:
    // Both generators start from the same state and stay in step only while they make equal draws.
    // One extra draw on either side shifts every later expectation in the test.
    CollectionsRandomTest() {
        t.world.GetRandom().Seed(2024);
        reference.Seed(2024);
    }
    testing_support::TestWorld t;
    engine::Random reference;
};

// ----- Swap -----

struct SwapCase {
    const char* name;
    int first;
    int second;
    Ints expected;
    // Doubles as the switch for the expected outcome: with text here, the values in expected must
    // equal the untouched input.
    std::string warning;  // empty when the swap happens
};

class CollectionsSwapTest : public testing::TestWithParam<SwapCase> {
protected:
    testing_support::TestWorld t;
};

// Runs one case through the array helper, the list helper on a plain vector and the list helper on
// a LockableList, which must agree on both the result and the warning.
TEST_P(CollectionsSwapTest, ArraysAndListsSwapOrWarnAlike) {
    const SwapCase& c = GetParam();
    // Each of the three calls below logs its own copy of the warning, so a refused swap leaves
    // three equal lines and a good one leaves none.
    const Lines warnings = c.warning.empty() ? Lines{} : Lines{c.warning, c.warning, c.warning};
    Ints array{1, 2, 3};
    Ints list{1, 2, 3};
    LockableList<int> shared{1, 2, 3};

    // Comparing addresses proves that Swap hands back the very container it was given, not a copy,
    // so calls can be chained.
    EXPECT_EQ(&ArrayExtensions::Swap(array, c.first, c.second), &array);
    EXPECT_EQ(&ListExtensions::Swap(list, c.first, c.second), &list);
    EXPECT_EQ(&ListExtensions::Swap(shared, c.first, c.second), &shared);

    EXPECT_EQ(array, c.expected);
    EXPECT_EQ(list, c.expected);
    EXPECT_EQ(static_cast<const Ints&>(shared), c.expected);
    EXPECT_EQ(t.Warnings(), warnings);
}

// The input is {1, 2, 3}, so 3 is the first index past the end and is already refused. Swapping an
// index with itself is valid and logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionsSwapTest,
    testing::Values(SwapCase{"FirstAndLast", 0, 2, {3, 2, 1}, ""},
                    SwapCase{"LastAndFirst", 2, 0, {3, 2, 1}, ""},
                    SwapCase{"SameIndex", 1, 1, {1, 2, 3}, ""},
                    SwapCase{"SecondPastTheEnd",
                             1,
                             5,
                             {1, 2, 3},
                             ": Could not swap indexes: [1, 5]. List count too low: [3]."},
                    SwapCase{"FirstAtTheEnd",
                             3,
                             0,
                             {1, 2, 3},
                             ": Could not swap indexes: [3, 0]. List count too low: [3]."}),
    testing_support::CaseName{});

// Unlike an index that is too high, a negative one throws instead of warning. The bad index is
// tried in both positions, and the values stay as they were, so nothing is written before the
// check.
TEST(CollectionsSwap, NegativeIndexIsOutOfRange) {
    testing_support::TestWorld t;
    Ints values{1, 2, 3};
    EXPECT_THROW(ArrayExtensions::Swap(values, -1, 2), std::out_of_range);
    EXPECT_THROW(ListExtensions::Swap(values, 0, -1), std::out_of_range);
    EXPECT_EQ(values, (Ints{1, 2, 3}));
}

// ----- random picks -----

TEST_F(CollectionsRandomTest, EachPickIsOneDrawOverTheCount) {
    const Ints values{10, 11, 12, 13, 14};
    const std::list<int> sequence(values.begin(), values.end());
    // The elements of values that pass isEven, in source order. A filtered pick must index into
    // this shorter list, hence Range(0, 3) below and not Range(0, 5).
    const Ints evens{10, 12, 14};
    const auto isEven = [](int v) { return v % 2 == 0; };
    for (int i = 0; i < 40; ++i) {
        // The upper bound of Range is exclusive, so Range(0, 5) covers the five indexes 0 to 4.
        // The two sides of each comparison draw from different generators, so the order in which
        // the arguments are evaluated does not matter.
        EXPECT_EQ(ArrayExtensions::GetRandom(values), values[reference.Range(0, 5)]);
        EXPECT_EQ(ListExtensions::GetRandom(sequence), values[reference.Range(0, 5)]);
        EXPECT_EQ(ListExtensions::GetRandom(sequence, isEven), evens[reference.Range(0, 3)]);
    }
    EXPECT_TRUE(t.Lines().empty());
}

TEST_F(CollectionsRandomTest, GridPickDrawsTheRowFirstThenTheColumn) {
    const Grid<int> grid{{1, 2, 3}, {4, 5, 6}};
    for (int i = 0; i < 40; ++i) {
        // Row and column are drawn in separate statements to fix their order. As two arguments of
        // one call they could be evaluated either way round, and the prediction would then swap
        // the draws.
        const int row = reference.Range(0, 2);
        const int column = reference.Range(0, 3);
        EXPECT_EQ(ArrayExtensions::GetRandom(grid), grid(row, column));
    }
    // An empty grid throws, where an empty array or list gives nothing and logs a warning.
    EXPECT_THROW(ArrayExtensions::GetRandom(Grid<int>()), std::out_of_range);
}

TEST_F(CollectionsRandomTest, PickFromOneElementIsThatElementAndFromNoneIsNothing) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ListExtensions::GetRandom(Ints{7}), 7);
    EXPECT_TRUE(t.Lines().empty());

    EXPECT_EQ(ArrayExtensions::GetRandom(Ints{}), std::nullopt);
    EXPECT_EQ(ListExtensions::GetRandom(std::list<int>{}), std::nullopt);
    // The source has elements but none passes the filter. That counts as empty and logs the same
    // warning as an empty source, which makes the third line expected below.
    EXPECT_EQ(ListExtensions::GetRandom(Ints{1, 3}, [](int v) { return v > 5; }), std::nullopt);
    EXPECT_EQ(t.Warnings(), (Lines{kEmpty, kEmpty, kEmpty}));
}

TEST_F(CollectionsRandomTest, RandomSubsetsHoldDifferentElementsOfTheSource) {
    // Six elements but four different values (7, 8, 9, 10), which is why the counts stop at 4. The
    // source must stay sorted, because std::includes below requires it.
    const Ints source{7, 7, 8, 9, 9, 10};
    for (int count = 0; count <= 4; ++count) {
        for (int round = 0; round < 10; ++round) {
            for (const auto& subset : {ArrayExtensions::GetRandomSubset(source, count),
                                       ListExtensions::GetRandomSubset(source, count)}) {
                // A count of 0 on a source with elements is a success: the result is present but
                // holds no elements. The assertion also guards the dereference that follows.
                ASSERT_TRUE(subset.has_value());
                Ints sorted = *subset;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(sorted.size(), static_cast<std::size_t>(count));
                // Once sorted, equal values stand side by side, so finding no equal neighbours
                // proves that the subset repeats no value, although the source does.
                EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
                EXPECT_TRUE(
                    std::includes(source.begin(), source.end(), sorted.begin(), sorted.end()));
            }
        }
    }
    EXPECT_TRUE(t.Lines().empty());
}

struct SubsetFailure {
    const char* name;
    Ints source;
    int count;
};

// CollectionsRandomTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class CollectionsSubsetFailureTest : public CollectionsRandomTest,
                                     public testing::WithParamInterface<SubsetFailure> {};

// The array call comes first, so its warning must be the first line. Two lines in all show that
// each helper warns once and not once per attempted draw.
TEST_P(CollectionsSubsetFailureTest, GivesNothingAfterOneWarningAndAlwaysEnds) {
    const SubsetFailure& c = GetParam();
    EXPECT_EQ(ArrayExtensions::GetRandomSubset(c.source, c.count), std::nullopt);
    EXPECT_EQ(ListExtensions::GetRandomSubset(LockableList<int>(c.source.begin(), c.source.end()),
                                              c.count),
              std::nullopt);
    EXPECT_EQ(t.Warnings(), (Lines{kArraySubset, kListSubset}));
}

// An empty source fails even when 0 elements are asked for. {4, 4, 5} is long enough for 3 but
// holds only two different values, so the request cannot be met.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionsSubsetFailureTest,
    testing::Values(SubsetFailure{"EmptySource", {}, 0}, SubsetFailure{"TooShort", {1, 2}, 3},
                    // Long enough, but too few different elements: a redraw loop would not end.
                    SubsetFailure{"TooFewDifferent", {4, 4, 5}, 3},
                    SubsetFailure{"AllEqual", {6, 6, 6, 6}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Shuffle is lazy: each walk over its result takes one fresh key per element, so eight values cost
// eight draws and two walks give two orders.
TEST_F(CollectionsRandomTest, ShuffleDrawsNewKeysOnEveryWalk) {
    const Ints values{1, 2, 3, 4, 5, 6, 7, 8};
    // One key per element in source order; the result sorted by key, ascending.
    const auto expectedOrder = [&] {
        std::vector<std::pair<float, int>> keyed;
        for (int v : values) keyed.emplace_back(reference.Value(), v);
        // Equal keys keep their source order, so the expected order is defined even for a tie.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        Ints order;
        for (const auto& k : keyed) order.push_back(k.second);
        return order;
    };

    auto shuffled = EnumerableExtensions::Shuffle(values);
    // Making the result draws nothing: the World's next draw is still the reference's next one.
    EXPECT_EQ(t.world.GetRandom().Value(), reference.Value());

    const Ints first(shuffled.begin(), shuffled.end());
    EXPECT_EQ(first, expectedOrder());
    // Walking the same object again must use the next eight draws. If the first order were kept,
    // this would equal first and the last check would fail.
    const Ints second(shuffled.begin(), shuffled.end());
    EXPECT_EQ(second, expectedOrder());
    EXPECT_NE(first, second);
}

// The source vector is gone by the time the loop runs, so the result must own its elements; a
// stored reference would dangle. The walked values are sorted because only the content is tested
// here, not the order.
TEST_F(CollectionsRandomTest, ShuffleOfATemporaryKeepsItsOwnCopy) {
    auto shuffled = EnumerableExtensions::Shuffle(Ints{3, 1, 2});
    Ints walked;
    for (int v : shuffled) walked.push_back(v);
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, (Ints{1, 2, 3}));
}

// ----- membership and edits -----

TEST(CollectionsListHelpers, EditsTouchFirstOccurrencesOnlyOnAnyList) {
    testing_support::TestWorld t;
    LockableList<int> list{1, 2, 1, 3};

    // Takes out only the leading 1 and leaves the later one: {1, 2, 1, 3} becomes {2, 1, 3}. The
    // absent 9 is ignored.
    ListExtensions::RemoveIfContains(list, 1);
    ListExtensions::RemoveIfContains(list, 9);
    EXPECT_EQ(static_cast<const Ints&>(list), (Ints{2, 1, 3}));

    // Removes one occurrence of each listed value, in whatever order they are listed; the absent 4
    // does no harm.
    ListExtensions::RemoveAll(list, {3, 1, 4});
    EXPECT_EQ(static_cast<const Ints&>(list), (Ints{2}));

    // AddUnique skips the 2 already present and appends 5, while AddAll makes no such check, so
    // its 2 goes in a second time: {2, 5, 2, 6}.
    ListExtensions::AddUnique(list, 2);
    ListExtensions::AddUnique(list, 5);
    EXPECT_EQ(&ListExtensions::AddAll(list, {2, 6}), &list);
    EXPECT_EQ(static_cast<const Ints&>(list), (Ints{2, 5, 2, 6}));

    // A null list is a legal argument for the pointer form of HasItems and counts as having no
    // items.
    const Ints* missing = nullptr;
    const Ints empty;
    EXPECT_FALSE(ListExtensions::HasItems(missing));
    EXPECT_FALSE(ListExtensions::HasItems(&empty));
    EXPECT_TRUE(ListExtensions::HasItems(list));
}

struct ContainsCase {
    const char* name;
    Ints items;
    bool all;
    bool any;
};

class CollectionsContainsTest : public testing::TestWithParam<ContainsCase> {};

TEST_P(CollectionsContainsTest, AllAndAny) {
    const Ints list{1, 2, 3};
    EXPECT_EQ(ListExtensions::ContainsAll(list, GetParam().items), GetParam().all);
    EXPECT_EQ(ListExtensions::ContainsAny(list, GetParam().items), GetParam().any);
}

// With no items asked for, ContainsAll is true because nothing is missing, and ContainsAny is
// false because nothing can match.
INSTANTIATE_TEST_SUITE_P(Cases, CollectionsContainsTest,
                         testing::Values(ContainsCase{"NoItems", {}, true, false},
                                         ContainsCase{"AllPresent", {1, 3}, true, true},
                                         ContainsCase{"OnePresent", {1, 4}, false, true},
                                         ContainsCase{"NonePresent", {4}, false, false}),
                         testing_support::CaseName{});

// RemoveAt returns a new array and leaves its const source alone, so every call here starts from
// all three elements. Index 3 equals the length and is therefore out of range.
TEST(CollectionsArrayHelpers, RemoveAtKeepsTheOthersInOrder) {
    const std::vector<std::string> cars{"a", "b", "c"};
    EXPECT_EQ(ArrayExtensions::RemoveAt(cars, 0), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(ArrayExtensions::RemoveAt(cars, 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(ArrayExtensions::RemoveAt(cars, 3), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::RemoveAt(cars, -1), std::out_of_range);
}

TEST(CollectionsGridHelpers, IndexOfScansRowByRow) {
    // Row by row, the first 5 is at (0, 2); column by column it would be (1, 0).
    const Grid<int> grid{{0, 0, 5}, {5, 0, 0}};
    // The pair is (row, column), and (-1, -1) stands for a value that is not in the grid.
    EXPECT_EQ(GridExtensions::IndexOf(grid, 5), std::make_pair(0, 2));
    EXPECT_EQ(GridExtensions::IndexOf(grid, 9), std::make_pair(-1, -1));
    // Rows of unequal length are refused on construction. The extra parentheses keep the macro
    // from splitting its argument at the commas inside the braces.
    EXPECT_THROW((Grid<int>{{1, 2}, {3}}), std::invalid_argument);
}

// ----- single values -----

struct BetweenCase {
    const char* name;
    double value;
    double minimum;
    double maximum;
    bool exclusive;
    bool expected;
};

class CollectionsIsBetweenTest : public testing::TestWithParam<BetweenCase> {};

TEST_P(CollectionsIsBetweenTest, UsesTheValuesOrdering) {
    const BetweenCase& c = GetParam();
    EXPECT_EQ(ObjectExtensions::IsBetween(c.value, c.minimum, c.maximum, c.exclusive), c.expected);
}

// The exclusive flag shuts out the maximum only: with bounds 1 and 5, a value of 5 fails but a
// value of 1 still passes.
INSTANTIATE_TEST_SUITE_P(Cases, CollectionsIsBetweenTest,
                         testing::Values(BetweenCase{"AtMaximum", 5, 1, 5, false, true},
                                         BetweenCase{"AtMaximumExclusive", 5, 1, 5, true, false},
                                         BetweenCase{"AtMinimum", 1, 1, 5, false, true},
                                         BetweenCase{"AtMinimumExclusive", 1, 1, 5, true, true},
                                         BetweenCase{"BelowMinimum", 0.5, 1, 5, false, false},
                                         BetweenCase{"AboveMaximum", 5.5, 1, 5, false, false},
                                         BetweenCase{"InsideExclusive", 4.9, 1, 5, true, true}),
                         testing_support::CaseName{});

TEST(CollectionsObjectHelpers, IsInRejectsANullValueNamingSource) {
    testing_support::TestWorld t;
    auto& a = t.world.CreateSceneObject("A");
    auto& b = t.world.CreateSceneObject("B");
    const std::vector<engine::SceneObject*> objects{&a};

    EXPECT_TRUE(ObjectExtensions::IsIn(&a, objects));
    EXPECT_FALSE(ObjectExtensions::IsIn(&b, objects));
    try {
        // The cast gives the null a pointer type, which a bare nullptr would not supply as the
        // object type.
        ObjectExtensions::IsIn(static_cast<engine::SceneObject*>(nullptr), objects);
        ADD_FAILURE() << "no argument error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("source"), std::string::npos) << e.what();
    }
    // A destroyed object counts as null too.
    engine::Ref<engine::SceneObject> gone(&b);
    t.world.DestroyImmediate(b);
    // The list itself contains the dead reference, yet the call throws instead of finding it, so
    // the null check comes before the search.
    EXPECT_THROW(ObjectExtensions::IsIn(gone, {gone}), std::invalid_argument);
}

// ----- dictionaries -----

struct AddRangeCase {
    const char* name;
    bool hasTarget;
    bool hasSource;
    const char* named;
};

class CollectionsAddRangeTest : public testing::TestWithParam<AddRangeCase> {};

// When both arguments are missing, target is the one reported, so it is checked first. The final
// check shows that a failed call leaves an existing target alone.
TEST_P(CollectionsAddRangeTest, MissingArgumentIsNamed) {
    const AddRangeCase& c = GetParam();
    Ints target{1};
    const Ints source{2, 3};
    try {
        DictionaryExtensions::AddRange(c.hasTarget ? &target : nullptr,
                                       c.hasSource ? &source : nullptr);
        ADD_FAILURE() << "no argument error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    EXPECT_EQ(target, Ints{1});
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectionsAddRangeTest,
                         testing::Values(AddRangeCase{"Both", false, false, "target"},
                                         AddRangeCase{"Target", false, true, "target"},
                                         AddRangeCase{"Source", true, false, "source"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CollectionsDictionaryHelpers, AddRangeAddsInOrderAndAMapRefusesAKnownKey) {
    Ints target{1};
    DictionaryExtensions::AddRange(target, Ints{2, 3});
    EXPECT_EQ(target, (Ints{1, 2, 3}));

    std::map<std::string, int> map{{"a", 1}};
    const std::vector<std::pair<const std::string, int>> more{{"b", 2}, {"a", 9}};
    // The addition is not undone on failure: "b" goes in first, then the known key "a" throws. The
    // map keeps the new "b" and the old value 1 for "a".
    EXPECT_THROW(DictionaryExtensions::AddRange(map, more), std::invalid_argument);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    std::set<int> set{1};
    // A set takes a value it already holds without complaint, unlike the map above.
    DictionaryExtensions::AddRange(set, Ints{2, 1, 3});
    EXPECT_EQ(set, (std::set<int>{1, 2, 3}));
}

TEST(CollectionsDictionaryHelpers, JsonizeAndPrintTexts) {
    using Map = std::map<std::string, std::optional<int>>;
    EXPECT_EQ(DictionaryExtensions::Jsonize(Map{}), "{}");
    EXPECT_EQ(DictionaryExtensions::Jsonize(Map{{"a", 1}}), "{\"a\": [1]}");
    // Entries are separated by a line break and no comma, and a missing value prints as empty
    // brackets.
    EXPECT_EQ(DictionaryExtensions::Jsonize(Map{{"a", 1}, {"b", std::nullopt}}),
              "{\"a\": [1]\n\"b\": []}");

    EXPECT_EQ(DictionaryExtensions::Print(Map{}), "");
    // Booleans print capitalised, and no line break follows the last entry.
    EXPECT_EQ(DictionaryExtensions::Print(std::map<std::string, bool>{{"on", true}, {"x", false}}),
              "on: True\nx: False");
}

}  // namespace
