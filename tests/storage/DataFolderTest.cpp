/*
 * Checks how names are joined to the data folder and how that folder is made. ResolveInDataFolder
 * is tested on path text alone and must throw for a name it refuses, while CreateDataFolder works
 * in a real temporary folder and must answer false and log one error when it fails.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "storage/Files/DataFolder.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

using Trelk::Systems::Storage::CreateDataFolder;
using Trelk::Systems::Storage::ResolveInDataFolder;

TEST(ResolveInDataFolder, JoinsPlainNames) {
    EXPECT_EQ(ResolveInDataFolder("/data/app", "data.qz"), "/data/app/data.qz");
    EXPECT_EQ(ResolveInDataFolder("/data/app", "saves/slot1.json"), "/data/app/saves/slot1.json");
}

TEST(ResolveInDataFolder, RefusesNamesThatLeaveTheFolder) {
    // The explicit length of 4 keeps the NUL and the x after it; without it the view would end at
    // ".." and repeat another entry.
    const std::string_view names[] = {
        "",   "/etc/passwd", "../data.qz", "saves/../../x",
        "..", ".",           "a/",         std::string_view("..\0x", 4)};
    for (std::string_view name : names) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ResolveInDataFolder("/data/app", name), std::invalid_argument);
    }
}

TEST(CreateDataFolder, MakesTheFolderOrLogsAnErrorNamingIt) {
    testing_support::TempFolder folder;
    testing_support::TestWorld t;
    folder.Write("file", "a file where a folder is wanted");
    struct Case {
        const char* name;
        std::filesystem::path path;
        bool made;
    };
    // Order matters: the first row creates the "a" that the second expects to find.
    const Case cases[] = {
        {"new, with its parents", folder.Path() / "a" / "b" / "trelk", true},
        {"already there", folder.Path() / "a", true},
        {"a file in its place", folder.Path() / "file", false},
        {"under a file", folder.Path() / "file" / "trelk", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.log.Clear();
        EXPECT_EQ(CreateDataFolder(c.path), c.made);
        EXPECT_EQ(std::filesystem::is_directory(c.path), c.made);
        if (c.made) {
            EXPECT_EQ(t.Errors().size(), 0u);
        } else {
            ASSERT_EQ(t.Errors().size(), 1u);
            // rfind from position 0 tests for a prefix, leaving the reason at the end open.
            EXPECT_EQ(t.Errors()[0].rfind(
                          ": Could not create the data folder " + c.path.string() + ": ", 0),
                      0u)
                << t.Errors()[0];
        }
    }
}

}  // namespace
