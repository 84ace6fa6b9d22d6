#include "engine/audio/AudioStream.h"

#include <algorithm>

#include "engine/audio/AudioMix.h"

namespace engine {

void AudioStream::Publish(std::vector<AudioVoice>& voices) {
    std::sort(voices.begin(), voices.end(),
              [](const AudioVoice& a, const AudioVoice& b) { return a.playId < b.playId; });
    {
        std::lock_guard lock(mutex_);
        pending_.swap(voices);
        pendingIsNew_ = true;
    }
    // The buffer handed back may hold the last references to clip data; they are dropped
    // here, on the main thread, outside the lock.
    voices.clear();
}

void AudioStream::TakeSnapshot() {
    std::lock_guard lock(mutex_);
    if (!pendingIsNew_) return;
    // Both lists are sorted by play id: one pass carries the positions over.
    std::size_t j = 0;
    for (AudioVoice& voice : pending_) {
        while (j < rendering_.size() && rendering_[j].playId < voice.playId) ++j;
        if (j < rendering_.size() && rendering_[j].playId == voice.playId) {
            voice.position = rendering_[j].position;
            voice.finished = rendering_[j].finished;
        }
    }
    rendering_.swap(pending_);
    pendingIsNew_ = false;
}

void AudioStream::Render(std::span<float> out, int channels, int outputRate) {
    TakeSnapshot();
    MixAudio(rendering_, out, channels, outputRate);
}

}  // namespace engine
