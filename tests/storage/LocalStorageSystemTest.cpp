/*
 * Runs LocalStorageSystem against a real temporary folder and checks both what its calls return
 * and what is left on disk. Plain text and framed objects go through separate pairs of calls, and
 * the folder helper reads or plants raw files behind the system's back to check the bytes. The
 * later tests use a second folder outside the data folder as a witness: whatever names or links
 * are tried, its contents must stay as they were.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "storage/LocalStorage/LocalStorageSystem.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

using Trelk::Systems::LocalStorage::LocalStorageSystem;

// Member order matters: storage is a reference into the world, so t has to be constructed before
// it. The folder comes first and is therefore destroyed last, after the world that points at it.
class LocalStorageSystemTest : public ::testing::Test {
protected:
    LocalStorageSystemTest() : storage(t.world.CreateAsset<LocalStorageSystem>("LocalStorage")) {
        t.world.SetPersistentDataPath(folder.Path());
    }
    testing_support::TempFolder folder;
    testing_support::TestWorld t;
    LocalStorageSystem& storage;
};

TEST_F(LocalStorageSystemTest, TextRoundTripsAndDeletes) {
    EXPECT_EQ(storage.Path(), folder.Path().string());
    EXPECT_FALSE(storage.FileExists("notes.txt"));
    storage.WriteText("notes.txt", "caf\xc3\xa9");
    EXPECT_TRUE(storage.FileExists("notes.txt"));
    EXPECT_EQ(folder.Read("notes.txt"), "caf\xc3\xa9") << "UTF-8 without a byte-order mark";
    EXPECT_EQ(storage.ReadText("notes.txt"), "caf\xc3\xa9");
    storage.DeleteFile("notes.txt");
    EXPECT_FALSE(storage.FileExists("notes.txt"));
    EXPECT_NO_THROW(storage.DeleteFile("notes.txt")) << "a missing file is no error";
}

TEST_F(LocalStorageSystemTest, ObjectRoundTripsAndOtherFilesAreRefused) {
    // The explicit length of 8 keeps the zero byte and the three letters after it. Built from the
    // bare literal, the string would end at the zero and hold only "with".
    storage.SaveObject("obj.bin", std::string("with\0nul", 8));
    EXPECT_EQ(storage.LoadObject("obj.bin"), std::string("with\0nul", 8));
    storage.SaveObject("empty.bin", "");
    EXPECT_EQ(storage.LoadObject("empty.bin"), "");

    folder.Write("plain.txt", "just some text, not an object file");
    EXPECT_THROW(storage.LoadObject("plain.txt"), std::runtime_error);
    // Dropping the last two bytes leaves a file that begins like a real object file, so the
    // refusal has to come from noticing the missing end.
    std::string cut = folder.Read("obj.bin");
    folder.Write("cut.bin", cut.substr(0, cut.size() - 2));
    EXPECT_THROW(storage.LoadObject("cut.bin"), std::runtime_error);
}

TEST_F(LocalStorageSystemTest, FailuresReachTheCaller) {
    EXPECT_THROW(storage.ReadText("missing.txt"), std::exception);
    EXPECT_THROW(storage.LoadObject("missing.bin"), std::exception);
    EXPECT_THROW(storage.WriteText("../outside.txt", "x"), std::invalid_argument);
    EXPECT_THROW(storage.ReadText("/etc/hostname"), std::invalid_argument);
    // A refused name must also leave no trace on disk, so the place it would have resolved to is
    // checked as well.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.txt"));
}

// Links inside the data folder are never followed: neither a subfolder nor a file name that is
// a link lets an operation read, write or delete anything outside the folder.
TEST_F(LocalStorageSystemTest, LinksInTheFolderAreNotFollowed) {
    testing_support::TempFolder outside;
    outside.Write("victim", "precious");
    std::filesystem::create_symlink(outside.Path(), folder.Path() / "sub");
    std::filesystem::create_symlink(outside.Path() / "victim", folder.Path() / "file");

    // Asking about a name behind a link answers false instead of throwing, whereas the reads,
    // writes and the delete below throw.
    EXPECT_FALSE(storage.FileExists("sub/victim"));
    EXPECT_FALSE(storage.FileExists("file"));
    EXPECT_THROW(storage.ReadText("sub/victim"), std::exception);
    EXPECT_THROW(storage.ReadText("file"), std::exception);
    EXPECT_THROW(storage.LoadObject("file"), std::exception);
    EXPECT_THROW(storage.WriteText("sub/new.txt", "x"), std::exception);
    EXPECT_THROW(storage.SaveObject("sub/new.bin", "x"), std::exception);
    EXPECT_THROW(storage.DeleteFile("sub/victim"), std::exception);
    EXPECT_FALSE(outside.Exists("new.txt"));
    EXPECT_FALSE(outside.Exists("new.bin"));
    EXPECT_EQ(outside.Read("victim"), "precious");

    // Writing or deleting the link's own name acts on the link, inside the folder.
    storage.WriteText("file", "mine");
    // The write put an ordinary file in the link's place. Had it gone through the link, the victim
    // outside would now read "mine".
    EXPECT_EQ(folder.Read("file"), "mine");
    EXPECT_EQ(outside.Read("victim"), "precious");
    std::filesystem::create_symlink(outside.Path() / "victim", folder.Path() / "other");
    storage.DeleteFile("other");
    // is_symlink looks at the name itself and not at its target, so it tells whether the link is
    // gone.
    EXPECT_FALSE(std::filesystem::is_symlink(folder.Path() / "other"));
    EXPECT_EQ(outside.Read("victim"), "precious");
}

TEST_F(LocalStorageSystemTest, NamesUpToTheLongestAFolderHoldsWork) {
    std::filesystem::create_directories(folder.Path() / "sub");
    // 255 bytes is the usual Linux limit for one path component, so no suffix can be appended to
    // the first name for a temporary file. The second has 252 bytes after the slash, where even a
    // four-byte suffix would be too long.
    for (const std::string& name : {std::string(255, 't'), "sub/" + std::string(252, 'u')}) {
        SCOPED_TRACE(name.size());
        storage.WriteText(name, "text");
        EXPECT_EQ(storage.ReadText(name), "text");
        // The object replaces the text file just written under the same name, so overwriting at
        // this length is covered too.
        storage.SaveObject(name, "object");
        EXPECT_EQ(storage.LoadObject(name), "object");
        storage.DeleteFile(name);
        EXPECT_FALSE(storage.FileExists(name));
    }
}

}  // namespace
