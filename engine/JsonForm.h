#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {

/// The engine's JSON form of an object's serialized fields: one JSON object whose members are
/// the fields in declaration order. Integers are JSON integers, floats the shortest text that
/// reads back to the same float (NaN, Infinity and -Infinity as those words), vectors objects
/// with x, y (and z), references {"instanceID":n} (meaningful within one run only).
std::string ToJson(Object& object);

/// Overwrites the serialized fields of `object` from its JSON form: each member present
/// replaces the field of that name; fields without a member keep their values. Returns false,
/// with a reason in `error`, when the text is not a JSON object or a member has the wrong kind
/// for its field (such members are skipped, the others still applied). References are not read.
bool FromJsonOverwrite(std::string_view json, Object& object, std::string& error);

}  // namespace engine
