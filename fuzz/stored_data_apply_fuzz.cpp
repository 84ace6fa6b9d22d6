// Feeds arbitrary bytes to the save data's Apply, as a damaged or hand-edited save file would:
// it must never crash, hang or leak, whatever the text. A broken \u escape is an expected
// outcome (the storage system treats it as a file without data).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/ReactiveVariables/Variables.h"
#include "engine/World.h"
#include "game/Upgrades/IntUpgradeSystem.h"
#include "storage/Json/JsonCodec.h"
#include "storage/StoredGameData.h"

namespace {

using namespace Trelk::Systems::Core::ReactiveVariables;
using Trelk::Systems::Storage::JsonFormatError;
using Trelk::Systems::Storage::StoredGameData;
using trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem;

class DiscardSink final : public engine::LogSink {
public:
    void Write(engine::LogSeverity, std::string_view) override {}
};

// One variable of each stored kind, named as short keys so the fuzzer finds them quickly.
struct Game {
    Game() {
        world.GetLog().SetSink(&sink);
        data._dataVariables = {
            &world.CreateAsset<IntVariable>("i"),      &world.CreateAsset<FloatVariable>("f"),
            &world.CreateAsset<BoolVariable>("b"),     &world.CreateAsset<StringVariable>("s"),
            &world.CreateAsset<Vector2Variable>("v2"), &world.CreateAsset<Vector3Variable>("v3"),
            &world.CreateAsset<IntUpgradeSystem>("u")};
        world.LoadAssets();
    }
    DiscardSink sink;
    engine::World world;
    StoredGameData data;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Game game;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        game.data.Apply(text);
    } catch (const JsonFormatError&) {
    }
    // What was applied must save again.
    game.data.Serialize();
    return 0;
}
