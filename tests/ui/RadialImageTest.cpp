/*
 * Checks when a RadialImage copies its rectangle's size into the _Width and _Height floats of its
 * material. Each test builds an inactive image, activates it and reads the floats back from the
 * material. As materials are shared objects, the tests also pin down whose size remains when two
 * images use one.
 */
#include <gtest/gtest.h>

#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "ui/RadialImage.h"

namespace {

using engine::Material;
using engine::RectTransform;

class RadialImageTest : public testing::Test {
protected:
    // An inactive image of the given size, so the material can be set before its first enable.
    RadialImage& Image(float width, float height, Material* material) {
        engine::SceneObject& object = t.world.CreateSceneObject<RectTransform>("Radial");
        object.SetActive(false);
        static_cast<RectTransform&>(object.GetTransform()).SetSizeDelta({width, height});
        auto& image = object.AddComponent<RadialImage>();
        image.SetMaterial(material);
        return image;
    }
    static float Width(const Material& m) { return m.GetFloat(Material::PropertyToID("_Width")); }
    static float Height(const Material& m) { return m.GetFloat(Material::PropertyToID("_Height")); }

    testing_support::TestWorld t;
    // Must stay declared after t, since members are initialised in declaration order and this
    // asset is created in t's world.
    Material& shared = t.world.CreateAsset<Material>("Radial");
};

TEST_F(RadialImageTest, EnableWritesTheRectangleSizeAndLaterResizesWaitForTheNextEnable) {
    RadialImage& image = Image(200, 100, &shared);
    image.GetSceneObject().SetActive(true);
    EXPECT_EQ(Width(shared), 200.0f);
    EXPECT_EQ(Height(shared), 100.0f);

    image.GetRectTransform()->SetSizeDelta({50, 60});
    // Running frames rules out a delayed or per-frame update, not just an immediate one.
    t.Frames(2);
    EXPECT_EQ(Width(shared), 200.0f);
    EXPECT_EQ(Height(shared), 100.0f);

    image.SetEnabled(false);
    image.SetEnabled(true);
    EXPECT_EQ(Width(shared), 50.0f);
    EXPECT_EQ(Height(shared), 60.0f);
}

TEST_F(RadialImageTest, SharedMaterialHoldsTheSizeOfTheImageEnabledLast) {
    RadialImage& wide = Image(300, 10, &shared);
    RadialImage& tall = Image(20, 400, &shared);
    // The tall image is created last but enabled first, so the expected 300 by 10 can only come
    // from the order of enabling.
    tall.GetSceneObject().SetActive(true);
    wide.GetSceneObject().SetActive(true);
    EXPECT_EQ(Width(shared), 300.0f);
    EXPECT_EQ(Height(shared), 10.0f);
}

TEST_F(RadialImageTest, WithoutAMaterialTheDefaultUiMaterialIsWritten) {
    Image(120, 80, nullptr).GetSceneObject().SetActive(true);
    const Material& fallback = Material::DefaultUi(t.world);
    EXPECT_EQ(Width(fallback), 120.0f);
    EXPECT_EQ(Height(fallback), 80.0f);
    // The image was never given this material, so a width found here would mean the write went to
    // the wrong one.
    EXPECT_FALSE(shared.HasFloat(RadialImage::WidthProperty));
}

}  // namespace
