/*
 * Turns posted callbacks into routines, queues them under a lock and hands them to the scheduler
 * in posting order at the next update.
 */
#include "core/Utility/Dispatcher.h"

namespace Trelk::Systems::Utility {

void Dispatcher::RunOnMain(std::function<void()> action) {
    Dispatcher* live = Instance();
    if (live == nullptr) {
        LogHelper::LogError("No Dispatcher in the scene; a main-thread callback was dropped", "",
                            0);
        return;
    }
    live->Enqueue(WrapAction(std::move(action)));
}

std::size_t Dispatcher::PendingCount() {
    std::lock_guard lock(actionQueueLock);
    return actionQueue.size();
}

void Dispatcher::Enqueue(engine::Routine routine) {
    std::lock_guard lock(actionQueueLock);
    actionQueue.push_back(std::move(routine));
}

// The routine's own parameter keeps the callback alive until the drain starts it; an empty
// callback does nothing.
engine::Routine Dispatcher::WrapAction(std::function<void()> action) {
    if (action) action();
    co_await engine::NextStep{};
}

void Dispatcher::Update() {
    std::lock_guard lock(actionQueueLock);
    while (!actionQueue.empty()) {
        // Taken off the queue before it runs, so a callback that posts again appends behind the
        // remaining entries and cannot disturb the one being started.
        engine::Routine entry = std::move(actionQueue.front());
        actionQueue.pop_front();
        // An empty entry is dropped by Run. The routine is bound to this object, so it ends
        // with the dispatcher.
        GetWorld().GetScheduler().Run(std::move(entry), engine::Segment::PerFrame,
                                      engine::RefBase(&GetSceneObject()));
    }
}

}  // namespace Trelk::Systems::Utility
