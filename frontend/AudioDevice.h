#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {
class AudioStream;
class World;
}  // namespace engine

namespace frontend {

/// The sound card, playing the engine's mix: an SDL audio device opened at 48 kHz in stereo
/// with float samples, whose callback (on SDL's audio thread) renders the engine's AudioStream,
/// the only thing it touches (see engine/audio/AudioStream.h for what crosses threads). SDL
/// converts to whatever the card takes. The device plays from the moment it opens until it is
/// destroyed; destroying it closes the device, after which the callback never runs again, so
/// it must go before the stream (and so the World) does.
class AudioDevice {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    /// Frames per callback: about 11 ms at 48 kHz.
    static constexpr int kBufferFrames = 512;

    /// Opens the default output device rendering `stream`, or returns nullptr with `error` set
    /// (no sound card, no audio driver).
    static std::unique_ptr<AudioDevice> Open(engine::AudioStream& stream, std::string& error);
    /// Opens the device for the World's audio playback (engine::AudioPlayback::Stream); when
    /// that fails, writes one warning to the World's log (the game then runs silent) and
    /// returns nullptr.
    static std::unique_ptr<AudioDevice> OpenFor(engine::World& world);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The format SDL opened with.
    int SampleRate() const { return spec_.freq; }
    int Channels() const { return spec_.channels; }
    SDL_AudioFormat Format() const { return spec_.format; }

    /// The device's callback: renders the AudioStream that `stream` points to into `bytes`
    /// bytes of interleaved float samples at kSampleRate in kChannels channels. Called by SDL
    /// on its audio thread, one call at a time.
    static void Render(void* stream, Uint8* out, int bytes);

private:
    AudioDevice(SDL_AudioDeviceID device, const SDL_AudioSpec& spec)
        : device_(device), spec_(spec) {}

    SDL_AudioDeviceID device_;
    SDL_AudioSpec spec_;
};

}  // namespace frontend
