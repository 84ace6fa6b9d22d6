#include "storage/Files/DataFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Trelk::Systems::Storage::ResolveInDataFolder;

TEST(ResolveInDataFolder, JoinsPlainNames) {
    EXPECT_EQ(ResolveInDataFolder("/data/app", "data.qz"), "/data/app/data.qz");
    EXPECT_EQ(ResolveInDataFolder("/data/app", "saves/slot1.json"), "/data/app/saves/slot1.json");
}

TEST(ResolveInDataFolder, RefusesNamesThatLeaveTheFolder) {
    for (const char* name : {"", "/etc/passwd", "../data.qz", "saves/../../x", "..", ".", "a/"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ResolveInDataFolder("/data/app", name), std::invalid_argument);
    }
}

}  // namespace
