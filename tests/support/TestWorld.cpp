/*
 * Steps whole frames up to a target time, less 1e-9 s so that rounding adds no extra frame.
 */
#include "tests/support/TestWorld.h"

namespace testing_support {

void TestWorld::Seconds(double seconds) {
    const double end = world.GetClock().Time() + seconds - 1e-9;
    while (world.GetClock().Time() < end) world.Step(kFrame);
}

}  // namespace testing_support
