#pragma once

#include "core/Events/EventAsset.h"

namespace Trelk::Systems::Core::Events {

/// An event asset without arguments; `Invoke` can be wired to a control's click.
class SimpleEvent : public EventAsset<> {};

}  // namespace Trelk::Systems::Core::Events
