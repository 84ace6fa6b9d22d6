/*
 * Parses the command line, builds the game into a World, then hands that World to the offscreen or
 * the windowed runner, whose result becomes the exit code. Arguments that fail to parse end the
 * program with code 2 before any World exists.
 */
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/DataFolder.h"
#include "app/GameContent.h"
#include "engine/World.h"
#include "frontend/GameRunner.h"
#include "frontend/LaunchOptions.h"
#include "frontend/PointerRouting.h"

int main(int argc, char** argv) {
    // Skips the program name; with argc 0 the range is simply empty.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    frontend::LaunchOptions options;
    std::string error;
    if (!frontend::ParseLaunchOptions(arguments, options, error)) {
        std::cerr << error << '\n' << frontend::LaunchOptions::kUsage << '\n';
        return 2;
    }
    engine::StderrLogSink sink;  // outlives the World, which may still log while it ends
    engine::World world;
    world.GetLog().SetSink(&sink);
    world.SetPersistentDataPath(app::PrivateDataFolder());
    if (options.width > 0) world.SetScreenSize(options.width, options.height);
    app::BuildGame(world);
    if (options.Offscreen()) return frontend::RunOffscreen(world, options, std::cerr);
    // Declared after the World it is given, so it is destroyed first.
    frontend::PointerRouting pointers(world);
    return frontend::RunWindowed(world, options, &pointers, std::cerr);
}
