#include "game/AssetMenuEntries.h"

#include "game/Audio/AudioData.h"
#include "game/Audio/AudioSystem.h"
#include "game/Joystick/Joystick_Event.h"
#include "game/Upgrades/FloatUpgradeSystem.h"
#include "game/Upgrades/IntUpgradeSystem.h"

void RegisterGameAssetTypes(engine::AssetMenu& menu) {
    // Upgrade tracks.
    menu.Register<trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem>(
        "Assets/UpgradeSystem/Int");
    menu.Register<FloatUpgradeSystem>("Assets/UpgradeSystem/Float");

    // Audio.
    menu.Register<Kolvex::Systems::Audio::AudioSystem>("Trelk/Systems/Audio/AudioSystem");
    menu.Register<Trelk::Systems::Audio::AudioData>("Trelk/Systems/Audio/AudioData");

    // The joystick's event asset; filed with the framework's events, under its class name.
    menu.Register<Scripts::Player::Joystick_Event>("Trelk/Events/Joystick_Event");
}
