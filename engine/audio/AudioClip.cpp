/*
 * Checks and stores a clip's sample block, and derives its length in seconds from that block.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

bool AudioClip::SetData(std::vector<float> samples, int channels, int sampleRate) {
    if (channels != 1 && channels != 2) return false;
    if (sampleRate <= 0) return false;
    // Channels is 1 or 2 by now, so the modulo cannot divide by zero; five stereo samples leave 1
    // and are refused.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) return false;
    auto data = std::make_shared<AudioClipData>();
    data->samples = std::move(samples);
    data->channels = channels;
    data->sampleRate = sampleRate;
    data_ = std::move(data);
    return true;
}

double AudioClip::Length() const {
    if (!data_) return 0.0;
    return static_cast<double>(data_->FrameCount()) / static_cast<double>(data_->sampleRate);
}

}  // namespace engine
