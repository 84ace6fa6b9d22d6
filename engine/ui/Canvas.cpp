/*
 * Links a canvas to the RectTransform on its object, registers it while enabled, and works out
 * where a screen-filling canvas lies in the world. The link made in Awake is what the walk up the
 * hierarchy looks for when deciding whether a canvas is a root. Placement is computed in world
 * space, as an overlay or in front of a camera, and then carried into the parent's space.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    auto* rect = RectTransform::Of(&GetTransform());
    if (rect == nullptr) {
        GetWorld().GetLog().Error("Canvas on '" + GetSceneObject().Name() +
                                  "' needs a RectTransform; it shows nothing");
        return;
    }
    // The first canvas to wake on an object keeps the link; a second leaves it alone, and
    // OnDestroy clears it only for the canvas that holds it.
    if (rect->canvas_ == nullptr) rect->canvas_ = this;
}

void Canvas::OnDestroy() {
    if (auto* rect = RectTransform::Of(&GetTransform()); rect && rect->canvas_ == this) {
        rect->canvas_ = nullptr;
    }
}

void Canvas::OnEnable() { GetWorld().GetModule<CanvasRegistry>().Add(*this); }
void Canvas::OnDisable() { GetWorld().GetModule<CanvasRegistry>().Remove(*this); }

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself. Ancestors with no RectTransform
    // or no canvas are passed over rather than ending the search.
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        const auto* rect = RectTransform::Of(t);
        if (rect != nullptr && rect->OwnCanvas() != nullptr) return false;
    }
    return true;
}

Camera* Canvas::EventCamera() const {
    const RectTransform* rect = RectTransform::Of(&GetTransform());
    // A nested canvas answers with its root's mode and camera, not its own settings.
    const Canvas* root = rect != nullptr ? rect->RootCanvas() : nullptr;
    if (root == nullptr) root = this;
    if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    return root->worldCamera_.Get();
}

float Canvas::EffectiveScaleFactor() const { return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f; }

Vector2 Canvas::CanvasSize() const {
    const Screen& screen = GetWorld().GetScreen();
    const float scale = EffectiveScaleFactor();
    return {static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
}

Canvas::Placement Canvas::DrivenPlacement(const RectTransform& rect) const {
    const Screen& screen = GetWorld().GetScreen();
    const Vector2 pivot = rect.Pivot();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    Placement world;
    // Camera mode without a camera falls back to the overlay placement below.
    const Camera* camera =
        renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    if (camera == nullptr) {
        // Overlay: the pivot sits at its fraction of the screen, one world unit per pixel.
        world.position = {pivot.x * width, pivot.y * height, 0.0f};
        world.rotation = Quaternion::Identity();
        const float s = EffectiveScaleFactor();
        world.scale = {s, s, s};
    } else {
        // The camera's view at the plane's distance is viewHeight tall; one pixel covers
        // viewHeight / height world units there.
        const Transform& view = camera->GetTransform();
        const float distance = planeDistance_;
        const float viewHeight =
            2.0f * distance * std::tan(camera->FieldOfView() * 0.5f * Quaternion::kDegToRad);
        const float viewWidth = viewHeight * camera->Aspect();
        world.rotation = view.Rotation();
        world.position =
            view.Position() + world.rotation * Vector3{(pivot.x - 0.5f) * viewWidth,
                                                       (pivot.y - 0.5f) * viewHeight, distance};
        // With a 90 degree field of view and distance 10 the view is 20 units tall; on a screen
        // 1000 pixels high a pixel covers 0.02, so a scale factor of 2 gives 0.04.
        const float s = EffectiveScaleFactor() * viewHeight / (height > 0.0f ? height : 1.0f);
        world.scale = {s, s, s};
    }
    const Transform* parent = rect.Parent();
    if (parent == nullptr) return world;
    // Under a plain parent the canvas still covers the screen: its world placement is carried
    // into the parent's space.
    const Vector3 parentScale = parent->LossyScale();
    // Dividing by the parent's scale cancels it: under a parent scaled by 2, a world scale of 1
    // becomes 0.5. An axis scaled to zero gives 0 instead of infinity.
    auto inverse = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
    return {parent->InverseTransformPoint(world.position),
            (parent->Rotation().Inverse() * world.rotation).Normalized(),
            Vector3::Scale(world.scale, {inverse(parentScale.x), inverse(parentScale.y),
                                         inverse(parentScale.z)})};
}

void Canvas::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("renderMode", renderMode_);
    visitor.Field("worldCamera", worldCamera_);
    visitor.Field("scaleFactor", scaleFactor_);
    visitor.Field("sortingOrder", sortingOrder_);
    visitor.Field("planeDistance", planeDistance_);
}

}  // namespace engine
