#pragma once

#include "core/Events/SimpleEvent.h"
#include "core/Events/TypedEvents.h"
#include "core/Utility/Singleton.h"
#include "engine/Ref.h"

namespace Trelk::Systems::Core::Events {

/// Sets 60 frames per second and turns the engine's creation, start, pause, resume and quit
/// notifications into raises of event assets, each followed by its log line. An event field
/// that is not set is skipped with an error line, so start-up goes on.
class LifecycleEvents : public Utility::Singleton<LifecycleEvents> {
public:
    engine::Ref<BoolEvent> _pauseEvent;
    engine::Ref<SimpleEvent> _pauseEv;
    engine::Ref<SimpleEvent> _resumeEv;
    engine::Ref<SimpleEvent> _quitEvent;
    engine::Ref<SimpleEvent> _awakeEvent;
    engine::Ref<SimpleEvent> _startEvent;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Trelk::Systems::Core::Events
