/*
 * Checks that the value GetMethodInfo gives for a function named as template argument compares
 * equal for the same function and unequal for two different ones, whether member, const member or
 * free function.
 */
#include <gtest/gtest.h>

#include "core/Extensions/ExpressionExtensions.h"

namespace {

struct Car {
    void Start() {}
    void Stop() {}
    int Lap(int laps) const { return laps; }
};
void Honk() {}

TEST(ExpressionExtensions, GetMethodInfoIdentifiesTheMethodCalled) {
    EXPECT_EQ(ExpressionExtensions::GetMethodInfo<&Car::Start>(),
              ExpressionExtensions::GetMethodInfo<&Car::Start>());
    EXPECT_NE(ExpressionExtensions::GetMethodInfo<&Car::Start>(),
              ExpressionExtensions::GetMethodInfo<&Car::Stop>());
    EXPECT_NE(ExpressionExtensions::GetMethodInfo<&Car::Lap>(),
              ExpressionExtensions::GetMethodInfo<&Honk>());
}

}  // namespace
