/*
 * Runs ReplaceFileAtomically and RemoveStaleTemporaries on real folders and checks that a save
 * either takes effect whole or leaves the old file. Two subclasses of PosixFileSteps, passed as
 * the last argument, step into the save: one breaks a chosen call once, the other records the
 * temporary names and can run a callback during a write. Whatever they don't intercept reaches the
 * real file system, so results are judged by reading the folder back. The later tests fork
 * children, which must end by _exit or a signal, and the parent reaps them before its final
 * checks.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "storage/Files/AtomicFile.h"
#include "storage/Files/FolderEntry.h"
#include "tests/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;
using Trelk::Systems::Storage::FolderEntry;
using Trelk::Systems::Storage::IsTemporaryName;
using Trelk::Systems::Storage::PosixFileSteps;
using Trelk::Systems::Storage::RemoveStaleTemporaries;
using Trelk::Systems::Storage::ReplaceFileAtomically;

enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };

// Real file calls, except that one chosen call fails once with a chosen error, or (for Write)
// writes only part of what it was given.
class FaultyFileSteps final : public PosixFileSteps {
public:
    // A default-constructed object already breaks its first CreateExclusive with EIO, so a test
    // must set this to let the open through.
    Step failing = Step::Open;
    int error = EIO;
    // Looked at before the other Write faults: when it is set, neither error nor interrupted
    // affects Write.
    bool shortWrite = false;   // the write succeeds but takes only a few bytes
    bool interrupted = false;  // the write fails once with EINTR

    int CreateExclusive(int folder, const std::string& name) override {
        return Fail(Step::Open) ? -1 : PosixFileSteps::CreateExclusive(folder, name);
    }
    // Doesn't go through Fail, which can only produce an error. With shortWrite, a first call
    // given the 18 bytes of "brand new contents" passes on 3 and returns the real count, so the
    // caller has to come back for the other 15.
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (failing == Step::Write && !used_) {
            used_ = true;
            if (shortWrite) return PosixFileSteps::Write(fd, data, size < 3 ? size : 3);
            errno = interrupted ? EINTR : error;
            return -1;
        }
        return PosixFileSteps::Write(fd, data, size);
    }
    int Sync(int fd) override { return Fail(Step::Sync) ? -1 : PosixFileSteps::Sync(fd); }
    int Close(int fd) override {
        if (Fail(Step::Close)) {
            // The descriptor is gone either way, as with a real failed close.
            PosixFileSteps::Close(fd);
            // Fail has set errno already, but the real close ran after it and may have changed it.
            errno = error;
            return -1;
        }
        return PosixFileSteps::Close(fd);
    }
    int Rename(int folder, const std::string& a, const std::string& b) override {
        return Fail(Step::Rename) ? -1 : PosixFileSteps::Rename(folder, a, b);
    }
    int RenameNoReplace(int folder, const std::string& a, const std::string& b) override {
        return Fail(Step::Rename) ? -1 : PosixFileSteps::RenameNoReplace(folder, a, b);
    }
    int SyncFolder(int folder) override {
        return Fail(Step::SyncFolder) ? -1 : PosixFileSteps::SyncFolder(folder);
    }

private:
    // Fires at most once per object: the first matching call spends used_, and later calls,
    // retries and clean-up included, do the real work. Write spends the same flag.
    bool Fail(Step step) {
        if (step != failing || used_) return false;
        used_ = true;
        errno = error;
        return true;
    }
    bool used_ = false;
};

// Real file calls that note the temporary names asked for; the first `taken` creations fail as
// if the name were already there.
class NamingSteps final : public PosixFileSteps {
public:
    std::vector<std::string> names;
    int taken = 0;
    // Runs before the bytes of each Write call go out, when the temporary file already exists.
    // Left empty, it is skipped, since calling an empty std::function throws.
    std::function<void()> whileWriting;

    int CreateExclusive(int folder, const std::string& name) override {
        // Noted before the outcome is known, so refused names are in the list too.
        names.push_back(name);
        if (taken > 0) {
            --taken;
            errno = EEXIST;
            return -1;
        }
        return PosixFileSteps::CreateExclusive(folder, name);
    }
    ssize_t Write(int fd, const void* d, std::size_t n) override {
        if (whileWriting) whileWriting();
        return PosixFileSteps::Write(fd, d, n);
    }
};

TEST(ReplaceFileAtomically, TemporaryFilesHaveShortNewNamesAndNeverOpenAnExistingEntry) {
    TempFolder folder;
    NamingSteps steps;
    steps.taken = 2;  // two names already there: each is passed over, not opened
    // Linux file systems commonly allow names of at most 255 bytes, so a temporary name made by
    // adding to this one would be too long to create.
    const std::string target(255, 'x');
    ASSERT_TRUE(ReplaceFileAtomically(folder.Path() / target, "one", steps).Succeeded());
    ASSERT_TRUE(ReplaceFileAtomically(folder.Path() / target, "two", steps).Succeeded());
    // The first save asks for three names, two refused and one created; the second save asks for
    // one.
    ASSERT_EQ(steps.names.size(), 4u);
    for (const std::string& name : steps.names) {
        EXPECT_TRUE(IsTemporaryName(name)) << name;
        EXPECT_LT(name.size(), 32u) << "not derived from the target's name";
        EXPECT_EQ(std::count(steps.names.begin(), steps.names.end(), name), 1) << name;
    }
    EXPECT_EQ(folder.Read(target), "two");

    // A link planted under a temporary name is never opened, let alone followed.
    TempFolder outside;
    outside.Write("victim", "precious");
    // The second save renamed its temporary to the target, so this name is free again for the
    // link.
    const std::string planted = steps.names.back();
    std::filesystem::create_symlink(outside.Path() / "victim", folder.Path() / planted);
    const FolderEntry entry(folder.Path() / planted);
    EXPECT_EQ(PosixFileSteps::Instance().CreateExclusive(entry.Folder(), planted), -1);
    // Has to follow the call directly, before another call can change errno.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(outside.Read("victim"), "precious");
}

// Clean-up at start-up must not take the temporary file of a save under way in another
// process (here: another open of the folder in the middle of a write).
TEST(RemoveStaleTemporaries, RemovesLeftoversButNotASaveUnderWay) {
    TempFolder folder;
    folder.Write(".trelk-00000000000000aa.tmp", "left by a crash");
    NamingSteps steps;
    // Starts at a value other than 0, so the check below also fails if the callback never ran.
    std::size_t reportedWhileWriting = 99;
    steps.whileWriting = [&] {
        reportedWhileWriting =
            RemoveStaleTemporaries(FolderEntry(folder.Path() / "data.qz")).size();
    };
    EXPECT_TRUE(ReplaceFileAtomically(folder.Path() / "data.qz", "saved", steps).Succeeded());
    // The crash leftover was in the folder during the save as well, so 0 means that it too was
    // passed over until the save ended.
    EXPECT_EQ(reportedWhileWriting, 0u);
    EXPECT_EQ(folder.Read("data.qz"), "saved");

    const auto removed = RemoveStaleTemporaries(FolderEntry(folder.Path() / "data.qz"));
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].name, ".trelk-00000000000000aa.tmp");
    EXPECT_EQ(removed[0].error, "");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.qz"}));
}

TEST(ReplaceFileAtomically, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder folder;
    // Longer than the new text, so that writing over it in place would be noticed: the file would
    // read "new contents that are longer".
    folder.Write("data.qz", "old contents that are longer");
    EXPECT_TRUE(ReplaceFileAtomically(folder.Path() / "data.qz", "new").Succeeded());
    EXPECT_EQ(folder.Read("data.qz"), "new");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.qz"}));
}

TEST(ReplaceFileAtomically, EveryFailedStepBeforeTheRenameKeepsTheOldFile) {
    struct Case {
        const char* name;
        Step step;
        int error;
        bool shortWrite;
        bool expectSuccess;
    };
    // The short write is the one row that must succeed. Its error of 0 is never used, as Write
    // returns before it sets errno.
    const Case cases[] = {
        {"no space at open", Step::Open, ENOSPC, false, false},
        {"no access at open", Step::Open, EACCES, false, false},
        {"no space while writing", Step::Write, ENOSPC, false, false},
        {"I/O error while writing", Step::Write, EIO, false, false},
        {"short write is continued", Step::Write, 0, true, true},
        {"failed flush", Step::Sync, EIO, false, false},
        {"failed close", Step::Close, EIO, false, false},
        {"failed rename", Step::Rename, EACCES, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("data.qz", "old");
        // Each case needs a new object, because a spent fault doesn't fire again.
        FaultyFileSteps steps;
        steps.failing = c.step;
        steps.error = c.error;
        steps.shortWrite = c.shortWrite;
        const auto result =
            ReplaceFileAtomically(folder.Path() / "data.qz", "brand new contents", steps);
        if (c.expectSuccess) {
            EXPECT_TRUE(result.Succeeded()) << result.error;
            EXPECT_EQ(folder.Read("data.qz"), "brand new contents");
        } else {
            EXPECT_FALSE(result.replaced);
            EXPECT_NE(result.error, "");
            EXPECT_EQ(folder.Read("data.qz"), "old");
        }
        // Holds for both outcomes: a failed save removes its temporary, a completed one has
        // renamed it away.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.qz"})) << "temporary left";
    }
}

TEST(ReplaceFileAtomically, InterruptedWriteIsContinued) {
    TempFolder folder;
    FaultyFileSteps steps;
    steps.failing = Step::Write;
    // The first write takes no bytes at all, so the whole text depends on the retry.
    steps.interrupted = true;
    EXPECT_TRUE(ReplaceFileAtomically(folder.Path() / "data.qz", "whole", steps).Succeeded());
    EXPECT_EQ(folder.Read("data.qz"), "whole");
}

TEST(ReplaceFileAtomically, FailedFolderFlushIsReportedAfterTheNewFileIsInPlace) {
    TempFolder folder;
    folder.Write("data.qz", "old");
    FaultyFileSteps steps;
    steps.failing = Step::SyncFolder;
    const auto result = ReplaceFileAtomically(folder.Path() / "data.qz", "new", steps);
    // The rename is done before the folder is flushed, so replaced and an error are set together
    // here; neither one alone tells the full outcome.
    EXPECT_TRUE(result.replaced);
    EXPECT_NE(result.error, "");
    EXPECT_EQ(folder.Read("data.qz"), "new");
}

TEST(ReplaceFileAtomically, FullDiskKeepsTheOldFile) {
    TempFolder folder;
    // 2000 bytes fit under the child's limit of 4096, while the 100000 bytes of the new save cross
    // it.
    const std::string old(2000, 'o');
    folder.Write("data.qz", old);
    // The limit is set in a child because it applies to the whole process and would otherwise hit
    // the tests that follow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file size limit stands for a full disk: writes past it fail with EFBIG.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        // SIGXFSZ must be ignored by now: its default action would kill the child before the write
        // could return an error.
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto result =
            ReplaceFileAtomically(folder.Path() / "data.qz", std::string(100000, 'n'));
        // Exit code 0 means that the failure was reported. _exit skips destructors and the rest of
        // the test run, which belong to the parent.
        _exit(result.replaced || result.error.empty() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as success";
    EXPECT_EQ(folder.Read("data.qz"), old);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.qz"}));
}

// A process killed at a random moment while it saves over and over must leave one complete
// save, the old one or the new one.
TEST(ReplaceFileAtomically, KilledWriterNeverLeavesATornFile) {
    TempFolder folder;
    const std::string a(64 * 1024, 'a');
    // Differs from the other save in both letter and length, so a cut or mixed file equals
    // neither.
    const std::string b(96 * 1024, 'b');
    folder.Write("data.qz", a);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never leaves the loop, so only the signal ends the child and it can't run on into
            // the parent's code.
            for (int i = 0;; ++i) {
                ReplaceFileAtomically(folder.Path() / "data.qz", i % 2 == 0 ? b : a);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting first makes sure that the child has stopped writing before the file is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string contents = folder.Read("data.qz");
        ASSERT_TRUE(contents == a || contents == b)
            << "round " << round << ": torn file of " << contents.size() << " bytes";
    }
}

// Two running copies of the game saving the same file at once: every save completes, a reader
// only ever sees one complete save, and no temporary file is left behind.
TEST(ReplaceFileAtomically, TwoProcessesSavingAtOnceNeverTearTheFile) {
    TempFolder folder;
    const std::string a(64 * 1024, 'a');
    const std::string b(96 * 1024, 'b');
    folder.Write("data.qz", a);
    constexpr int kSaves = 150;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        // The child must end inside this branch, or the first one would go on to fork a second
        // itself.
        if (children[c] == 0) {
            bool allReplaced = true;
            for (int i = 0; i < kSaves; ++i) {
                const auto result =
                    ReplaceFileAtomically(folder.Path() / "data.qz", c == 0 ? a : b);
                allReplaced = allReplaced && result.replaced;
            }
            _exit(allReplaced ? 0 : 1);
        }
    }
    int running = 2;
    int torn = 0;
    while (running > 0) {
        const std::string contents = folder.Read("data.qz");
        // Counted rather than asserted, so that the loop goes on until both children are reaped.
        if (contents != a && contents != b) ++torn;
        for (pid_t& child : children) {
            int status = 0;
            // WNOHANG lets the parent keep reading while the children save. A reaped child is set
            // to 0 and must be skipped: waitpid(0, ...) asks about the whole process group and
            // returns 0 while the other child runs, which would match and count it as finished.
            if (child != 0 && waitpid(child, &status, WNOHANG) == child) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
                child = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(torn, 0);
    const std::string last = folder.Read("data.qz");
    EXPECT_TRUE(last == a || last == b);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.qz"})) << "temporary left";
}

}  // namespace
