#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "storage/Files/DataFolder.h"

namespace {

using Trelk::Systems::Storage::ResolveInDataFolder;

TEST(ResolveInDataFolder, JoinsPlainNames) {
    EXPECT_EQ(ResolveInDataFolder("/data/app", "data.qz"), "/data/app/data.qz");
    EXPECT_EQ(ResolveInDataFolder("/data/app", "saves/slot1.json"), "/data/app/saves/slot1.json");
}

TEST(ResolveInDataFolder, RefusesNamesThatLeaveTheFolder) {
    const std::string_view names[] = {
        "",   "/etc/passwd", "../data.qz", "saves/../../x",
        "..", ".",           "a/",         std::string_view("..\0x", 4)};
    for (std::string_view name : names) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ResolveInDataFolder("/data/app", name), std::invalid_argument);
    }
}

}  // namespace
