#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/WorldModule.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioSource;

/// The playback of every audio source of one World: which sources play and how far each has
/// got. Made on the first AudioSource::Play (or by the front end, to reach Stream()).
///
/// Time and the frame:
///  - Playback follows the clock's unscaled time, since the device plays in real time whatever
///    the time scale. A source's time runs at its pitch, so a clip of length L at pitch p
///    lasts L / p seconds.
///  - At the Input phase, first in the frame, every playing source advances by the time since
///    its previous advance (or since Play); a non-looping source whose time reaches its clip's
///    length stops there, a looping one wraps. Everything later in the frame (updates,
///    routines) therefore sees each source as of the frame's time, and a source played during
///    a frame first advances at the start of the next one.
///  - At the Present phase, last in the frame (after deferred destroys), the sources still
///    playing are published to Stream() as one snapshot. The audio thread reads nothing else;
///    AudioStream gives the rules for what crosses threads.
/// Headless runs and tests do the same with no device: sources start and end exactly on the
/// stepped clock.
class AudioPlayback final : public WorldModule {
public:
    explicit AudioPlayback(World& world);

    void OnFramePhase(FramePhase phase) override;

    /// The stream the front end's audio device renders from (Render, on the device's thread).
    /// It lives as long as the World: close the device first.
    AudioStream& Stream() { return stream_; }

    /// Number of sources playing now.
    std::size_t PlayingCount() const;

private:
    friend class AudioSource;
    struct Entry {
        Ref<AudioSource> source;
        uint64_t playId;
    };

    // Called by AudioSource::Play once it has checked the source can play.
    void Start(AudioSource& source);
    void Advance();
    void PublishSnapshot();
    // The source of an entry that still stands for a playing source, else nullptr.
    static AudioSource* Playing(const Entry& entry);

    // In order of Play, so play ids increase along the list; restarted or stopped sources
    // leave stale entries, dropped at the next advance.
    std::vector<Entry> entries_;
    std::vector<AudioVoice> snapshot_;  // reused from frame to frame
    AudioStream stream_;
    uint64_t nextPlayId_ = 1;
};

}  // namespace engine
