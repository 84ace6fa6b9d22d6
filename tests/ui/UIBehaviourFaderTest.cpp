/*
 * Drives a UIBehaviour_Fader by calling Activated and Deactivated directly, then advances
 * simulated time and reads the image's colour. The raycast flag must change within the call
 * itself, while the alpha needs time to reach 0.5 or 0. Further tests cover how the fader finds
 * its image, keeps it and replaces it once destroyed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "ui/Behaviours/UIBehaviour_Component.h"
#include "ui/Behaviours/UIBehaviour_Fader.h"

namespace {

using engine::Image;
using engine::SceneObject;
using Trelk::Systems::UI::UIBehaviour_Component;
using Trelk::Systems::UI::UIBehaviour_Fader;

// A fader on a screen object whose image sits on a child, fully transparent to begin with.
class UIBehaviourFaderTest : public testing::Test {
protected:
    UIBehaviourFaderTest() { image.SetColor({0.2f, 0.4f, 0.6f, 0.0f}); }

    SceneObject& UiObject(const char* name, SceneObject* parent = nullptr) {
        return t.world.CreateSceneObject<engine::RectTransform>(
            name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }
    float Alpha() const { return image.GetColor().a; }

    testing_support::TestWorld t;
    SceneObject& screen = UiObject("Screen");
    // Added before the backdrop and its image exist, so the fader can't rely on finding an image
    // at the moment it is created.
    UIBehaviour_Fader& fader = screen.AddComponent<UIBehaviour_Fader>();
    SceneObject& backdrop = UiObject("Backdrop", &screen);
    Image& image = backdrop.AddComponent<Image>();
};

TEST_F(UIBehaviourFaderTest, OpeningCatchesTouchesAtOnceAndFadesToHalfIn033Seconds) {
    image.SetRaycastTarget(false);
    fader.Activated();
    EXPECT_TRUE(image.RaycastTarget());
    EXPECT_TRUE(fader.isActive);
    t.Seconds(0.2);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 0.5f);
    // Brings the total to 0.34 s, just past the 0.33 s fade, so the exact end value is due.
    t.Seconds(0.14);
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_EQ(image.GetColor().g, 0.4f);  // only the alpha fades

    fader.Deactivated();
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_FALSE(fader.isActive);
    t.Seconds(0.34);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(UIBehaviourFaderTest, ClosingRightAfterOpeningEndsTransparentAndPassesTouches) {
    fader.Activated();
    fader.Deactivated();
    EXPECT_FALSE(image.RaycastTarget());
    // Outlasts a whole fade, so an opening fade left running beside the closing one would show up
    // in the final alpha.
    t.Seconds(0.5);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(UIBehaviourFaderTest, ImageOnAnInactiveChildIsFoundAndKeptWhenANearerOneIsAdded) {
    backdrop.SetActive(false);
    fader.Activated();
    EXPECT_TRUE(image.RaycastTarget());

    // This image sits on the fader's own object, where a fresh search could meet it before the
    // child's.
    Image& nearer = screen.AddComponent<Image>();
    // Set to true so that a closing call reaching the wrong image would visibly clear it.
    nearer.SetRaycastTarget(true);
    fader.Deactivated();
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_TRUE(nearer.RaycastTarget());
}

TEST_F(UIBehaviourFaderTest, DestroyedImageIsLookedUpAgainAndNoImageMeansNothingToFade) {
    fader.Activated();
    // Destroys the image while the opening fade has not yet run a frame, so the fader is left
    // holding a reference to a dead object.
    t.world.DestroyImmediate(image);
    fader.Deactivated();  // nothing left to fade: no call reaches the destroyed image
    EXPECT_FALSE(fader.isActive);

    Image& replacement = UiObject("Other", &screen).AddComponent<Image>();
    fader.Activated();
    EXPECT_TRUE(replacement.RaycastTarget());
    replacement.SetRaycastTarget(true);
    fader.Deactivated();
    EXPECT_FALSE(replacement.RaycastTarget());
}

TEST(UIBehaviourComponent, RecordsWhichOfTheTwoCallsRanLast) {
    testing_support::TestWorld t;
    auto& component = t.world.CreateSceneObject("Part").AddComponent<UIBehaviour_Component>();
    component.Activated();
    EXPECT_TRUE(component.isActive);
    component.Deactivated();
    EXPECT_FALSE(component.isActive);
}

}  // namespace
