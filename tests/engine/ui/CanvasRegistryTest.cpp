// The order canvases are drawn in, back to front, and hit in, front to back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

namespace {

using Names = std::vector<std::string>;

TEST(CanvasRegistry, CameraCanvasesFirstThenOverlaysEachBySortingOrderTiesAsEnabled) {
    testing_support::TestWorld t;
    auto& camera = t.world.CreateSceneObject("Camera").AddComponent<engine::Camera>();
    // Without a camera the canvas keeps the render mode it was made with, which the expected order
    // treats as an overlay.
    auto canvas = [&t](const std::string& name, int order, engine::Camera* onCamera) {
        engine::Canvas& c = *ui_test::MakeCanvas(t.world, name).GetComponent<engine::Canvas>();
        c.SetSortingOrder(order);
        if (onCamera != nullptr) {
            c.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            c.SetWorldCamera(onCamera);
        }
        return &c;
    };
    canvas("overlay 2", 2, nullptr);
    canvas("overlay 0 first", 0, nullptr);
    canvas("camera 5", 5, &camera);
    canvas("overlay 0 second", 0, nullptr);
    canvas("camera -1", -1, &camera);
    engine::Canvas* nested = canvas("nested", -9, nullptr);
    // Root 0 is the camera, made first, so root 1 is the canvas "overlay 2". Once parented there,
    // the nested canvas must not appear in the order by itself; with its sorting order of -9 it
    // would otherwise lead the overlays.
    nested->GetTransform().SetParent(&t.world.RootObjects()[1]->GetTransform());

    std::vector<engine::Canvas*> order;
    t.world.GetModule<engine::CanvasRegistry>().DrawOrder(order);
    Names names;
    for (const engine::Canvas* c : order) names.push_back(c->GetSceneObject().Name());
    // The two overlays with order 0 keep the order they were made in, and "camera 5" stays ahead
    // of overlays with lower numbers because the mode is compared first.
    EXPECT_EQ(names,
              (Names{"camera -1", "camera 5", "overlay 0 first", "overlay 0 second", "overlay 2"}));
}

}  // namespace
