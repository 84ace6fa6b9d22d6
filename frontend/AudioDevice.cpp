#include "frontend/AudioDevice.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/World.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioStream.h"

namespace frontend {

namespace {

// True when the kernel lists no ALSA sound card (or has no ALSA at all).
bool NoSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    if (!cards) return true;
    const std::string text{std::istreambuf_iterator<char>(cards), std::istreambuf_iterator<char>()};
    return text.find("no soundcards") != std::string::npos;
}

// Leaves ALSA (and sndio, which falls back to it) out of SDL's search on a machine without a
// sound card: the ALSA library prints lines of errors of its own while SDL probes it, before
// the open fails anyway. Sound servers are still tried, since they may play elsewhere. A driver
// the user chose (SDL_AUDIODRIVER) is left alone.
void SkipAlsaWithoutCard() {
    if (std::getenv("SDL_AUDIODRIVER") != nullptr || !NoSoundCard()) return;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(engine::AudioStream& stream, std::string& error) {
    SkipAlsaWithoutCard();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL's audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioDevice::Render;
    wanted.userdata = &stream;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the card's own format behind the callback, so the
    // callback always renders the format asked for.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        error = std::string("cannot open the sound device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);  // devices open paused
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, obtained));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenFor(engine::World& world) {
    std::string error;
    std::unique_ptr<AudioDevice> device =
        Open(world.GetModule<engine::AudioPlayback>().Stream(), error);
    if (device == nullptr) world.GetLog().Warning("no sound: " + error);
    return device;
}

AudioDevice::~AudioDevice() {
    // Returns once a callback under way has finished.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Render(void* stream, Uint8* out, int bytes) {
    const std::span<float> samples(reinterpret_cast<float*>(out),
                                   static_cast<std::size_t>(bytes) / sizeof(float));
    static_cast<engine::AudioStream*>(stream)->Render(samples, kChannels, kSampleRate);
}

}  // namespace frontend
