#include <gtest/gtest.h>

#include "core/Extensions/RendererExtensions.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Bounds;
using engine::Vector3;

// A renderer drawing a box of fixed size around its object's position.
class BoxRenderer : public engine::Renderer {
public:
    Vector3 extents{0.5f, 0.5f, 0.5f};
    Bounds WorldBounds() const override { return {GetTransform().Position(), extents}; }
};

TEST(RendererExtensions, VisibleWhenTheBoundsReachIntoTheFrustum) {
    testing_support::TestWorld t;
    t.world.SetScreenSize(1000, 1000);
    engine::Camera& camera = t.world.CreateSceneObject("Camera").AddComponent<engine::Camera>();
    camera.SetFieldOfView(90.0f);  // the view reaches 45 degrees to each side
    BoxRenderer& box = t.world.CreateSceneObject("Box").AddComponent<BoxRenderer>();

    const struct {
        Vector3 position;
        bool visible;
    } cases[] = {
        {{0.0f, 0.0f, 10.0f}, true},     // straight ahead
        {{0.0f, 0.0f, -10.0f}, false},   // behind
        {{20.0f, 0.0f, 10.0f}, false},   // far to the right
        {{10.4f, 0.0f, 10.0f}, true},    // partly inside the right plane
        {{0.0f, 0.0f, 2000.0f}, false},  // beyond the far plane
    };
    for (const auto& c : cases) {
        box.GetTransform().SetPosition(c.position);
        EXPECT_EQ(RendererExtensions::IsVisibleFrom(box, camera), c.visible)
            << c.position.x << ", " << c.position.z;
    }

    // The camera's own placement counts: turned around, it sees what is behind.
    camera.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    box.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    EXPECT_TRUE(RendererExtensions::IsVisibleFrom(box, camera));
}

}  // namespace
