#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

/// Carries the playing sources from the main thread to the audio device's thread, and renders
/// them there. The front end's device callback only calls Render.
///
/// What crosses threads, and how:
///  - Once a frame the main thread publishes a snapshot: one AudioVoice per playing source.
///    Nothing else of the World is ever read by the audio thread.
///  - Publish and the start of Render exchange buffers under one mutex; each holds it only for
///    a swap (and Render for a merge of positions, linear in the number of voices), never for
///    a mix, so neither thread waits long for the other.
///  - The audio thread keeps each voice's position from one render to the next and matches a
///    new snapshot's voices to its own by play id: a voice it already plays keeps its position
///    (and finished flag) and takes the new gain, pitch and loop flag; a new id starts at the
///    position the main thread gave it; a voice missing from the snapshot falls silent. So the
///    sound follows the device's clock with no jump at frame boundaries, while the main thread
///    decides when each sound starts and stops.
///  - Clip data is shared and immutable. The audio thread only swaps buffers and copies
///    positions: it never allocates, frees or drops the last reference to any clip data (the
///    buffers it gives back are cleared by the main thread, on its next Publish).
/// Publish is called from one thread (the main thread), Render from one other thread at a time;
/// the stream must outlive the device that renders from it.
class AudioStream {
public:
    AudioStream() = default;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Main thread: makes `voices` (sorted here by play id) the newest snapshot, and hands back
    /// in `voices` an older buffer, emptied, to fill next time.
    void Publish(std::vector<AudioVoice>& voices);

    /// Audio thread: renders the newest snapshot into `out` as MixAudio does (interleaved,
    /// `channels` 1 or 2, `outputRate` frames per second), overwriting it. Allocates nothing.
    void Render(std::span<float> out, int channels, int outputRate);

private:
    // Takes the newest snapshot, if one came since the last render, into rendering_.
    void TakeSnapshot();

    std::mutex mutex_;
    // Guarded by mutex_: the newest snapshot and whether the audio thread has taken it.
    std::vector<AudioVoice> pending_;
    bool pendingIsNew_ = false;
    // Audio thread only: the voices being rendered, sorted by play id.
    std::vector<AudioVoice> rendering_;
};

}  // namespace engine
