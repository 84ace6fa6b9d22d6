#pragma once

// The closed event classes: each is an asset type of its own and adds nothing to its base.

#include <cstdint>
#include <string>

#include "core/Events/Event.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Trelk::Systems::Core::Events {

class BoolEvent : public Event<bool> {};
class IntEvent : public Event<int32_t> {};
class FloatEvent : public Event<float> {};
class StringEvent : public Event<std::string> {};
class SceneObjectEvent : public Event<engine::SceneObject*> {};
class TransformEvent : public Event<engine::Transform*> {};

}  // namespace Trelk::Systems::Core::Events

// `_Systems` is the namespace's given name; it is kept although it starts with an underscore.
namespace trelk_systems::Scripts::_Systems::Core::Events {

class TransformBoolEvent : public Trelk::Event_T2<engine::Transform*, bool> {};
class TransformFloatEvent : public Trelk::Event_T2<engine::Transform*, float> {};

}  // namespace trelk_systems::Scripts::_Systems::Core::Events
