/*
 * Makes the game's sound assets and returns pointers to the ones others need. The mixer groups
 * come first, then the source template and the audio system that uses them, then two sets of
 * sounds played through that system. Clip and Sound turn synthesized samples into an asset and an
 * entry with a key; components later play an entry by that key.
 */
#include "app/Content/GameSounds.h"

#include <string>
#include <utility>
#include <vector>

#include "app/Sounds/SynthesizedClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace app {

namespace {

// Used both to synthesize the samples and to describe them to the clip. If the two differed,
// sounds would play at the wrong speed and pitch.
constexpr int kSampleRate = 44100;

// Wraps samples in a clip asset with one channel, so each float is one frame. The vector is moved,
// not copied.
engine::AudioClip& Clip(engine::World& world, const std::string& name, std::vector<float> samples) {
    auto& clip = world.CreateAsset<engine::AudioClip>(name);
    clip.SetData(std::move(samples), 1, kSampleRate);
    return clip;
}

// Makes an entry with a single clip. The default pitch range of 1 to 1 leaves the pitch unchanged,
// as for "Finish" and "Button".
Trelk::Systems::Audio::Sounds Sound(std::string key, engine::AudioClip& clip,
                                    engine::Vector2 pitchRange = {1.0f, 1.0f}) {
    Trelk::Systems::Audio::Sounds sound;
    sound.langKey = std::move(key);
    Trelk::Systems::Audio::ClipData data;
    data.clip = &clip;
    data.volumeRange = {0.9f, 1.0f};
    data.pitchRange = pitchRange;
    sound.clips.push_back(data);
    return sound;
}

}  // namespace

GameSounds BuildGameSounds(engine::World& world) {
    auto& mixer = world.CreateAsset<engine::AudioMixer>("Mixer");
    engine::AudioMixerGroup& master = mixer.CreateGroup("Master");
    // Both groups hang under Master, so its volume also affects them.
    mixer.CreateGroup("Cars", &master).SetVolume(0.8f);
    mixer.CreateGroup("Interface", &master).SetVolume(0.7f);

    engine::SceneObject& sourceTemplate = world.CreateTemplate("AudioSource");
    sourceTemplate.AddComponent<engine::AudioSource>().SetOutputAudioMixerGroup(&master);

    GameSounds sounds;
    sounds.system = &world.CreateAsset<Kolvex::Systems::Audio::AudioSystem>("AudioSystem");
    sounds.system->audioSourcePrefab = sourceTemplate.GetComponent<engine::AudioSource>();
    sounds.system->audioMixer = &mixer;

    sounds.cars = &world.CreateAsset<Trelk::Systems::Audio::AudioData>("CarSounds");
    sounds.cars->audioSystem = sounds.system;
    // Matched by text, so it must be spelled exactly like the mixer group above.
    sounds.cars->mixerChannel = "Cars";
    // A little pitch spread, so several cars starting one after another do not sound alike.
    sounds.cars->sounds = {
        Sound("EngineStart", Clip(world, "EngineStart", SynthesizedClips::EngineStart(kSampleRate)),
              {0.9f, 1.1f}),
        Sound("Finish", Clip(world, "Finish", SynthesizedClips::Finish(kSampleRate))),
        Sound("Crash", Clip(world, "Crash", SynthesizedClips::Crash(kSampleRate)), {0.9f, 1.05f})};

    sounds.interface = &world.CreateAsset<Trelk::Systems::Audio::AudioData>("InterfaceSounds");
    sounds.interface->audioSystem = sounds.system;
    sounds.interface->mixerChannel = "Interface";
    sounds.interface->sounds = {
        Sound("Button", Clip(world, "Button", SynthesizedClips::Button(kSampleRate))),
        Sound("LevelComplete",
              Clip(world, "LevelComplete", SynthesizedClips::LevelComplete(kSampleRate)))};
    return sounds;
}

}  // namespace app
