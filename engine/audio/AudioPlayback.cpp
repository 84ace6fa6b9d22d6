/*
 * Steps every playing source's time at the Input phase and copies the sources still playing into a
 * snapshot for the audio thread at Present. Both passes, and the count, go through Playing, which
 * ignores an entry once its source has stopped, restarted or gone. Stopping therefore never has to
 * touch the list; Advance compacts it later.
 */
#include "engine/audio/AudioPlayback.h"

#include <cmath>

#include "engine/World.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioPlayback::AudioPlayback(World& world) : WorldModule(world) {}

void AudioPlayback::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        Advance();
    } else if (phase == FramePhase::Present) {
        PublishSnapshot();
    }
}

// Appends without searching for an earlier entry of the same source. If play 5 is restarted as
// play 6, the entry holding 5 no longer matches, so the source still counts once.
void AudioPlayback::Start(AudioSource& source) {
    source.playing_ = true;
    source.time_ = 0.0;
    source.lastAdvance_ = GetWorld().GetClock().UnscaledTime();
    source.playId_ = nextPlayId_++;
    entries_.push_back({&source, source.playId_});
}

AudioSource* AudioPlayback::Playing(const Entry& entry) {
    AudioSource* source = entry.source.Get();
    if (source == nullptr || !source->playing_ || source->playId_ != entry.playId) return nullptr;
    return source;
}

std::size_t AudioPlayback::PlayingCount() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        if (Playing(entry) != nullptr) ++count;
    }
    return count;
}

void AudioPlayback::Advance() {
    const double now = GetWorld().GetClock().UnscaledTime();
    std::size_t kept = 0;
    for (const Entry& entry : entries_) {
        AudioSource* source = Playing(entry);
        if (source == nullptr) continue;
        const AudioClip* clip = source->Clip();
        const double length = clip != nullptr ? clip->Length() : 0.0;
        if (length <= 0.0) {  // the clip was destroyed or emptied meanwhile
            source->Stop();
            continue;
        }
        source->time_ += (now - source->lastAdvance_) * source->pitch_;
        // Moves on even at pitch 0, so raising the pitch later does not add the time spent held.
        source->lastAdvance_ = now;
        // The tolerance absorbs the rounding of a clock summed from 1/60 s steps, so a 1 s
        // clip ends after exactly 60 such frames.
        if (source->time_ + kTimeTolerance >= length) {
            if (!source->loop_) {
                source->Stop();
                continue;
            }
            // Takes off whole lengths: at 5 s in a 2 s clip, floor(2.5) = 2 passes go and 1 s
            // remains.
            source->time_ -= length * std::floor((source->time_ + kTimeTolerance) / length);
            // A time the tolerance let through just short of the end becomes slightly negative
            // when a full length is taken off.
            if (source->time_ < 0.0) source->time_ = 0.0;
        }
        // The write index never passes the entry being read, so compacting in place is sound and
        // keeps play order.
        entries_[kept++] = entry;
    }
    entries_.resize(kept);
}

void AudioPlayback::PublishSnapshot() {
    snapshot_.clear();
    for (const Entry& entry : entries_) {
        const AudioSource* source = Playing(entry);
        if (source == nullptr) continue;
        const AudioClip* clip = source->Clip();
        if (clip == nullptr || !clip->Data()) continue;
        AudioVoice voice;
        voice.clip = clip->Data();
        // Seconds to clip frames: 1.5 s at 48000 Hz is frame 72000.
        voice.position = source->time_ * clip->Frequency();
        voice.pitch = source->pitch_;
        voice.gain = source->OutputGain();
        voice.loop = source->loop_;
        voice.playId = source->playId_;
        snapshot_.push_back(std::move(voice));
    }
    stream_.Publish(snapshot_);
}

}  // namespace engine
