#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Asset.h"

namespace engine {

/// The samples of a clip. Never changed once made: a clip given new data gets a new block, so
/// the audio thread can go on reading the old one for as long as a snapshot holds it.
struct AudioClipData {
    /// Interleaved samples, `channels` per frame, nominally in [-1, 1].
    std::vector<float> samples;
    /// 1 (mono) or 2 (stereo: left, then right).
    int channels = 1;
    /// Frames per second; positive.
    int sampleRate = 1;

    /// Frames held: the sample count over the channel count.
    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// A sound asset: mono or stereo float samples at a sample rate. Empty (length 0, never plays)
/// until SetData. Main thread only; the audio thread reads only the shared data block.
class AudioClip : public Asset {
public:
    /// Replaces the samples (interleaved, `channels` per frame). Returns false and changes
    /// nothing unless `channels` is 1 or 2, `sampleRate` is positive and the count is a whole
    /// number of frames. A source playing the clip goes on at its current time.
    bool SetData(std::vector<float> samples, int channels, int sampleRate);

    /// 1 or 2; 1 for an empty clip.
    int Channels() const { return data_ ? data_->channels : 1; }
    /// Frames per second; 0 for an empty clip.
    int Frequency() const { return data_ ? data_->sampleRate : 0; }
    /// Number of frames (samples per channel).
    std::size_t FrameCount() const { return data_ ? data_->FrameCount() : 0; }
    /// Length in seconds at pitch 1: frames / sample rate; 0 for an empty clip.
    double Length() const;

    /// The current sample block, shared with the audio thread's snapshots; nullptr when empty.
    const std::shared_ptr<const AudioClipData>& Data() const { return data_; }

private:
    std::shared_ptr<const AudioClipData> data_;
};

}  // namespace engine
