#pragma once

// The engine's geometric value types, for code that uses several of them.
#include "engine/Quaternion.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
