/*
 * Passes the engine's lifecycle callbacks on to event assets held in fields. Each callback goes
 * through RaiseIfSet, which raises the asset or logs the name of the field lacking one, and then
 * writes its own log line.
 */
#include "core/Events/LifecycleEvents.h"

#include <string>

namespace Trelk::Systems::Core::Events {

namespace {

// `field` serves just the error text. The pack `args` is empty for a SimpleEvent and holds the one
// bool for a BoolEvent.
template <class E, class... Args>
void RaiseIfSet(const engine::Ref<E>& event, const char* field, const Args&... args) {
    if (E* e = event.Get()) {
        e->Invoke(args...);
    } else {
        LogHelper::LogError(std::string("LifecycleEvents: ") + field + " is not set", "", 0);
    }
}

}  // namespace

void LifecycleEvents::VisitFields(engine::FieldVisitor& visitor) {
    Singleton::VisitFields(visitor);
    visitor.Field("_pauseEvent", _pauseEvent);
    visitor.Field("_pauseEv", _pauseEv);
    visitor.Field("_resumeEv", _resumeEv);
    visitor.Field("_quitEvent", _quitEvent);
    visitor.Field("_awakeEvent", _awakeEvent);
    visitor.Field("_startEvent", _startEvent);
}

void LifecycleEvents::Awake() {
    GetWorld().GetClock().SetTargetFrameRate(60);
    // The base's Awake runs before the raise, so listeners of _awakeEvent run after it.
    Singleton::Awake();
    RaiseIfSet(_awakeEvent, "_awakeEvent");
    LogHelper::Log("Awake event invoked", "", 0);
}

void LifecycleEvents::Start() {
    RaiseIfSet(_startEvent, "_startEvent");
    LogHelper::Log("Start event invoked", "", 0);
}

void LifecycleEvents::OnApplicationPause(bool paused) {
    if (paused) {
        RaiseIfSet(_pauseEv, "_pauseEv");
    } else {
        RaiseIfSet(_resumeEv, "_resumeEv");
    }
    // Raised for both directions, after the specific event: a pause raises _pauseEv and then
    // _pauseEvent with true, a resume _resumeEv and then _pauseEvent with false.
    RaiseIfSet(_pauseEvent, "_pauseEvent", paused);
    LogHelper::LogFormat("Pause event invoked with value: {0}", "", 0, paused);
}

void LifecycleEvents::OnApplicationQuit() {
    RaiseIfSet(_quitEvent, "_quitEvent");
    LogHelper::Log("Quit event invoked", "", 0);
}

}  // namespace Trelk::Systems::Core::Events
