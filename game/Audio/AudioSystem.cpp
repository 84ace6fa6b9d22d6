/*
 * Maps each audio clip to at most one live source and creates, reuses or destroys sources as
 * sounds are played and stopped. Play starts a routine that picks the sound's next clip and then
 * either restarts the clip's lasting source or makes a temporary one and waits to remove it. The
 * routine, Stop, StopAll and Initialize all change the same map, so a resumed routine must check
 * what the map holds before touching it. Destruction is deferred, which is why found sources are
 * tested with IsLive and not just for null.
 */
#include "game/Audio/AudioSystem.h"

#include <string>

#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "game/Audio/AudioData.h"

namespace Kolvex::Systems::Audio {

using Trelk::Systems::Audio::AudioData;
using Trelk::Systems::Audio::ClipData;
using Trelk::Systems::Audio::Sounds;

namespace {

void LogNoClips(const AudioData& audioData, const Sounds& sound) {
    LogHelper::LogError(
        "The sound " + sound.langKey + " of AudioData " + audioData.Name() + " has no clips", "",
        0);
}

// Tests both ways a source can be gone: the reference no longer resolves, or its object is
// condemned but still exists until the frame ends.
bool IsLive(const engine::AudioSource* source) {
    return source != nullptr && !source->GetSceneObject().IsBeingDestroyed();
}

}  // namespace

void AudioSystem::Initialize() {
    TrelkSystem::Initialize();
    audioSources.clear();
    // On a repeated Initialize the old parent takes its child sources with it; the map was cleared
    // first, so no entry refers to them.
    if (engine::Transform* parent = _audioSourcesParent.Get()) {
        GetWorld().Destroy(parent->GetSceneObject());
    }
    _audioSourcesParent = &GetWorld().CreateSceneObject("AudioSourcesParent").GetTransform();
    ActionExtensions::SafeInvoke(onSystemInitialized);
}

void AudioSystem::Play(AudioData& audioData, int32_t element) {
    GetWorld().GetScheduler().Run(PlayRoutine(this, &audioData, element));
}

// Static and given references by value, because the routine can outlive both the system and the
// set: the references are kept in the coroutine's frame and can be checked again after the wait,
// where a raw this could dangle.
engine::Routine AudioSystem::PlayRoutine(engine::Ref<AudioSystem> self, engine::Ref<AudioData> data,
                                         int32_t element) {
    AudioSystem* system = self.Get();
    AudioData* audioData = data.Get();
    if (system == nullptr || audioData == nullptr) co_return;
    Sounds* sound = SoundAt(*audioData, element);
    if (sound == nullptr) co_return;
    // Advances the turn before any later check. With clips A and B, a play that picks A and is
    // then refused still leaves B as the next pick.
    const ClipData* clipData = sound->GetNextClip();
    if (clipData == nullptr) {
        LogNoClips(*audioData, *sound);
        co_return;
    }
    engine::AudioClip* clip = clipData->clip.Get();
    if (clip == nullptr) {
        LogHelper::LogError("A clip of the sound " + sound->langKey + " of AudioData " +
                                audioData->Name() + " has no audio clip",
                            "", 0);
        co_return;
    }
    engine::Random& random = system->GetWorld().GetRandom();

    if (audioData->useDifferentAudioSource) {
        engine::AudioSource* source = system->LiveSource(*clip);
        if (source == nullptr) {
            source = system->CreateSource(*clip);
            if (source == nullptr) co_return;
            source->SetLoop(audioData->isLoop);
            if (!system->SetMixerGroup(*source, audioData->mixerChannel)) {
                // The source is not in the map yet, so it has to be destroyed here; nothing else
                // could find it to stop it.
                system->DestroySource(*source);
                co_return;
            }
            // Stored only once routing has succeeded, so the next play finds a fully set up source
            // and skips this block. Loop and mixer group are therefore fixed at creation, while
            // volume and pitch are drawn again at every play.
            system->audioSources[clip->Id()] = source;
        }
        // Two statements: the volume is drawn before the pitch, whatever the compiler's order
        // of evaluating arguments.
        const float volume = clipData->Volume(random);
        const float pitch = clipData->Pitch(random);
        source->SetVolume(volume);
        source->SetPitch(pitch);
        source->Play();
        co_return;
    }

    // A clip that is still sounding is neither restarted nor layered; the play ends silently.
    if (system->LiveSource(*clip) != nullptr) co_return;
    engine::AudioSource* source = system->CreateSource(*clip);
    if (source == nullptr) co_return;
    // Routed before anything is drawn or stored, so a routing error leaves no trace.
    if (!system->SetMixerGroup(*source, audioData->mixerChannel)) {
        system->DestroySource(*source);
        co_return;
    }
    const float volume = clipData->Volume(random);
    const float pitch = clipData->Pitch(random);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(audioData->isLoop);
    // Kept as a reference because the raw pointer may dangle after the wait; it also identifies
    // this play's source when compared with the map entry.
    const engine::Ref<engine::AudioSource> newAudioSource = source;
    const engine::ObjectId clipId = clip->Id();
    system->audioSources[clipId] = newAudioSource;
    source->Play();
    // A looping source has no end to wait for: it stays in the map until Stop, StopAll or
    // Initialize removes it.
    if (audioData->isLoop) co_return;

    // The clip's nominal length, not scaled by the pitch. Nothing read before the wait is
    // trusted after it but the two references and the clip's identity.
    co_await engine::WaitSeconds{clip->Length()};

    if (AudioSystem* after = self.Get()) {
        auto entry = after->audioSources.find(clipId);
        // Only this play's own source: a newer one stored since belongs to another play.
        if (entry != after->audioSources.end() && entry->second == newAudioSource) {
            after->audioSources.erase(entry);
        }
    }
    // Independent of the map check above: the play's own source is removed even if the system is
    // gone or the entry now belongs to another play.
    if (engine::AudioSource* own = newAudioSource.Get()) {
        own->GetWorld().Destroy(own->GetSceneObject());
    }
}

void AudioSystem::Stop(AudioData& audioData, int32_t element) {
    Sounds* sound = SoundAt(audioData, element);
    if (sound == nullptr) return;
    if (sound->clips.empty()) {
        LogNoClips(audioData, *sound);
        return;
    }
    // Goes through all the sound's clips, since earlier plays may have left several of them
    // sounding at once. A clip listed twice is harmless: its entry is already erased the second
    // time.
    for (const ClipData& clipData : sound->clips) {
        const engine::AudioClip* clip = clipData.clip.Get();
        if (clip == nullptr) continue;
        auto entry = audioSources.find(clip->Id());
        if (entry == audioSources.end()) continue;
        // Read before the erase, which invalidates the iterator.
        engine::AudioSource* source = entry->second.Get();
        audioSources.erase(entry);
        if (IsLive(source)) DestroySource(*source);
    }
}

void AudioSystem::StopAll() {
    for (auto& [clip, ref] : audioSources) {
        if (engine::AudioSource* source = ref.Get(); IsLive(source)) DestroySource(*source);
    }
    audioSources = {};
}

engine::AudioSource* AudioSystem::CreateSource(engine::AudioClip& clip) {
    engine::AudioSource* prefab = audioSourcePrefab.Get();
    if (prefab == nullptr) {
        LogHelper::LogError("AudioSystem " + Name() + " has no audio source template", "", 0);
        return nullptr;
    }
    engine::Transform& parent = SourcesParent();
    engine::AudioSource& source = GetWorld().Instantiate(*prefab, &parent);
    source.SetClip(&clip);
    return &source;
}

bool AudioSystem::SetMixerGroup(engine::AudioSource& source, const std::string& channel) {
    // Returns before the mixer is looked at, so a set without a channel plays even when no mixer
    // is assigned.
    if (channel.empty()) return true;
    engine::AudioMixer* mixer = audioMixer.Get();
    if (mixer == nullptr) {
        LogHelper::LogError(
            "AudioSystem " + Name() + " has no audio mixer for the channel " + channel, "", 0);
        return false;
    }
    const auto groups = mixer->FindMatchingGroups(channel);
    if (groups.empty()) {
        LogHelper::LogError(
            "No group of the audio mixer " + mixer->Name() + " matches the channel " + channel, "",
            0);
        return false;
    }
    source.SetOutputAudioMixerGroup(groups.front());
    return true;
}

engine::AudioSource* AudioSystem::LiveSource(const engine::AudioClip& clip) {
    auto entry = audioSources.find(clip.Id());
    if (entry == audioSources.end()) return nullptr;
    engine::AudioSource* source = entry->second.Get();
    if (IsLive(source)) return source;
    // Dropping the dead entry lets the caller store a new source for the clip.
    audioSources.erase(entry);
    return nullptr;
}

engine::Transform& AudioSystem::SourcesParent() {
    engine::Transform* parent = _audioSourcesParent.Get();
    // A condemned parent still resolves until the frame ends, but a source created under it would
    // be destroyed along with it.
    if (parent == nullptr || parent->GetSceneObject().IsBeingDestroyed()) {
        parent = &GetWorld().CreateSceneObject("AudioSourcesParent").GetTransform();
        _audioSourcesParent = parent;
    }
    return *parent;
}

void AudioSystem::DestroySource(engine::AudioSource& source) {
    GetWorld().Destroy(source.GetSceneObject());
}

Sounds* AudioSystem::SoundAt(AudioData& audioData, int32_t element) {
    // The negative test comes first so that the cast only sees valid values. For an empty set even
    // index 0 fails, as 0 >= 0.
    if (element < 0 || static_cast<std::size_t>(element) >= audioData.sounds.size()) {
        LogHelper::LogError(
            "AudioData " + audioData.Name() + " has no sound at index " + std::to_string(element),
            "", 0);
        return nullptr;
    }
    return &audioData.sounds[static_cast<std::size_t>(element)];
}

// Only the two set-up references are visited; the parent and the source map are runtime state that
// Initialize rebuilds.
void AudioSystem::VisitFields(engine::FieldVisitor& visitor) {
    TrelkSystem::VisitFields(visitor);
    visitor.Field("audioSourcePrefab", audioSourcePrefab);
    visitor.Field("audioMixer", audioMixer);
}

}  // namespace Kolvex::Systems::Audio
