/*
 * Drives a StorageSystem over a real temporary folder and judges it by the file's exact text, the
 * variables' values and the captured log lines. The order of calls matters: variables are listed,
 * LoadAssets makes the save event reach the system, and Initialize reads the file into the
 * variables. Table tests load the assets once and then call Initialize again for each case, so
 * they set values, log and folder afresh themselves. Tests of damaged files, links and failed
 * writes check two things together: what must survive on disk and what must be logged.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "core/Utility/Dispatcher.h"
#include "game/Upgrades/IntUpgradeSystem.h"
#include "storage/StorageSystem.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::ReactiveVariables::FloatVariable;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using Trelk::Systems::Core::ReactiveVariables::StringVariable;
using Trelk::Systems::Core::ReactiveVariables::Variable;
using Trelk::Systems::Core::ReactiveVariables::Vector2Variable;
using Trelk::Systems::Storage::PosixFileSteps;
using Trelk::Systems::Storage::StorageSystem;
using trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem;

struct Counter {
    int calls = 0;
};

// The delegate holds the counter's address, so the counter must outlive the subscription. Calling
// this again for the same counter gives a delegate that matches the earlier one, which Unsubscribe
// relies on.
engine::Delegate<> Count(Counter& counter) {
    return engine::Delegate<>::Bind(&counter, [](Counter* c) { ++c->calls; });
}

class StorageSystemTest : public ::testing::Test {
protected:
    // The folder is set before any asset is loaded, and the save event is attached before
    // LoadAssets. A test therefore only has to list its variables before starting.
    StorageSystemTest() {
        t.world.SetPersistentDataPath(folder.Path());
        t.world.CreateSceneObject("Dispatcher").AddComponent<Trelk::Systems::Utility::Dispatcher>();
        save = &t.world.CreateAsset<SimpleEvent>("SaveEvent");
        coins = &t.world.CreateAsset<IntVariable>("Coins");
        upgrade = &t.world.CreateAsset<IntUpgradeSystem>("EngineUpgrade");
        storage = &t.world.CreateAsset<StorageSystem>("StorageSystem");
        storage->onSaveEvents = {save};
    }

    // Replaces the whole list. Its order is also the order of the members in the saved file.
    void List(std::vector<Variable*> variables) {
        storage->_gameData._dataVariables.assign(variables.begin(), variables.end());
    }
    // Loads the assets, which connects the save event, and then runs the start-up load. Tests that
    // only save, or that call Initialize once per case, call LoadAssets alone.
    void Start() {
        t.world.LoadAssets();
        storage->Initialize();
    }
    // Starts a case of a table afresh.
    void EmptyFolder() {
        // The folder is recreated under the same path, so the world's data path stays valid.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
    }
    // Whether some error line holds every one of the texts.
    bool ErrorNames(std::initializer_list<std::string> texts) const {
        // The texts must all be found in one line; matches spread over several lines do not count.
        for (const auto& line : t.Errors()) {
            if (std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
                    return line.find(text) != std::string::npos;
                })) {
                return true;
            }
        }
        return false;
    }
    // Whether anything, even a link leading nowhere, has this name in the folder.
    bool Present(const std::string& name) const {
        // symlink_status does not follow links, so a link whose target is missing still counts as
        // present. An ordinary exists() would report it as absent.
        std::error_code error;
        return std::filesystem::symlink_status(folder.Path() / name, error).type() !=
               std::filesystem::file_type::not_found;
    }
    // Drops the lines that begin with the prefix, such as the coloured start and end lines of
    // initialization, so a test can compare the remaining ones exactly.
    std::vector<std::string> InfosWithout(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : t.Infos()) {
            // Searching backwards from position 0 can only match at the very start of the line.
            if (line.rfind(prefix, 0) != 0) out.push_back(line);
        }
        return out;
    }

    testing_support::TempFolder folder;
    testing_support::TestWorld t;
    SimpleEvent* save;
    IntVariable* coins;
    IntUpgradeSystem* upgrade;
    StorageSystem* storage;
};

// Compares whole strings because the layout is a format that saved files depend on: a change of
// spacing, member order or number form would show here.
TEST_F(StorageSystemTest, SavesTheExactFileLayout) {
    coins->defaultValue = 0;
    coins->SetValueWithoutNotify(120);
    upgrade->SetCurrentLevelIndex(3);
    auto& grip = t.world.CreateAsset<Vector2Variable>("Grip");
    grip.SetValueWithoutNotify({0.25f, -3.0f});
    List({coins, upgrade, &grip});
    Start();
    // Start has logged lines of its own; clearing them leaves just those of the save for the exact
    // comparison below.
    t.log.Clear();
    save->Invoke();
    // A variable's entry is JSON text stored inside a JSON string, hence the escaped quotes, while
    // an upgrade is stored as its bare level in a string. Whole floats lose their fraction, so
    // -3.0f is written as -3.
    EXPECT_EQ(folder.Read("data.qz"),
              R"({"Coins":"{\"defaultValue\":0,\"val\":120}","EngineUpgrade":"3",)"
              R"("Grip":"{\"defaultValue\":{\"x\":0,\"y\":0},\"val\":{\"x\":0.25,\"y\":-3}}"})");
    // The log shows an entry before it is escaped for the outer object.
    EXPECT_EQ(t.Infos(),
              (std::vector<std::string>{R"(Added data [Coins - {"defaultValue":0,"val":120}])",
                                        "Added data [EngineUpgrade - 3]",
                                        R"(Added data [Grip - {"defaultValue":{"x":0,"y":0},)"
                                        R"("val":{"x":0.25,"y":-3}}])"}));
}

TEST_F(StorageSystemTest, EmptyListSavesAnEmptyObjectThatLoadsAsNoData) {
    List({});
    Start();
    save->Invoke();
    EXPECT_EQ(folder.Read("data.qz"), "{}");
    t.log.Clear();
    // The second start reads the "{}" just written. It is reported like missing data, yet it is a
    // valid file and so must not be moved or copied aside.
    storage->Initialize();
    EXPECT_EQ(InfosWithout(": <color"),
              (std::vector<std::string>{"No data found. Data system continues"}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.qz"})) << "nothing kept aside";
}

// The file's default of 7 differs from the asset's 0, and its value of 120 from both, so a load
// that fills one field or swaps the two is noticed.
TEST_F(StorageSystemTest, LoadReplacesBothFieldsAndNotifiesOnce) {
    folder.Write("data.qz", R"({"Coins":"{\"defaultValue\":7,\"val\":120}"})");
    coins->defaultValue = 0;
    Counter heard;
    coins->onValueChanged.Subscribe(Count(heard));
    List({coins});
    Start();
    EXPECT_EQ(coins->Value(), 120);
    EXPECT_EQ(coins->defaultValue, 7);
    // Two fields change, but listeners hear of it once.
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.qz"})) << "a good file is not copied";
    coins->ResetToDefault();
    EXPECT_EQ(coins->Value(), 7) << "the saved default is the default now";
}

TEST_F(StorageSystemTest, UpgradeLevelsLoadFromTheirText) {
    struct Case {
        const char* member;
        int32_t level;
    };
    // A level may be a string or a bare number, with spaces around it or a plus sign. Text that is
    // not a whole 32-bit number gives 0: "2.5" is not cut to 2, and "99999999999" exceeds
    // 2147483647 and is not clamped.
    const Case cases[] = {
        {R"("3")", 3},   {"3", 3},        {R"(" -2 ")", -2},
        {R"("2.5")", 0}, {R"("two")", 0}, {R"("99999999999")", 0},
        {R"("+4")", 4},  {R"("+-5")", 0},
    };
    List({upgrade});
    t.world.LoadAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Starting from 42, which no case expects, shows that a 0 was really assigned and not left
        // over.
        upgrade->SetCurrentLevelIndex(42);
        folder.Write("data.qz", std::string(R"({"EngineUpgrade":)") + c.member + "}");
        Counter heard;
        upgrade->onValueChanged.Subscribe(Count(heard));
        storage->Initialize();
        EXPECT_EQ(upgrade->CurrentLevelIndex(), c.level);
        EXPECT_EQ(heard.calls, 1);
        // The counter dies with this round of the loop while the delegate keeps its address, so it
        // must be removed before the next change.
        upgrade->onValueChanged.Clear();
    }
}

// "Gone" is in the file but not in the list, and "Fresh" is in the list but not in the file.
// Neither may hinder the entry that both have.
TEST_F(StorageSystemTest, FileAndListMayDiffer) {
    folder.Write("data.qz", R"({"Gone":"{\"defaultValue\":1,\"val\":1}",)"
                            R"("Coins":"{\"defaultValue\":0,\"val\":5}"})");
    auto& fresh = t.world.CreateAsset<FloatVariable>("Fresh");
    fresh.SetValueWithoutNotify(0.1f);
    Counter freshHeard;
    fresh.onValueChanged.Subscribe(Count(freshHeard));
    List({&fresh, coins});
    Start();
    EXPECT_EQ(fresh.Value(), 0.1f);
    EXPECT_EQ(freshHeard.calls, 0) << "a variable without an entry raises nothing";
    EXPECT_EQ(coins->Value(), 5);
    save->Invoke();
    // The save is built from the list alone: "Gone" disappears, "Fresh" appears, and the order
    // follows the list and not the old file. The float 0.1f is written in its short form, not as
    // 0.100000001.
    EXPECT_EQ(folder.Read("data.qz"), R"({"Fresh":"{\"defaultValue\":0,\"val\":0.1}",)"
                                      R"("Coins":"{\"defaultValue\":0,\"val\":5}"})");
}

// Start-up must go on after any of these files, since a listener waiting for the event would
// otherwise wait forever. The table covers no file, a good one, and files that are cut off,
// malformed, of the wrong top-level type or empty.
TEST_F(StorageSystemTest, InitializeReportsReadyExactlyOnceWhateverTheFileHolds) {
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no file
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"good file", R"({"Coins":"{\"defaultValue\":0,\"val\":5}"})"},
        {"cut off", R"({"Coins":"{\"defaultValue\":0,)"},
        {"broken escape", R"({"Coins":"\u12)"},
        {"top-level array", "[1,2]"},
        {"empty file", ""},
    };
    List({coins});
    t.world.LoadAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyFolder();
        if (c.contents != nullptr) folder.Write("data.qz", c.contents);
        Counter ready;
        storage->onSystemInitialized.Subscribe(Count(ready));
        t.log.Clear();
        storage->ResetSystem();
        storage->Initialize();
        EXPECT_EQ(ready.calls, 1);
        EXPECT_TRUE(storage->IsInitialized());
        // A frame runs before the log is counted, so an end line repeated by that frame would be
        // caught as well.
        t.Frames(1);
        int endLines = 0;
        for (const auto& line : t.Infos()) {
            if (line == ": <color=#00FF00> StorageSystem</color> Initialization END!") ++endLines;
        }
        EXPECT_EQ(endLines, 1);
        // The system outlives this round's counter, so the subscription has to go before the
        // counter does.
        storage->onSystemInitialized.Unsubscribe(Count(ready));
    }
}

// The failing variable is listed first, so the upgrade loads only if the exception is caught per
// variable and not around the whole loop.
TEST_F(StorageSystemTest, FailingListenerDoesNotStopTheLoadOfTheOthers) {
    folder.Write("data.qz", R"({"Coins":"{\"defaultValue\":0,\"val\":5}","EngineUpgrade":"2"})");
    struct Thrower {
        void Fail() { throw std::runtime_error("listener broke"); }
    } thrower;
    coins->onValueChanged.Subscribe(engine::Delegate<>::Bind<&Thrower::Fail>(&thrower));
    List({coins, upgrade});
    Start();
    EXPECT_EQ(coins->Value(), 5);
    EXPECT_EQ(upgrade->CurrentLevelIndex(), 2) << "the variable after the failing one loads";
    // The listener's exception becomes a single error line. It says nothing against the file,
    // which therefore stays in place.
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_TRUE(folder.Exists("data.qz")) << "a good file is not put aside";
}

// The name for the damaged file is already taken here, so the new one must get a number and the
// earlier one must survive.
TEST_F(StorageSystemTest, UnreadableFileIsKeptAsideBeforeTheNextSave) {
    const std::string damaged = R"({"Coins":"{\"defaultValue\":0,\"val\":)";
    folder.Write("data.qz", damaged);
    folder.Write("data.qz.unreadable", "an earlier damaged file");
    coins->SetValueWithoutNotify(9);
    List({coins});
    Start();
    // Nothing from a file that does not parse is applied, so the asset keeps its 9.
    EXPECT_EQ(coins->Value(), 9);
    EXPECT_EQ(folder.Read("data.qz.unreadable"), "an earlier damaged file");
    EXPECT_EQ(folder.Read("data.qz.unreadable.1"), damaged);
    // The file is moved and not copied, which leaves the name free for the next save.
    EXPECT_FALSE(folder.Exists("data.qz"));
    save->Invoke();
    EXPECT_EQ(folder.Read("data.qz.unreadable.1"), damaged) << "the save must not destroy it";
    EXPECT_TRUE(folder.Exists("data.qz"));
}

// A bad escape makes the whole file unreadable, not just its entry. It is set aside, and start-up
// continues as if there were no data.
TEST_F(StorageSystemTest, BrokenEscapeReadsAsNoDataAndStartUpGoesOn) {
    folder.Write("data.qz", R"({"Coins":"\uZZZZ"})");
    List({coins});
    Start();
    const auto infos = InfosWithout(": <color");
    EXPECT_EQ(infos, (std::vector<std::string>{"No data found. Data system continues"}));
    EXPECT_TRUE(folder.Exists("data.qz.unreadable"));
}

// Two assets with the same name would claim the same member, so one value would be lost. The save
// gives up before it touches the file on disk, whose old text is not even JSON and is not read in
// this test.
TEST_F(StorageSystemTest, DuplicateNamesStopTheSaveAndKeepThePreviousFile) {
    folder.Write("data.qz", "previous");
    auto& twin = t.world.CreateAsset<IntVariable>("Coins");
    List({coins, &twin});
    t.world.LoadAssets();
    t.log.Clear();
    save->Invoke();
    EXPECT_EQ(folder.Read("data.qz"), "previous");
    // One line is for the first "Coins" and one for its twin.
    EXPECT_EQ(t.Infos().size(), 2u) << "the duplicate's line is logged before the stop";
    ASSERT_EQ(t.Errors().size(), 1u);
}

// Loading the assets is enough for saves to work, even without Initialize, and unloading the
// system ends them. The file is removed in between so that a second write would be visible.
TEST_F(StorageSystemTest, SaveEventsWriteOnlyWhileEnabled) {
    List({coins});
    t.world.LoadAssets();
    save->Invoke();
    EXPECT_TRUE(folder.Exists("data.qz"));
    std::filesystem::remove(folder.Path() / "data.qz");
    t.world.UnloadAsset(*storage);
    save->Invoke();
    EXPECT_FALSE(folder.Exists("data.qz"));
}

// Only names of the exact pattern go: the prefix, sixteen hexadecimal digits and the suffix, plus
// the fixed older name. A file that merely resembles them is left alone.
TEST_F(StorageSystemTest, StaleTemporariesAreRemovedAtStartUp) {
    folder.Write(".trelk-0123456789abcdef.tmp", "half a save");
    folder.Write("data.qz.tmp", "half a save");  // the name earlier versions wrote first
    folder.Write(".trelk-notours.tmp", "someone else's");
    List({coins});
    Start();
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{".trelk-notours.tmp"}));
    // A successful removal is logged as an error too, because a leftover means that an earlier
    // save was cut short.
    EXPECT_EQ(t.Errors().size(), 2u) << "one line for each";
}

// A file whose entries cannot all be read is still applied, but the next save would replace
// what the player had with the assets' values: a copy of the whole file is kept first.
TEST_F(StorageSystemTest, DamagedEntriesAreAppliedAndTheWholeFileIsCopiedAside) {
    struct Case {
        const char* name;
        std::string coinsEntry;
        std::string upgradeEntry;
        std::string driverEntry;
    };
    const std::string goodCoins = R"("{\"defaultValue\":0,\"val\":5}")";
    const std::string goodDriver = R"("{\"defaultValue\":\"\",\"val\":\"Ann\"}")";
    // Each row spoils one entry and leaves the other two good, so the checks below can tell
    // whether the damage stayed within its entry. The last row uses an ordinary literal because it
    // needs the raw byte 0xFF, which cannot occur in UTF-8.
    const Case cases[] = {
        {"wrong type", R"("{\"defaultValue\":0,\"val\":\"many\"}")", "\"2\"", goodDriver},
        {"number out of range", R"("{\"defaultValue\":0,\"val\":99999999999}")", "\"2\"",
         goodDriver},
        {"not JSON inside", R"("{\"val\":")", "\"2\"", goodDriver},
        {"no value", "null", "\"2\"", goodDriver},
        {"level is a word", goodCoins, "\"two\"", goodDriver},
        {"level out of range", goodCoins, "\"99999999999\"", goodDriver},
        {"text not UTF-8", goodCoins, "\"2\"",
         "\"{\\\"defaultValue\\\":\\\"\\\",\\\"val\\\":\\\"Ann\xff\\\"}\""},
    };
    auto& driver = t.world.CreateAsset<StringVariable>("Driver");
    List({coins, upgrade, &driver});
    t.world.LoadAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyFolder();
        const std::string file = R"({"Coins":)" + c.coinsEntry + R"(,"EngineUpgrade":)" +
                                 c.upgradeEntry + R"(,"Driver":)" + c.driverEntry + "}";
        folder.Write("data.qz", file);
        // These starting values differ from the 5, 2 and "Ann" of the good entries, so a match
        // below proves that the entry was applied.
        coins->SetValueWithoutNotify(1);
        upgrade->SetCurrentLevelIndex(1);
        driver.SetValueWithoutNotify("");
        t.log.Clear();
        storage->Initialize();
        // The readable entries are applied as usual.
        if (c.coinsEntry == goodCoins) {
            EXPECT_EQ(coins->Value(), 5);
        }
        if (c.upgradeEntry == "\"2\"") {
            EXPECT_EQ(upgrade->CurrentLevelIndex(), 2);
        }
        if (c.driverEntry == goodDriver) {
            EXPECT_EQ(driver.Value(), "Ann");
        }
        // The copy holds the file's exact bytes, including the entries that could not be read. The
        // folder is emptied per case, so the copy gets the plain name without a number.
        EXPECT_EQ(folder.Read("data.qz.damaged"), file);
        EXPECT_TRUE(ErrorNames({"data.qz.damaged"}));
        save->Invoke();
        EXPECT_EQ(folder.Read("data.qz.damaged"), file) << "the save must not destroy it";
    }
}

// The save's name may be held by something that is not a regular file. It must be neither read nor
// deleted, and it must not block later saves.
TEST_F(StorageSystemTest, AnythingButAFileInTheSavesPlaceIsMovedAside) {
    testing_support::TempFolder outside;
    outside.Write("data.qz", R"({"Coins":"{\"defaultValue\":0,\"val\":77}"})");
    struct Case {
        const char* name;
        const char* what;  // how the error line names it; nullptr: no file, no error
        // The lambdas capture nothing and so convert to this plain function pointer; both paths
        // are passed in for that reason.
        void (*make)(const std::filesystem::path& save, const std::filesystem::path& outside);
    };
    const Case cases[] = {
        {"missing", nullptr, [](const auto&, const auto&) {}},
        {"directory", "directory",
         [](const auto& save, const auto&) {
             // The inner folder makes the directory non-empty, so a plain rmdir could not clear it
             // out of the way.
             std::filesystem::create_directories(save / "inside");
         }},
        {"FIFO", "FIFO", [](const auto& save, const auto&) { mkfifo(save.c_str(), 0600); }},
        {"link that leads nowhere", "symbolic link",
         [](const auto& save, const auto& out) {
             std::filesystem::create_symlink(out / "nothing", save);
         }},
        {"link to a file outside", "symbolic link",
         [](const auto& save, const auto& out) {
             std::filesystem::create_symlink(out / "data.qz", save);
         }},
    };
    List({coins});
    t.world.LoadAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyFolder();
        c.make(folder.Path() / "data.qz", outside.Path());
        coins->SetValueWithoutNotify(3);
        t.log.Clear();
        storage->Initialize();
        // For the link to the outside file, a load that followed it would give 77 here.
        EXPECT_EQ(coins->Value(), 3);
        const auto infos = t.Infos();
        const bool missingLine =
            std::find(infos.begin(), infos.end(), ": File does not exist") != infos.end();
        if (c.what == nullptr) {
            EXPECT_TRUE(missingLine);
            EXPECT_EQ(t.Errors().size(), 0u);
        } else {
            // "File does not exist" is kept for a name that is really free; a link leading nowhere
            // still occupies it.
            EXPECT_FALSE(missingLine) << "something is there";
            EXPECT_TRUE(ErrorNames({"data.qz", c.what, "data.qz.unreadable"}));
            // Present is used because the thing moved aside may itself be a link with no target.
            EXPECT_TRUE(Present("data.qz.unreadable")) << "moved aside, not deleted";
        }
        t.log.Clear();
        save->Invoke();
        EXPECT_EQ(t.Errors().size(), 0u) << "saving works";
        // The save creates a regular file of its own, and the check after it shows that it did not
        // write through a link to the outside file.
        EXPECT_EQ(folder.Read("data.qz"), R"({"Coins":"{\"defaultValue\":0,\"val\":3}"})");
        EXPECT_EQ(outside.Read("data.qz"), R"({"Coins":"{\"defaultValue\":0,\"val\":77}"})");
    }
}

TEST_F(StorageSystemTest, LeftoverTemporaryThatCannotBeRemovedIsAnError) {
    const char* names[] = {"data.qz.tmp", ".trelk-0123456789abcdef.tmp"};
    List({coins});
    t.world.LoadAssets();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A non-empty directory under a temporary's name cannot be unlinked like a file. The
        // start-up clean-up has to report that by name instead of passing over it.
        std::filesystem::create_directories(folder.Path() / name / "inside");
        t.log.Clear();
        storage->Initialize();
        EXPECT_TRUE(ErrorNames({name}));
        std::filesystem::remove_all(folder.Path() / name);
    }
}

// A link planted in the data folder must never let a load read, or a save write, outside it.
TEST_F(StorageSystemTest, PlantedLinksNeverLeadOutOfTheFolder) {
    testing_support::TempFolder outside;
    const std::string foreign = R"({"Coins":"{\"defaultValue\":0,\"val\":77}"})";
    List({coins});
    t.world.LoadAssets();

    // The temporary name earlier versions used, planted as a link to a file outside.
    outside.Write("victim", "precious");
    // A save that opened this fixed name for writing would follow the link and overwrite the
    // victim.
    std::filesystem::create_symlink(outside.Path() / "victim", folder.Path() / "data.qz.tmp");
    coins->SetValueWithoutNotify(3);
    save->Invoke();
    EXPECT_EQ(outside.Read("victim"), "precious");
    EXPECT_EQ(folder.Read("data.qz"), R"({"Coins":"{\"defaultValue\":0,\"val\":3}"})");

    // A subfolder of the file's name that is a link to a folder outside.
    outside.Write("data.qz", foreign);
    std::filesystem::create_symlink(outside.Path(), folder.Path() / "saves");
    // The name is changed after the assets are loaded, and both the load and the save below go by
    // the new one.
    storage->fileName = "saves/data.qz";
    coins->SetValueWithoutNotify(4);
    t.log.Clear();
    storage->Initialize();
    // Following the folder link would have found a valid file there with 77, so keeping 4 shows
    // that the load was refused.
    EXPECT_EQ(coins->Value(), 4) << "read through a link";
    EXPECT_EQ(t.Errors().size(), 1u);
    t.log.Clear();
    // The save has to refuse the path on its own, independently of the failed load, and logs one
    // error of its own.
    save->Invoke();
    EXPECT_EQ(outside.Read("data.qz"), foreign) << "written through a link";
    EXPECT_EQ(t.Errors().size(), 1u);
}

TEST_F(StorageSystemTest, NamesUpToTheLongestAFolderHoldsSaveAndLoad) {
    List({coins});
    t.world.LoadAssets();
    // From 252 bytes on, a four-byte suffix such as ".tmp" would pass the limit of 255, so a save
    // cannot build its temporary name by appending to these names.
    for (std::size_t length : {252u, 253u, 254u, 255u}) {
        SCOPED_TRACE(length);
        storage->fileName = std::string(length, 'n');
        coins->SetValueWithoutNotify(static_cast<int32_t>(length));
        t.log.Clear();
        save->Invoke();
        EXPECT_EQ(t.Errors().size(), 0u);
        // Zeroing the value first means that the length found afterwards must have come from the
        // file.
        coins->SetValueWithoutNotify(0);
        storage->Initialize();
        EXPECT_EQ(coins->Value(), static_cast<int32_t>(length));
    }
    // A damaged file of the longest name still gets its copy, under a name cut to fit.
    folder.Write(storage->fileName, R"({"Coins":null})");
    t.log.Clear();
    storage->Initialize();
    EXPECT_TRUE(ErrorNames({".damaged"}));
    // The name is still the 255 letters of the last round. The suffix ".damaged" takes 8 bytes, so
    // 247 letters remain and the total is 255 again.
    EXPECT_TRUE(folder.Exists(std::string(255 - 8, 'n') + ".damaged"));
}

// The refusal applies to loading and saving separately, and a bad name still does not keep the
// system from becoming initialized.
TEST_F(StorageSystemTest, FileNameOutsideTheFolderIsRefused) {
    storage->fileName = "../escape.qz";
    List({coins});
    Start();
    save->Invoke();
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.qz"));
    EXPECT_EQ(t.Errors().size(), 2u) << "once for the load, once for the save";
    EXPECT_TRUE(storage->IsInitialized());
}

// Real file calls except for the renames, which fail.
class FailingRename final : public PosixFileSteps {
public:
    // Reports failure the way the system call does, with -1 and errno set.
    int Rename(int, const std::string&, const std::string&) override {
        errno = EACCES;
        return -1;
    }
    // Both kinds of rename fail, so the test does not depend on which of them a save uses.
    int RenameNoReplace(int, const std::string&, const std::string&) override {
        errno = EACCES;
        return -1;
    }
};

TEST_F(StorageSystemTest, FailedWriteIsLoggedAndTheOldFileStays) {
    folder.Write("data.qz", "previous");
    FailingRename steps;
    storage->StorageUtility().SetFileSteps(steps);
    List({coins});
    t.world.LoadAssets();
    save->Invoke();
    // The new contents reach the final name only through a rename, so when that fails the old file
    // is untouched.
    EXPECT_EQ(folder.Read("data.qz"), "previous");
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("Could not save data.qz"), std::string::npos);
}

// A file size limit stands in for a full disk: a write that passes it fails partway through. The
// save must then leave neither a shortened file nor a temporary behind.
TEST_F(StorageSystemTest, FullDiskKeepsTheOldSaveAndLogsTheError) {
    const std::string previous = R"({"Coins":"{\"defaultValue\":0,\"val\":1}"})";
    folder.Write("data.qz", previous);
    std::vector<Variable*> many;
    // An entry takes more than 40 bytes, so 300 of them need over 12000 and go well past the limit
    // of 1024 set below.
    for (int i = 0; i < 300; ++i) {
        many.push_back(&t.world.CreateAsset<IntVariable>("Counter" + std::to_string(i)));
    }
    List(many);
    t.world.LoadAssets();
    // The limit applies to a whole process and, once the hard value is lowered, cannot normally be
    // raised again. The child takes it on so that the test process keeps its own limits.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ would kill the child at the limit. When it is ignored, the write
        // returns an error that the save can handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        save->Invoke();
        const bool logged =
            t.Errors().size() == 1 && t.Errors()[0].find("Could not save") != std::string::npos;
        // The child reports through its exit code, since its log and any failed expectation exist
        // only in its own memory. _exit skips destructors, so the child does not tear down the
        // fixture that the parent still uses.
        _exit(logged ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Being killed by a signal is told apart from a normal exit first, because the exit code means
    // something only after the latter.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the error was not logged";
    EXPECT_EQ(folder.Read("data.qz"), previous);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.qz"}));
}

}  // namespace
