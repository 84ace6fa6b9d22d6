// End-to-end cost of the save file: Save and Load of 1,000 variables (the outer file and each
// variable's own JSON form), with the atomic replace timed with and without its flushes to the
// device, so the two costs can be told apart.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/World.h"
#include "game/Upgrades/IntUpgradeSystem.h"
#include "storage/Files/FileSteps.h"
#include "storage/StorageSystem.h"

namespace {

using Trelk::Systems::Core::ReactiveVariables::FloatVariable;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using Trelk::Systems::Core::ReactiveVariables::Vector2Variable;
using Trelk::Systems::Storage::PosixFileSteps;
using Trelk::Systems::Storage::StorageSystem;
using trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem;

constexpr int kVariables = 1000;

// Drops every message, so what the World logs while a benchmark runs costs no output.
class DiscardSink final : public engine::LogSink {
public:
    void Write(engine::LogSeverity, std::string_view) override {}
};

// The real file calls without the two flushes to the device.
class NoFlushSteps final : public PosixFileSteps {
public:
    // Returns 0, as fsync does on success, without touching the device; every other file step is
    // inherited unchanged.
    int Sync(int) override { return 0; }
    int SyncFolder(int) override { return 0; }
};

// A World holding a storage system over a mix of 1,000 variables, saving into a fresh folder.
struct SaveFixture {
    SaveFixture() {
        // mkdtemp overwrites the six X characters in place, so the template has to be a writable
        // string; the path copies the result before that string goes away.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trelk-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        world.GetLog().SetSink(&sink);
        world.SetPersistentDataPath(folder);
        storage = &world.CreateAsset<StorageSystem>("StorageSystem");
        for (int i = 0; i < kVariables; ++i) {
            const std::string name = "Variable_" + std::to_string(i);
            // The remainder deals the kinds out evenly, 250 of each: i = 5 gives a FloatVariable
            // holding 1.85, and i = 7 an IntUpgradeSystem at level index 0 (7 % 7).
            switch (i % 4) {
                case 0: {
                    auto& v = world.CreateAsset<IntVariable>(name);
                    v.SetValueWithoutNotify(i * 37);
                    storage->_gameData._dataVariables.emplace_back(&v);
                    break;
                }
                case 1: {
                    auto& v = world.CreateAsset<FloatVariable>(name);
                    v.SetValueWithoutNotify(static_cast<float>(i) * 0.37f);
                    storage->_gameData._dataVariables.emplace_back(&v);
                    break;
                }
                case 2: {
                    auto& v = world.CreateAsset<Vector2Variable>(name);
                    v.SetValueWithoutNotify({static_cast<float>(i) * 0.5f, -1.25f});
                    storage->_gameData._dataVariables.emplace_back(&v);
                    break;
                }
                default: {
                    auto& v = world.CreateAsset<IntUpgradeSystem>(name);
                    v.SetCurrentLevelIndex(i % 7);
                    storage->_gameData._dataVariables.emplace_back(&v);
                    break;
                }
            }
        }
        world.LoadAssets();
        // This untimed save creates the file that is measured on the next line and that
        // BM_Load1000 reads. file_size throws if the file isn't there.
        storage->Save();
        fileBytes = std::filesystem::file_size(folder / storage->fileName);
    }
    // Runs while the members are still alive. The error_code overload reports a failed removal
    // through its argument, so the destructor doesn't throw.
    ~SaveFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Declared before the World, which is given its address, so it is destroyed after the World.
    DiscardSink sink;
    engine::World world;
    std::filesystem::path folder;
    StorageSystem* storage = nullptr;
    std::uintmax_t fileBytes = 0;
};

void BM_Save1000_WithFlushes(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count;
    // each call builds a new fixture in its own folder, outside the timed loop.
    SaveFixture f;
    for (auto _ : state) f.storage->Save();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.fileBytes));
}

void BM_Save1000_WithoutFlushes(benchmark::State& state) {
    SaveFixture f;
    NoFlushSteps steps;
    // Swapped in after the fixture's own save, so only the saves in the loop go without flushes.
    f.storage->StorageUtility().SetFileSteps(steps);
    for (auto _ : state) f.storage->Save();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.fileBytes));
}

void BM_Serialize1000(benchmark::State& state) {
    // Times the conversion to text alone; using the file's size for the rate keeps it comparable
    // with the saves.
    SaveFixture f;
    for (auto _ : state) benchmark::DoNotOptimize(f.storage->_gameData.Serialize());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.fileBytes));
}

void BM_Load1000(benchmark::State& state) {
    SaveFixture f;
    // Reads the same file each time, into variables that already hold the saved values.
    for (auto _ : state) f.storage->Load();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.fileBytes));
}

}  // namespace

// Benchmarks run in the order registered, so the first three rows build up: text only, then file
// work, then flushes.
BENCHMARK(BM_Serialize1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save1000_WithoutFlushes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save1000_WithFlushes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load1000)->Unit(benchmark::kMicrosecond);
