#pragma once

#include "core/Events/EventAsset.h"

namespace Trelk::Systems::Core::Events {

/// An event asset with one argument; used through its closed classes.
template <class T>
class Event : public EventAsset<T> {};

}  // namespace Trelk::Systems::Core::Events

namespace Trelk {

/// An event asset with two arguments; used through its closed classes.
template <class T1, class T2>
class Event_T2 : public Systems::Core::Events::EventAsset<T1, T2> {};

/// An event asset with three arguments; used through its closed classes.
template <class T1, class T2, class T3>
class Event_T3 : public Systems::Core::Events::EventAsset<T1, T2, T3> {};

}  // namespace Trelk
