#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

/// A UI image whose material draws a radial effect in the image's own proportions: each time it
/// is enabled it writes its rectangle's width and height, in the rectangle's own units, into the
/// float properties "_Width" and "_Height" of the material it reports (in place, so every image
/// sharing that material sees the values written last). Later size changes reach the material
/// only at the next enable.
class RadialImage : public engine::Image {
public:
    /// The property ids of "_Width" and "_Height".
    static constexpr int32_t WidthProperty = engine::Material::PropertyToID("_Width");
    static constexpr int32_t HeightProperty = engine::Material::PropertyToID("_Height");

protected:
    /// The image's own enable reaction, then the two writes.
    void OnEnable() override;
};
