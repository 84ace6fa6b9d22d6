#include "engine/Scheduler.h"

#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    handle.promise().scheduler->ResumeAfter(handle.promise().task, seconds);
}

void NextStep::await_suspend(Routine::Handle handle) const {
    handle.promise().scheduler->ResumeNextStep(handle.promise().task);
}

Scheduler::Scheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

Scheduler::~Scheduler() {
    for (auto& task : tasks_) {
        if (task.inUse && task.routine) task.routine.destroy();
    }
}

uint32_t Scheduler::NewTask(Segment segment, RefBase boundTo) {
    uint32_t index;
    if (!freeTasks_.empty()) {
        index = freeTasks_.back();
        freeTasks_.pop_back();
    } else {
        index = static_cast<uint32_t>(tasks_.size());
        tasks_.emplace_back();
    }
    Task& task = tasks_[index];
    task.inUse = true;
    task.killed = false;
    task.running = false;
    task.segment = segment;
    // Bound also when the object is already gone: such a task is dropped without running.
    task.bound = boundTo.WasSet();
    task.boundTo = boundTo;
    ++activeCount_;
    return index;
}

void Scheduler::Finish(uint32_t index) {
    Task& task = tasks_[index];
    if (!task.inUse) return;
    if (task.routine) task.routine.destroy();
    task.routine = {};
    task.call = nullptr;
    task.boundTo.Reset(nullptr);
    task.inUse = false;
    if (++task.generation == 0) task.generation = 1;
    freeTasks_.push_back(index);
    --activeCount_;
}

bool Scheduler::IsCurrent(uint32_t index, uint32_t generation) const {
    return index < tasks_.size() && tasks_[index].inUse && tasks_[index].generation == generation;
}

TaskHandle Scheduler::Run(Routine routine, Segment segment, RefBase boundTo) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const uint32_t index = NewTask(segment, boundTo);
    tasks_[index].routine = handle;
    handle.promise().scheduler = this;
    handle.promise().task = index;
    const TaskHandle result{index, tasks_[index].generation};
    RunTask(index);
    return result;
}

TaskHandle Scheduler::CallDelayed(double delaySeconds, std::function<void()> call,
                                  RefBase boundTo) {
    if (!call) return {};
    const uint32_t index = NewTask(Segment::PerFrame, boundTo);
    tasks_[index].call = std::move(call);
    const TaskHandle result{index, tasks_[index].generation};
    ResumeAfter(index, delaySeconds);
    return result;
}

void Scheduler::Kill(TaskHandle handle) {
    if (handle.IsEmpty() || !IsCurrent(handle.index, handle.generation)) return;
    Task& task = tasks_[handle.index];
    if (task.running) {
        // Its frame is executing; it is finished as soon as control returns to RunTask.
        task.killed = true;
        return;
    }
    Finish(handle.index);
}

bool Scheduler::IsRunning(TaskHandle handle) const {
    return !handle.IsEmpty() && IsCurrent(handle.index, handle.generation) &&
           !tasks_[handle.index].killed;
}

void Scheduler::ResumeAfter(uint32_t index, double seconds) {
    // A negative or NaN wait is no wait: a NaN due time would break the timer heap's order and
    // stall every later timer of the segment.
    if (!(seconds > 0.0)) seconds = 0.0;
    Task& task = tasks_[index];
    LaneOf(task.segment)
        .timers.push({clock_.Time() + seconds, nextOrder_++, index, task.generation});
}

void Scheduler::ResumeNextStep(uint32_t index) {
    Task& task = tasks_[index];
    LaneOf(task.segment).nextStep.push_back({index, task.generation});
}

void Scheduler::ReportFailure(const char* what, std::exception_ptr failure) {
    std::string text = std::string(what) + " failed: ";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text += e.what();
    } catch (...) {
        text += "unknown exception";
    }
    log_.Error(text);
}

void Scheduler::RunTask(uint32_t index) {
    {
        Task& task = tasks_[index];
        if (task.killed) {
            Finish(index);
            return;
        }
        if (task.bound && task.boundTo.GetObject() == nullptr) {
            Finish(index);  // its scene object is gone: skipped without a report
            return;
        }
        task.running = true;
    }
    // The task may start other tasks, which can move tasks_; nothing below holds a reference
    // across the call.
    if (Routine::Handle routine = tasks_[index].routine) {
        routine.resume();
        tasks_[index].running = false;
        if (routine.promise().failure) {
            ReportFailure("Routine", routine.promise().failure);
            Finish(index);
        } else if (routine.done() || tasks_[index].killed) {
            Finish(index);
        }
        return;
    }
    std::function<void()> call = std::move(tasks_[index].call);
    try {
        call();
    } catch (...) {
        ReportFailure("Delayed call", std::current_exception());
    }
    tasks_[index].running = false;
    Finish(index);
}

void Scheduler::Step(Segment segment) {
    Lane& lane = LaneOf(segment);
    const uint64_t stepStart = nextOrder_;
    const double now = clock_.Time();

    // Routines that asked for the next step before this step began; their new requests land in
    // the emptied list and wait for the following step.
    lane.resuming.clear();
    lane.resuming.swap(lane.nextStep);
    for (std::size_t i = 0; i < lane.resuming.size(); ++i) {
        const Waiting w = lane.resuming[i];
        if (IsCurrent(w.task, w.generation)) RunTask(w.task);
    }
    lane.resuming.clear();

    std::vector<Timer> later;  // scheduled during this step; put back afterwards
    while (!lane.timers.empty() && lane.timers.top().due <= now + kTimeTolerance) {
        const Timer timer = lane.timers.top();
        lane.timers.pop();
        if (timer.order >= stepStart) {
            later.push_back(timer);
            continue;
        }
        if (IsCurrent(timer.task, timer.generation)) RunTask(timer.task);
    }
    for (const Timer& timer : later) lane.timers.push(timer);
}

}  // namespace engine
