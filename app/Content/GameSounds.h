#pragma once

#include "engine/World.h"
#include "game/Audio/AudioData.h"
#include "game/Audio/AudioSystem.h"

namespace app {

/// The game's sound: the mixer (Master, with Cars and Interface under it), the template of
/// every audio source, the audio system, and two sound sets whose clips are made in code.
struct GameSounds {
    Kolvex::Systems::Audio::AudioSystem* system = nullptr;
    /// "EngineStart", "Finish", "Crash"; routed to the Cars group.
    Trelk::Systems::Audio::AudioData* cars = nullptr;
    /// "Button", "LevelComplete"; routed to the Interface group.
    Trelk::Systems::Audio::AudioData* interface = nullptr;
};

/// Makes the assets and the source template of GameSounds in `world` (not loaded yet).
GameSounds BuildGameSounds(engine::World& world);

}  // namespace app
