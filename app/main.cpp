#include <cstdio>
#include <filesystem>

#include "app/GameContent.h"
#include "engine/World.h"

int main() {
    engine::World world;
    engine::StderrLogSink sink;
    world.GetLog().SetSink(&sink);
    world.SetPersistentDataPath(std::filesystem::current_path());
    app::BuildGame(world);
    world.Run();
    return 0;
}
