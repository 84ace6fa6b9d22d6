#include "game/AssetMenuEntries.h"

#include "engine/AssetMenu.h"
#include "game/Audio/AudioData.h"
#include "game/Audio/AudioSystem.h"

void RegisterGameAssetTypes(engine::AssetMenu& menu) {
    // Audio
    menu.Register<Kolvex::Systems::Audio::AudioSystem>("Trelk/Systems/Audio/AudioSystem");
    menu.Register<Trelk::Systems::Audio::AudioData>("Trelk/Systems/Audio/AudioData");
}
