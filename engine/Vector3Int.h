#pragma once

#include <cstdint>

namespace engine {

/// A 3D vector of 32-bit integers: grid cells, tile coordinates.
struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    friend bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

}  // namespace engine
