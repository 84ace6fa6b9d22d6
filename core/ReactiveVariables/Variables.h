#pragma once

// The closed variable types: each is an asset type of its own that designers create and name.

#include <cstdint>
#include <string>

#include "core/ReactiveVariables/ReactiveVariable.h"
#include "engine/Math.h"

namespace Trelk::Systems::Core::ReactiveVariables {

class BoolVariable : public ReactiveVariable<bool> {};
class IntVariable : public ReactiveVariable<int32_t> {};
class FloatVariable : public ReactiveVariable<float> {};
/// The text type has no empty reference; the empty text stands for it.
class StringVariable : public ReactiveVariable<std::string> {};
class Vector2Variable : public ReactiveVariable<engine::Vector2> {};
class Vector3Variable : public ReactiveVariable<engine::Vector3> {};

}  // namespace Trelk::Systems::Core::ReactiveVariables
