#pragma once

#include "core/Events/Event.h"
#include "game/Joystick/Joystick.h"

namespace Scripts::Player {

/// An event asset carrying an on-screen joystick.
class Joystick_Event : public Trelk::Systems::Core::Events::Event<Joystick*> {};

}  // namespace Scripts::Player
