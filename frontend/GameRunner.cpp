#include "frontend/GameRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/World.h"
#include "frontend/AudioDevice.h"
#include "frontend/EventPump.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"
#include "frontend/WindowTarget.h"

namespace frontend {

namespace {

constexpr double kOffscreenFrame = 1.0 / 60.0;
// The share of the display's usable area the window may take when it opens.
constexpr float kWindowShareOfDisplay = 0.85f;

// SDL's video subsystem for the length of a scope.
class VideoSubsystem {
public:
    VideoSubsystem() : ready_(Init()) {}
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() {
        if (ready_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }
    bool Ready() const { return ready_; }

private:
    static bool Init();
    bool ready_;
};

// Leaves SDL's Wayland driver out of the search when it cannot connect: with no runtime folder
// and no absolute socket path, the Wayland library prints an error line of its own while SDL
// probes it, before SDL falls back to a driver without a display. A driver the user chose
// (SDL_VIDEODRIVER) is left alone.
void SkipUnreachableWayland() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("SDL_VIDEODRIVER") != nullptr || (runtimeFolder != nullptr && *runtimeFolder) ||
        (socket != nullptr && socket[0] == '/')) {
        return;
    }
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// True when SDL found no display and fell back to a driver that shows nothing.
bool NoDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return true;
    const std::string_view name = driver;
    return name == "offscreen" || name == "dummy";
}

bool VideoSubsystem::Init() {
    SkipUnreachableWayland();
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The World's screen shape, scaled down to fit the display's usable area.
void WindowSize(const engine::Screen& screen, int& width, int& height) {
    width = std::max(screen.width, 1);
    height = std::max(screen.height, 1);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w < 1 || usable.h < 1) return;
    const float scale = std::min(
        {1.0f, kWindowShareOfDisplay * static_cast<float>(usable.w) / static_cast<float>(width),
         kWindowShareOfDisplay * static_cast<float>(usable.h) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
}

}  // namespace

int RunOffscreen(engine::World& world, const LaunchOptions& options, std::ostream& errors) {
    const engine::Screen screen = world.GetScreen();
    std::string error;
    std::unique_ptr<SurfaceTarget> target =
        SurfaceTarget::Create(screen.width, screen.height, error);
    if (target == nullptr) {
        errors << "offscreen run: " << error << '\n';
        return 1;
    }
    {
        AttachedTarget attached(world, *target);
        for (int frame = 0; frame < options.frames && !world.QuitRequested(); ++frame) {
            world.Step(kOffscreenFrame);
        }
    }
    if (!options.screenshot.empty() && !target->SavePng(options.screenshot, error)) {
        errors << "offscreen run: " << error << '\n';
        return 1;
    }
    return 0;
}

int RunWindowed(engine::World& world, const LaunchOptions& options, PointerInput* pointers,
                std::ostream& errors) {
    VideoSubsystem video;
    if (!video.Ready()) {
        errors << "cannot start SDL's video: " << SDL_GetError()
               << "; run offscreen instead: --frames N --screenshot FILE.png\n";
        return 1;
    }
    if (NoDisplay()) {
        errors << "no display to open a window on; run offscreen instead: --frames N "
                  "--screenshot FILE.png\n";
        return 1;
    }
    int width = 0;
    int height = 0;
    WindowSize(world.GetScreen(), width, height);
    std::string error;
    std::unique_ptr<WindowTarget> window = WindowTarget::Create("Trelk", width, height, error);
    if (window == nullptr) {
        errors << error << '\n';
        return 1;
    }
    AttachedTarget attached(world, *window);
    EventPump events(world, pointers);
    // Declared after the window, so it closes first; the World outlives both.
    const std::unique_ptr<AudioDevice> sound = AudioDevice::OpenFor(world);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // Frames are counted only when they are limited.
    const int limited = options.frames > 0 ? 1 : 0;
    for (int frame = 0; !world.QuitRequested() && (limited == 0 || frame < options.frames);
         frame += limited) {
        const int fps = world.GetClock().TargetFrameRate();
        if (fps > 0) std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / fps));
        // Input is read just before the frame that delivers it, so it is as fresh as it can be.
        events.Poll();
        if (world.QuitRequested()) break;
        const auto now = Clock::now();
        world.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return 0;
}

}  // namespace frontend
