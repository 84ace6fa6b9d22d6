#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "core/Utility/Singleton.h"
#include "engine/Routine.h"

namespace Trelk::Systems::Utility {

/// Runs posted callbacks on the main thread during its per-frame update.
///
/// Each posted callback runs in a frame routine of its own, so a callback that throws is
/// reported in the engine's error log and the drain goes on. The drain holds the queue's lock
/// for its whole length; the lock is re-entrant, so a callback may post again (it runs in the
/// same drain), while a post from another thread waits for the drain to finish. Finding the live
/// dispatcher (Instance) is not guarded, so another thread must not post while the scene is
/// being changed.
class Dispatcher : public Singleton<Dispatcher> {
public:
    /// Posts `action` to the live dispatcher (whichever dispatcher this is called on), to run
    /// during its next update after everything posted before. With no live dispatcher the
    /// action is dropped and the set-up error logged.
    void RunOnMain(std::function<void()> action);

    /// Number of entries waiting for the next drain.
    std::size_t PendingCount();

protected:
    void Update() override;

private:
    void Enqueue(engine::Routine routine);
    static engine::Routine WrapAction(std::function<void()> action);

    std::deque<engine::Routine> actionQueue;
    // Stands for the queue's own lock; guards actionQueue.
    std::recursive_mutex actionQueueLock;
};

}  // namespace Trelk::Systems::Utility
