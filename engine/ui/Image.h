#pragma once

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A graphic that draws a sprite (a plain rectangle of its colour without one), through its
/// material. Subclasses may extend its enable reaction; they call the base OnEnable first.
class Image : public Graphic {
public:
    /// The picture drawn; may be empty.
    Sprite* GetSprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    /// The material the image is drawn with: its own, or the shared default UI material when
    /// none is set (or it was destroyed). Writes go to that shared material in place.
    Material& GetMaterial() const;
    /// The image's own material, or nullptr.
    Material* OwnMaterial() const { return material_.Get(); }
    void SetMaterial(Material* material) { material_ = material; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    /// The image's own reaction to being enabled: nothing yet, since drawing reads the image
    /// afresh each frame; there for subclasses to extend.
    void OnEnable() override {}

private:
    Ref<Sprite> sprite_;
    Ref<Material> material_;
};

}  // namespace engine
