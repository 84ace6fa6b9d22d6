// Component: the routines a component owns.
#include <algorithm>

#include "engine/World.h"

namespace engine {

TaskHandle Component::StartRoutine(Routine routine, Segment segment) {
    World& world = GetWorld();
    if (destroying_ || !sceneObject_->ActiveInHierarchy()) {
        world.GetLog().Error("StartRoutine: '" + sceneObject_->Name() +
                             "' is inactive or being destroyed; the routine was not started");
        return {};
    }
    Scheduler& scheduler = world.GetScheduler();
    std::erase_if(routines_, [&](TaskHandle h) { return !scheduler.IsRunning(h); });
    // Bound to the component as well, so a routine whose component is freed never resumes,
    // whatever path freed it.
    const RefBase self(this);
    const TaskHandle handle = scheduler.Run(std::move(routine), segment, self);
    if (!self) return handle;  // freed by its first step; the binding drops the routine
    if (destroying_ || !sceneObject_->ActiveInHierarchy()) {
        // Its first step deactivated the object (or began its destruction) before the handle
        // was listed here, so the usual stop did not reach it.
        scheduler.Kill(handle);
    } else if (scheduler.IsRunning(handle)) {
        routines_.push_back(handle);
    }
    return handle;
}

void Component::StopRoutine(TaskHandle handle) {
    const auto it = std::find(routines_.begin(), routines_.end(), handle);
    if (it == routines_.end()) return;
    routines_.erase(it);
    GetWorld().GetScheduler().Kill(handle);
}

void Component::StopAllRoutines() {
    if (routines_.empty()) return;
    // Swapped out first: a killed routine's frame may be destroyed here, and nothing it owns
    // may reach back into this list.
    std::vector<TaskHandle> routines;
    routines.swap(routines_);
    Scheduler& scheduler = GetWorld().GetScheduler();
    for (TaskHandle handle : routines) scheduler.Kill(handle);
}

}  // namespace engine
