// Every asset type that content makes by menu path is found under its exact path.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AssetMenuEntries.h"
#include "core/Events/SimpleEvent.h"
#include "core/Systems/SystemsHandler.h"
#include "game/AssetMenuEntries.h"
#include "game/Audio/AudioData.h"
#include "game/Audio/AudioSystem.h"
#include "game/Upgrades/FloatUpgradeSystem.h"
#include "game/Upgrades/IntUpgradeSystem.h"
#include "storage/AssetMenuEntries.h"
#include "storage/LocalStorage/LocalStorageSystem.h"
#include "storage/StorageSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// One row of the table. The path goes to the menu, and the asset that comes back is checked
// against the other two fields. The type check is a stored function, so rows for unrelated asset
// classes fit in one array.
struct MenuCase {
    const char* path;
    const char* defaultName;
    std::function<bool(engine::Asset*)> isExpectedType;
};

// Builds a type check that accepts T and classes derived from it. dynamic_cast of a null pointer
// gives null, so a null asset answers false instead of crashing.
template <class T>
std::function<bool(engine::Asset*)> Is() {
    return [](engine::Asset* a) { return dynamic_cast<T*>(a) != nullptr; };
}

TEST(AssetMenuEntries, QuotedPathsMakeTheirTypes) {
    testing_support::TestWorld t;
    auto& menu = t.world.GetModule<engine::AssetMenu>();
    // The three registrations fill the same menu before the first lookup, so a path that one
    // module registers has to stay reachable beside those of the others.
    RegisterCoreAssetTypes(menu);
    RegisterStorageAssetTypes(menu);
    RegisterGameAssetTypes(menu);

    const MenuCase cases[] = {
        {"Trelk/Storage system", "StorageSystem", Is<Trelk::Systems::Storage::StorageSystem>()},
        {"Trelk/Systems/LocalStorage/LocalStorageSystem", "LocalStorageSystem",
         Is<Trelk::Systems::LocalStorage::LocalStorageSystem>()},
        {"Assets/UpgradeSystem/Int", "Int",
         Is<trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem>()},
        {"Assets/UpgradeSystem/Float", "Float", Is<FloatUpgradeSystem>()},
        {"Trelk/Events/SimpleEvent", "SimpleEvent",
         Is<Trelk::Systems::Core::Events::SimpleEvent>()},
        {"Trelk/Systems/Core/SystemsHandler", "SystemsHandler",
         Is<Trelk::Systems::Core::Handler::SystemsHandler>()},
        {"Trelk/Systems/Audio/AudioSystem", "AudioSystem",
         Is<Kolvex::Systems::Audio::AudioSystem>()},
        {"Trelk/Systems/Audio/AudioData", "AudioData", Is<Trelk::Systems::Audio::AudioData>()},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.path);
        engine::Asset* asset = menu.Create(c.path);
        // This has to be an ASSERT because the next line dereferences the asset. The trace above
        // adds the path to the failure message.
        ASSERT_TRUE(c.isExpectedType(asset));
        EXPECT_EQ(asset->Name(), c.defaultName);
    }
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
