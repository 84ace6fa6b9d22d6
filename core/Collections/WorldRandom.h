#pragma once

#include <cstddef>
#include <stdexcept>

#include "engine/Random.h"
#include "engine/World.h"

namespace collections_detail {

/// The random source of the current World, which the random helpers draw from so that seeding
/// the World fixes their results. Without a World there is no source: std::logic_error.
inline engine::Random& WorldRandom() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) throw std::logic_error("the random collection helpers need a World");
    return world->GetRandom();
}

/// One draw of an index in [0, count); count must be at least 1.
inline std::size_t RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(WorldRandom().Range(0, static_cast<int>(count)));
}

}  // namespace collections_detail
