#include <gtest/gtest.h>

#include <string>

#include "engine/AssetMenu.h"
#include "engine/World.h"
#include "game/AssetMenuEntries.h"
#include "game/Audio/AudioData.h"
#include "game/Audio/AudioSystem.h"

namespace {

// Every asset type of the game layer is made by its menu path, with the path's last segment
// as its default name.
template <class T>
void ExpectEntry(engine::AssetMenu& menu, const std::string& path, const std::string& name) {
    engine::Asset* asset = menu.Create(path);
    ASSERT_NE(asset, nullptr) << path;
    EXPECT_NE(dynamic_cast<T*>(asset), nullptr) << path;
    EXPECT_EQ(asset->Name(), name) << path;
}

TEST(GameAssetMenuEntries, AudioTypesAreUnderTheirPaths) {
    engine::World world;
    auto& menu = world.GetModule<engine::AssetMenu>();
    RegisterGameAssetTypes(menu);
    ExpectEntry<Kolvex::Systems::Audio::AudioSystem>(menu, "Trelk/Systems/Audio/AudioSystem",
                                                     "AudioSystem");
    ExpectEntry<Trelk::Systems::Audio::AudioData>(menu, "Trelk/Systems/Audio/AudioData",
                                                  "AudioData");
}

}  // namespace
