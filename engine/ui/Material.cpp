/*
 * Keeps a material's float properties as a flat list of id and value pairs, searched from the
 * front, and one default UI material per World. An id appears at most once, because SetFloat
 * overwrites a matching entry before it would append.
 */
#include "engine/ui/Material.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

namespace {

// Keeps the World's default UI material between calls.
class DefaultUiMaterial final : public WorldModule {
public:
    using WorldModule::WorldModule;
    Ref<Material> material;
};

}  // namespace

void Material::SetFloat(int32_t id, float value) {
    for (auto& [key, stored] : floats_) {
        if (key == id) {
            stored = value;
            return;
        }
    }
    floats_.emplace_back(id, value);
}

float Material::GetFloat(int32_t id) const {
    for (const auto& [key, stored] : floats_) {
        if (key == id) return stored;
    }
    // An unset property reads like one set to 0; HasFloat tells the two apart.
    return 0.0f;
}

bool Material::HasFloat(int32_t id) const {
    return std::any_of(floats_.begin(), floats_.end(),
                       [id](const auto& entry) { return entry.first == id; });
}

Material& Material::DefaultUi(World& world) {
    Ref<Material>& cached = world.GetModule<DefaultUiMaterial>().material;
    // Empty on first use and after the material was destroyed; both cases make a new one.
    if (Material* material = cached.Get()) return *material;
    Material& made = world.CreateAsset<Material>("Default UI Material");
    world.LoadAsset(made);
    cached = &made;
    return made;
}

}  // namespace engine
