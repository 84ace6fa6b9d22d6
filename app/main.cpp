#include "app/DataFolder.h"
#include "app/GameContent.h"
#include "engine/World.h"

int main() {
    engine::World world;
    engine::StderrLogSink sink;
    world.GetLog().SetSink(&sink);
    world.SetPersistentDataPath(app::PrivateDataFolder());
    app::BuildGame(world);
    world.Run();
    return 0;
}
