#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Clock;
class Log;

/// The two segments in which routines and delayed calls run. The per-frame segment steps once
/// a frame, after the components' updates; the slow-update segment steps a few times a second
/// (seven by default), in the frame in which its next step falls due.
enum class Segment { PerFrame, SlowUpdate };

/// Names one scheduled routine or delayed call. An empty handle, or one whose task has
/// finished or was killed, is ignored by Kill.
struct TaskHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsEmpty() const { return generation == 0; }
    friend bool operator==(const TaskHandle&, const TaskHandle&) = default;
};

/// The timed-task scheduler.
///
/// Order rules:
///  - Run starts a routine and runs its first step at once, inside the call.
///  - A step of a segment first resumes the routines that asked for the next step (NextStep)
///    before this step began, then the waits and delayed calls that are due (due time at or
///    before now), earliest first, ties in scheduling order. Anything scheduled during a step
///    runs at a later step, never in the same one.
///  - A task bound to a scene object is dropped, without running, once that object is
///    destroyed.
///  - Kill may be called at any time, also from inside the task being killed; the task never
///    runs again.
///  - A routine or delayed call that throws is reported in the engine's error log and ends
///    only that task.
/// Tasks that are not due cost nothing per step: timers sit in a heap per segment.
class Scheduler {
public:
    Scheduler(const Clock& clock, Log& log);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Starts a routine in a segment, optionally bound to a scene object.
    TaskHandle Run(Routine routine, Segment segment = Segment::PerFrame, RefBase boundTo = {});
    /// Calls `call` once, `delaySeconds` of scaled time from now, at a step of the per-frame
    /// segment; optionally bound to a scene object. A negative or NaN delay counts as 0.
    TaskHandle CallDelayed(double delaySeconds, std::function<void()> call, RefBase boundTo = {});
    /// Stops a task; an empty or finished handle is ignored.
    void Kill(TaskHandle handle);
    /// True while the task has neither finished nor been killed.
    bool IsRunning(TaskHandle handle) const;
    /// Number of tasks that have neither finished nor been killed.
    std::size_t ActiveCount() const { return activeCount_; }

    /// Runs one step of a segment; the World calls it.
    void Step(Segment segment);

    // Used by the awaiters of Routine.h.
    void ResumeAfter(uint32_t task, double seconds);
    void ResumeNextStep(uint32_t task);

private:
    struct Task {
        Routine::Handle routine;     // set for routines
        std::function<void()> call;  // set for delayed calls
        RefBase boundTo;
        bool bound = false;
        bool running = false;
        bool killed = false;
        bool inUse = false;
        Segment segment = Segment::PerFrame;
        uint32_t generation = 1;
    };
    struct Timer {
        double due;
        uint64_t order;
        uint32_t task;
        uint32_t generation;
        bool operator>(const Timer& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    struct Waiting {
        uint32_t task;
        uint32_t generation;
    };
    struct Lane {
        std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers;
        std::vector<Waiting> nextStep;
        std::vector<Waiting> resuming;  // reused buffer for the step in progress
    };

    uint32_t NewTask(Segment segment, RefBase boundTo);
    void Finish(uint32_t task);
    void RunTask(uint32_t task);
    void ReportFailure(const char* what, std::exception_ptr failure);
    bool IsCurrent(uint32_t task, uint32_t generation) const;
    Lane& LaneOf(Segment segment) { return lanes_[static_cast<int>(segment)]; }

    const Clock& clock_;
    Log& log_;
    std::vector<Task> tasks_;
    std::vector<uint32_t> freeTasks_;
    Lane lanes_[2];
    uint64_t nextOrder_ = 0;
    std::size_t activeCount_ = 0;
};

}  // namespace engine
