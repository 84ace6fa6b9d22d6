#include "app/DataFolder.h"
#include "app/GameContent.h"
#include "engine/World.h"

int main() {
    engine::StderrLogSink sink;  // outlives the World, which may still log while it ends
    engine::World world;
    world.GetLog().SetSink(&sink);
    world.SetPersistentDataPath(app::PrivateDataFolder());
    app::BuildGame(world);
    world.Run();
    return 0;
}
