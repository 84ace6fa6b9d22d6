/*
 * Turns a play or stop request, with or without a key, into a sound index and hands it to the
 * audio system together with this set. The set itself only holds data; which sources exist is
 * decided by the system.
 */
#include "game/Audio/AudioData.h"

#include "core/Logging/LogHelper.h"
#include "game/Audio/AudioSystem.h"

namespace Trelk::Systems::Audio {

using Kolvex::Systems::Audio::AudioSystem;

void AudioData::Play() {
    if (AudioSystem* system = System()) system->Play(*this, 0);
}

void AudioData::Play(const std::string& key) {
    const int32_t element = IndexOfKey(key);
    if (AudioSystem* system = System()) system->Play(*this, element);
}

void AudioData::Stop() {
    if (AudioSystem* system = System()) system->Stop(*this, 0);
}

void AudioData::Stop(const std::string& key) {
    // Only reports; the stop below goes ahead either way.
    if (!useDifferentAudioSource) {
        LogHelper::LogError(
            "You are trying to stop a sound that does not using a different audio source every "
            "time",
            "", 0);
    }
    const int32_t element = IndexOfKey(key);
    if (AudioSystem* system = System()) system->Stop(*this, element);
}

int32_t AudioData::IndexOfKey(const std::string& key) const {
    // The first match wins, so a later sound with a duplicate key cannot be reached by key.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i].langKey == key) return static_cast<int32_t>(i);
    }
    LogHelper::LogError("The sound with lang key " + key + " does not exist", "", 0);
    // Index 0 is returned even for an empty set; the system's own range check then logs a second
    // error and nothing plays.
    return 0;
}

AudioSystem* AudioData::System() const {
    AudioSystem* system = audioSystem.Get();
    if (system == nullptr)
        LogHelper::LogError("AudioData " + Name() + " has no audio system", "", 0);
    return system;
}

void AudioData::VisitFields(engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    visitor.Field("audioSystem", audioSystem);
    visitor.Field("sounds", sounds);
    visitor.Field("mixerChannel", mixerChannel);
    visitor.Field("useDifferentAudioSource", useDifferentAudioSource);
    visitor.Field("isLoop", isLoop);
}

}  // namespace Trelk::Systems::Audio
