#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Asset.h"

namespace engine {

class World;

/// What a graphic is drawn with: named float properties its shader reads. Properties are set
/// and read by an integer id that PropertyToID gives for a name, looked up once by the caller.
/// A material is shared by every graphic that uses it, so a write is seen by all of them.
class Material final : public Asset {
public:
    /// The id of a property name; the same name always gives the same id, in every run and
    /// World (the 32-bit FNV-1a hash of the name's bytes, so it needs no table).
    static constexpr int32_t PropertyToID(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash ^= static_cast<uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int32_t>(hash);
    }

    /// Sets a float property (adding it when the material has none of that id).
    void SetFloat(int32_t id, float value);
    /// A float property's value; 0 when it was never set.
    float GetFloat(int32_t id) const;
    /// True when the property was set.
    bool HasFloat(int32_t id) const;

    /// The World's shared default UI material, made and loaded on first use (named
    /// "Default UI Material"); graphics without a material of their own report it.
    static Material& DefaultUi(World& world);

private:
    std::vector<std::pair<int32_t, float>> floats_;
};

}  // namespace engine
