/*
 * Steps a fresh test world three frames and checks that its clock counted them.
 */
#include <gtest/gtest.h>
#include "tests/support/TestWorld.h"
TEST(CoreSmoke, WorldSteps) { testing_support::TestWorld t; t.Frames(3); EXPECT_EQ(t.world.GetClock().FrameCount(), 3u); }
