#pragma once

#include <span>

#include "engine/audio/AudioVoice.h"

namespace engine {

/// Renders `voices` into `out`, an interleaved buffer of `channels` (1 or 2) samples per frame
/// at `outputRate` frames per second, overwriting it. Each voice is resampled for its pitch and
/// its clip's rate (linear interpolation), scaled by its gain and summed; the sum is clipped to
/// [-1, 1]. A mono clip feeds both output channels; a stereo clip feeds a mono output with the
/// mean of its two channels. Every voice's position moves on by the frames rendered; a
/// non-looping voice that passes its clip's end is marked finished, as is one whose clip is
/// empty or longer than 2^31 frames. Any other channel count or a rate below 1 gives silence.
/// Allocates nothing, takes no lock, touches nothing but its arguments: safe on the audio
/// device's thread.
void MixAudio(std::span<AudioVoice> voices, std::span<float> out, int channels, int outputRate);

}  // namespace engine
