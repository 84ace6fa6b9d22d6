#include "ui/RadialImage.h"

#include "engine/ui/RectTransform.h"

void RadialImage::OnEnable() {
    engine::Image::OnEnable();
    // Without a rectangle the graphic has already reported the set-up error; there is no size
    // to write.
    const engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    engine::Material& material = GetMaterial();
    material.SetFloat(WidthProperty, rect->GetRect().width);
    material.SetFloat(HeightProperty, rect->GetRect().height);
}
