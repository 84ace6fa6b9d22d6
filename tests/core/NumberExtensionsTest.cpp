/*
 * Pins the edge values of the integer, float, double and vector helpers: how ties round, where the
 * int32 range ends and which exception follows beyond it. Most checks compare a literal input with
 * a literal result. The random test instead seeds the world's generator and a separate one alike,
 * then repeats the draws in the same order to predict the results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/Extensions/DoubleExtensions.h"
#include "core/Extensions/FloatExtensions.h"
#include "core/Extensions/IntExtensions.h"
#include "core/Extensions/VectorExtensions.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector3Int;
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(IntExtensions, RoundUpToMultipleOfFive) {
    // The results match (n + 4) / 5 * 5 with division that truncates toward zero. For 6 that is 10
    // / 5 * 5 = 10; for -6 it is -2 / 5 = 0; for -10 it is -6 / 5 = -1, hence -5.
    const struct {
        int32_t n, expected;
    } cases[] = {{0, 0},
                 {1, 5},
                 {5, 5},
                 {6, 10},
                 {-6, 0},
                 {-9, -5},
                 {-10, -5},
                 {2147483641, 2147483645},
                 {2147483645, 2147483645},
                 {kMin, -2147483640}};
    for (const auto& c : cases) {
        EXPECT_EQ(IntExtensions::RoundUpToMultipleOfFive(c.n), c.expected) << c.n;
    }
    // No multiple of five above these fits in 32 bits.
    EXPECT_THROW(IntExtensions::RoundUpToMultipleOfFive(2147483646), std::overflow_error);
    EXPECT_THROW(IntExtensions::RoundUpToMultipleOfFive(kMax), std::overflow_error);
}

TEST(IntExtensions, AbsKeepsTheSmallestInteger) {
    EXPECT_EQ(IntExtensions::Abs(-5), 5);
    EXPECT_EQ(IntExtensions::Abs(5), 5);
    EXPECT_EQ(IntExtensions::Abs(kMin + 1), kMax);
    // The positive counterpart of kMin, 2147483648, does not fit in int32, so kMin comes back
    // unchanged.
    EXPECT_EQ(IntExtensions::Abs(kMin), kMin);
}

TEST(FloatExtensions, ToIntRoundsHalvesToEvenAndRefusesWhatInt32CannotHold) {
    // One table serves both overloads. 2147483520 is the largest float below 2^31, so it is the
    // highest value the float version can convert.
    const struct {
        double value;
        int32_t expected;
    } cases[] = {{2.5, 2},  {3.5, 4},    {-2.5, -2},
                 {-0.5, 0}, {1.4999, 1}, {2147483520.0, 2147483520}};
    for (const auto& c : cases) {
        EXPECT_EQ(FloatExtensions::ToInt(static_cast<float>(c.value)), c.expected) << c.value;
        EXPECT_EQ(DoubleExtensions::ToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(DoubleExtensions::ToInt(2147483647.4), kMax);
    // This is a tie between -2147483648 and -2147483649; the even one is kMin, which still fits.
    EXPECT_EQ(DoubleExtensions::ToInt(-2147483648.5), kMin);
    // 2147483647.5 is a tie that goes to the even 2147483648, one past kMax, so it is refused
    // although 2147483647.4 is accepted.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                       -std::numeric_limits<double>::infinity(), 2147483647.5, -2147483649.0}) {
        EXPECT_THROW(DoubleExtensions::ToInt(bad), std::out_of_range) << bad;
    }
    // -2147483904 is the next float below -2^31, so it is the first one out of range on the
    // negative side.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), 2147483648.0f, -2147483904.0f, 3e9f}) {
        EXPECT_THROW(FloatExtensions::ToInt(bad), std::out_of_range) << bad;
    }
}

TEST(FloatExtensions, RoundToDigitsHalvesToEvenAndChecksTheDigits) {
    EXPECT_EQ(FloatExtensions::Round(2.5f, 0), 2.0f);
    EXPECT_EQ(FloatExtensions::Round(3.5f, 0), 4.0f);
    // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes to 12 and 37.5 to 38.
    EXPECT_EQ(FloatExtensions::Round(0.125f, 2), 0.12f);
    EXPECT_EQ(FloatExtensions::Round(0.375f, 2), 0.38f);
    EXPECT_EQ(FloatExtensions::Round(1.23456f, 3), 1.235f);
    // 15 is the highest digit count accepted; 16 and -1 throw below.
    EXPECT_EQ(FloatExtensions::Round(-7.0f, 15), -7.0f);
    EXPECT_EQ(FloatExtensions::Round(3e20f, 2), 3e20f);
    EXPECT_THROW(FloatExtensions::Round(1.0f, -1), std::out_of_range);
    EXPECT_THROW(FloatExtensions::Round(1.0f, 16), std::out_of_range);
    EXPECT_EQ(FloatExtensions::Abs(-1.5f), 1.5f);
}

TEST(VectorExtensions, CornersAndCoordinates) {
    // The arguments are a centre and a full size: half of (4, 2) taken from (10, 10) gives (8, 9).
    EXPECT_EQ(VectorExtensions::CornerMin({10.0f, 10.0f}, {4.0f, 2.0f}), (Vector2{8.0f, 9.0f}));
    EXPECT_EQ(VectorExtensions::CornerMax({10.0f, 10.0f}, {4.0f, 2.0f}), (Vector2{12.0f, 11.0f}));
    EXPECT_EQ(VectorExtensions::SetY(Vector2{1.0f, 2.0f}, 5.0f), (Vector2{1.0f, 5.0f}));
    EXPECT_EQ(VectorExtensions::SetZ(Vector3{1.0f, 2.0f, 3.0f}, 5.0f), (Vector3{1.0f, 2.0f, 5.0f}));
    // The input z of 9 is not carried over; the result has z 0.
    EXPECT_EQ(VectorExtensions::ToCenteredPosition({3.0f, 1.0f, 9.0f}, 8.0f, 6.0f),
              (Vector3{-0.5f, 2.0f, 0.0f}));
    EXPECT_EQ(VectorExtensions::ToVector3Int({2.5f, 3.5f, -2.5f}), (Vector3Int{2, 4, -2}));
    EXPECT_THROW(VectorExtensions::ToVector3Int({0.0f, 0.0f, 1e10f}), std::out_of_range);
}

TEST(VectorExtensions, RandomValuesComeFromTheWorldInAxisOrder) {
    testing_support::TestWorld t;
    t.world.GetRandom().Seed(11);
    const float single = VectorExtensions::GetRandom(Vector2{1.0f, 2.0f});
    const Vector3 v = VectorExtensions::GetRandom({0.0f, 10.0f, -5.0f}, {1.0f, 20.0f, -4.0f});

    // Each draw advances the generator, so the replay must follow the same sequence: the single
    // value first, then x, y and z.
    engine::Random random;
    random.Seed(11);
    EXPECT_EQ(single, random.Range(1.0f, 2.0f));
    const float x = random.Range(0.0f, 1.0f);
    const float y = random.Range(10.0f, 20.0f);
    const float z = random.Range(-5.0f, -4.0f);
    EXPECT_EQ(v, (Vector3{x, y, z}));
    EXPECT_EQ(VectorExtensions::GetRandom(Vector2{3.0f, 3.0f}), 3.0f);
}

}  // namespace
