#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "game/Audio/Sounds.h"

namespace Kolvex::Systems::Audio {
class AudioSystem;
}

namespace Trelk::Systems::Audio {

/// A sound set: named sounds that its audio system plays, routed to one mixer channel, with
/// either one persistent source per clip or a temporary source per play (see AudioSystem).
/// No code of the game calls Play or Stop: scenes bind them to controls and events.
class AudioData : public engine::Asset {
public:
    /// The system that plays this set.
    engine::Ref<Kolvex::Systems::Audio::AudioSystem> audioSystem;
    /// The set's sounds, addressed by index.
    std::vector<Sounds> sounds;
    /// Name (or path) of the mixer group for this set's sources; empty keeps the template's.
    std::string mixerChannel;
    /// One persistent source per clip (true) or a temporary source per play (false).
    bool useDifferentAudioSource = false;
    /// The set's sources loop.
    bool isLoop = false;

    /// Plays the first sound.
    void Play();
    /// Plays the sound found by `key`; an unknown key logs an error and plays the first sound.
    void Play(const std::string& key);
    /// Stops the first sound.
    void Stop();
    /// Stops the sound found by `key` (as Play(key)); on a set with temporary sources it first
    /// logs an error, then stops all the same.
    void Stop(const std::string& key);

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    int32_t IndexOfKey(const std::string& key) const;
    // The audio system, or nullptr after logging the set-up error.
    Kolvex::Systems::Audio::AudioSystem* System() const;
};

}  // namespace Trelk::Systems::Audio
