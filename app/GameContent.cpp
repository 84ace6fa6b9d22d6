#include "app/GameContent.h"

#include "core/Events/LifecycleEvents.h"
#include "core/Events/SimpleEvent.h"
#include "core/Events/TypedEvents.h"
#include "core/ReactiveVariables/Variables.h"
#include "core/Systems/SystemsHandler.h"
#include "core/Utility/Dispatcher.h"
#include "storage/StorageSystem.h"

namespace app {

using Trelk::Systems::Core::Events::BoolEvent;
using Trelk::Systems::Core::Events::LifecycleEvents;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::Handler::SystemsHandler;
using Trelk::Systems::Core::Handler::SystemsHandlingSequence;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using Trelk::Systems::Storage::StorageSystem;
using Trelk::Systems::Utility::Dispatcher;

namespace {

// Until the game has screens to show, start-up is the whole program: it ends once every
// system is handled.
class QuitWhenStarted final : public engine::Asset {
public:
    engine::Ref<SimpleEvent> allHandled;

protected:
    void OnEnable() override {
        if (SimpleEvent* e = allHandled.Get()) e->AddListener<&QuitWhenStarted::Quit>(this);
    }
    void OnDisable() override {
        if (SimpleEvent* e = allHandled.Get()) e->RemoveListener<&QuitWhenStarted::Quit>(this);
    }

private:
    // Quits on the next frame rather than inside the raise, so the frame that follows start-up
    // still runs: Start calls, and the dispatcher writing the systems' begin and end lines.
    void Quit() {
        engine::World& world = GetWorld();
        world.GetScheduler().CallDelayed(0.0, [&world] { world.Quit(); });
    }
};

}  // namespace

void BuildGame(engine::World& world) {
    auto& awake = world.CreateAsset<SimpleEvent>("AwakeEvent");
    auto& start = world.CreateAsset<SimpleEvent>("StartEvent");
    auto& pause = world.CreateAsset<SimpleEvent>("PauseEvent");
    auto& resume = world.CreateAsset<SimpleEvent>("ResumeEvent");
    auto& quit = world.CreateAsset<SimpleEvent>("QuitEvent");
    auto& pauseFlag = world.CreateAsset<BoolEvent>("PauseFlagEvent");
    auto& allHandled = world.CreateAsset<SimpleEvent>("AllSystemsHandled");

    // Progress: the level counter and the soft currency, kept in the save file.
    auto& level = world.CreateAsset<IntVariable>("Level");
    auto& coins = world.CreateAsset<IntVariable>("Coins");
    auto& save = world.CreateAsset<SimpleEvent>("SaveEvent");
    auto& storage = world.CreateAsset<StorageSystem>("StorageSystem");
    storage._gameData._dataVariables = {&level, &coins};
    storage.onSaveEvents = {&save};

    auto& sequence = world.CreateAsset<SystemsHandlingSequence>("SystemsHandlingSequence");
    sequence.systemsToHandle.push_back({&storage, {}, false});
    auto& handler = world.CreateAsset<SystemsHandler>("SystemsHandler");
    handler._sequence = &sequence;
    handler._onAllSystemsHandled = &allHandled;
    handler._whenToHandle = &awake;

    auto& quitter = world.CreateAsset<QuitWhenStarted>("QuitWhenStarted");
    quitter.allHandled = &allHandled;
    world.LoadAssets();

    // The dispatcher first, so the begin and end lines posted during the awake raise have a
    // queue to go to.
    world.CreateSceneObject("Dispatcher").AddComponent<Dispatcher>();

    auto& lifecycleObject = world.CreateSceneObject("LifecycleEvents");
    lifecycleObject.SetActive(false);  // fields are set before it wakes
    auto& lifecycle = lifecycleObject.AddComponent<LifecycleEvents>();
    lifecycle._awakeEvent = &awake;
    lifecycle._startEvent = &start;
    lifecycle._pauseEv = &pause;
    lifecycle._resumeEv = &resume;
    lifecycle._quitEvent = &quit;
    lifecycle._pauseEvent = &pauseFlag;
    lifecycleObject.SetActive(true);
}

}  // namespace app
