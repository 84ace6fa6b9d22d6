#pragma once

#include "engine/Component.h"

/// Marks an object below a screen for the opening's pop-in: the screen grows it from scale 0,
/// one marked object after another, and then restarts the animation component on it, if any.
class UIAnimateable : public engine::Component {};
