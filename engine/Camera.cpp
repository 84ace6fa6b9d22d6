/*
 * Finds a World's main camera and converts between world space and the screen for a perspective
 * view. The ray, projection and frustum methods share one model: at depth 1 in camera space the
 * view reaches tan(fov / 2) up and down, and that times the aspect ratio sideways. They read the
 * transform and screen size on each call, so only the main camera lookup keeps state between
 * calls.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/World.h"

namespace engine {

namespace {

// Remembers the main camera between calls, so the scene is searched only after it changes.
class MainCameraCache final : public WorldModule {
public:
    using WorldModule::WorldModule;
    Ref<Camera> camera;
};

float TanHalfFov(float fieldOfViewDegrees) {
    return std::tan(fieldOfViewDegrees * 0.5f * Quaternion::kDegToRad);
}

}  // namespace

Camera* Camera::Main(World& world) {
    Ref<Camera>& cached = world.GetModule<MainCameraCache>().camera;
    Camera* camera = cached.Get();
    // While the cached camera still qualifies it wins, even if another camera has since been
    // marked main.
    if (camera != nullptr && camera->isMain_ && camera->IsActiveAndEnabled()) return camera;
    // Cleared first, so a search without a match returns nullptr and the next call searches again.
    cached = nullptr;
    for (Camera* candidate : world.FindObjectsOfType<Camera>()) {
        if (candidate->isMain_) {
            cached = candidate;
            break;
        }
    }
    return cached.Get();
}

void Camera::SetFieldOfView(float degrees) {
    // NaN compares false both ways; it becomes the default instead of poisoning every ray.
    fieldOfView_ = std::isnan(degrees) ? 60.0f : std::clamp(degrees, 1.0f, 179.0f);
}

float Camera::Aspect() const { return GetWorld().GetScreen().Aspect(); }

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Screen& screen = GetWorld().GetScreen();
    const float width = static_cast<float>(std::max(screen.width, 1));
    const float height = static_cast<float>(std::max(screen.height, 1));
    const float tanHalf = TanHalfFov(fieldOfView_);
    // Pixels become -1..1, then camera space at depth 1. On an 800x600 screen with a 90 degree
    // field of view, point (800, 300) gives (1.333, 0, 1).
    const Vector3 local{(2.0f * screenPoint.x / width - 1.0f) * tanHalf * Aspect(),
                        (2.0f * screenPoint.y / height - 1.0f) * tanHalf, 1.0f};
    const Transform& t = GetTransform();
    const Quaternion rotation = t.Rotation();
    // Since local.z is 1, scaling by the near distance lands exactly on the near plane; a
    // normalized vector would fall short of it off axis.
    return Ray{t.Position() + rotation * (local * nearClipPlane_), (rotation * local).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Transform& t = GetTransform();
    const Vector3 local = t.Rotation().Inverse() * (worldPoint - t.Position());
    const Screen& screen = GetWorld().GetScreen();
    const float tanHalf = TanHalfFov(fieldOfView_);
    // A point in the camera's own plane has no projection; a tiny depth keeps the answer
    // finite (far off screen) instead of infinite.
    const float depth = std::fabs(local.z) < 1e-7f ? 1e-7f : local.z;
    const float ndcX = local.x / (depth * tanHalf * Aspect());
    const float ndcY = local.y / (depth * tanHalf);
    // The depth returned is the real local.z, not the substitute used for dividing.
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(screen.width),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(screen.height), local.z};
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const float tanHalf = TanHalfFov(fieldOfView_);
    const float tanHalfX = tanHalf * Aspect();
    // Inward normals in the camera's own space; the four side planes pass through its origin.
    const std::array<Vector3, 6> localNormals{
        Vector3{1.0f, 0.0f, tanHalfX}, Vector3{-1.0f, 0.0f, tanHalfX}, Vector3{0.0f, 1.0f, tanHalf},
        Vector3{0.0f, -1.0f, tanHalf}, Vector3{0.0f, 0.0f, 1.0f},      Vector3{0.0f, 0.0f, -1.0f}};
    // Near keeps z - near >= 0 and far keeps far - z >= 0.
    const std::array<float, 6> localDistances{0.0f,         0.0f, 0.0f, 0.0f, -nearClipPlane_,
                                              farClipPlane_};
    const Transform& t = GetTransform();
    const Quaternion rotation = t.Rotation();
    const Vector3 origin = t.Position();
    std::array<Plane, 6> planes;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const Vector3 normal = (rotation * localNormals[i]).Normalized();
        const float scale = localNormals[i].Magnitude();
        // Distance and normal are divided by the same length, so the plane stays put; subtracting
        // Dot(normal, origin) then moves it from camera to world space.
        planes[i] = Plane{normal, localDistances[i] / scale - Vector3::Dot(normal, origin)};
    }
    return planes;
}

void Camera::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // These strings are save format names, so renaming a member must not change them.
    visitor.Field("isMain", isMain_);
    visitor.Field("fieldOfView", fieldOfView_);
    visitor.Field("nearClipPlane", nearClipPlane_);
    visitor.Field("farClipPlane", farClipPlane_);
}

}  // namespace engine
