#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/Systems/TrelkSystem.h"
#include "engine/ObjectId.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Trelk::Systems::Audio {
class AudioData;
struct Sounds;
}  // namespace Trelk::Systems::Audio

namespace Kolvex::Systems::Audio {

/// Plays the sounds of sound sets (AudioData) through audio sources copied from one template
/// under one parent scene object, "AudioSourcesParent". A set either keeps one persistent
/// source per clip, made at the clip's first play and restarted by every later one, or makes
/// a temporary source per play that is destroyed once the clip's nominal length has passed
/// (whatever its pitch), the clip not being played again while that source lives.
///
/// Rules the plays keep:
///  - At most one source per clip, across all sets: sets that use the same clip share it.
///  - An entry whose source was destroyed elsewhere, or is being destroyed, counts as absent.
///  - When a temporary source's wait ends, its play removes the clip's entry only if the entry
///    still holds that play's own source, so a newer source of the clip (after a Stop, a new
///    Initialize, or from a persistent set) stays stoppable.
///  - A sound index outside the set, a sound without clips, a clip entry without a clip, a
///    missing source template, a named channel with no mixer or with no matching group: the
///    set-up error is logged through LogHelper and nothing plays (or stops). The turn of the
///    sound's clips still moves on when a clip was picked.
///  - A play before Initialize, or after the parent was destroyed with its scene, makes the
///    parent first, so every source stays under the parent that Initialize clears.
/// Sources are destroyed with the World's deferred Destroy, at the end of the frame; one
/// condemned already counts as gone. Main thread only; the plays run as routines on the
/// World's scheduler.
class AudioSystem : public Trelk::Systems::Core::TrelkSystem {
public:
    /// Template of every source (a component of a template or scene object).
    engine::Ref<engine::AudioSource> audioSourcePrefab;
    /// The mixer whose groups the sources are routed to.
    engine::Ref<engine::AudioMixer> audioMixer;

    /// Forgets every source, destroys the old parent with its sources, makes a new empty
    /// "AudioSourcesParent" and reports ready.
    void Initialize() override;
    /// Plays the sound at `element` of the set, as a routine started at once: its first step
    /// runs inside this call.
    void Play(Trelk::Systems::Audio::AudioData& audioData, int32_t element);
    /// Destroys the live source of every clip of the sound at `element` and forgets them.
    void Stop(Trelk::Systems::Audio::AudioData& audioData, int32_t element);
    /// Destroys every live source and forgets them all.
    void StopAll();

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    struct ClipIdHash {
        std::size_t operator()(engine::ObjectId id) const {
            return std::hash<uint64_t>()((static_cast<uint64_t>(id.generation) << 32) | id.index);
        }
    };

    static engine::Routine PlayRoutine(engine::Ref<AudioSystem> system,
                                       engine::Ref<Trelk::Systems::Audio::AudioData> audioData,
                                       int32_t element);
    engine::AudioSource* CreateSource(engine::AudioClip& clip);
    // Routes to the first group matching `channel`; false after logging the set-up error.
    bool SetMixerGroup(engine::AudioSource& source, const std::string& channel);
    // The clip's source if it lives and is not being destroyed; a dead entry is dropped.
    engine::AudioSource* LiveSource(const engine::AudioClip& clip);
    engine::Transform& SourcesParent();
    void DestroySource(engine::AudioSource& source);
    // The sound at `element`, or nullptr after logging the set-up error.
    static Trelk::Systems::Audio::Sounds* SoundAt(Trelk::Systems::Audio::AudioData& audioData,
                                                  int32_t element);

    engine::Ref<engine::Transform> _audioSourcesParent;
    // The live source of each clip, keyed by the clip's identity.
    std::unordered_map<engine::ObjectId, engine::Ref<engine::AudioSource>, ClipIdHash> audioSources;
};

}  // namespace Kolvex::Systems::Audio
