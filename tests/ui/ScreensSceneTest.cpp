#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Events/PopupEvent.h"
#include "core/Events/SimpleEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/ui/ScreenScene.h"
#include "ui/Behaviours/UIBehaviour_Generic.h"
#include "ui/Behaviours/UIMenuBehaviourFader.h"
#include "ui/StateMachine/UIStateButton.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using screens_test::Machine;
using screens_test::Screen;
using Trelk::Systems::Core::PopupEvent;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::UI::UIMenuBehaviourFader;
using Trelk::Systems::UI::UIStateButton;

// Every screen's transition takes 0.25 s: 15 frames of 1/60 s.
constexpr float kTime = 0.25f;
constexpr int kTransitionFrames = 15;

// When a screen opened (true) or closed (false), by frame; every screen starts closed.
struct Timeline {
    std::vector<std::pair<int, bool>> changes;

    // Whether the screen counts as open after frame f, and since which frame (-1: the start).
    std::pair<bool, int> At(int f) const {
        std::pair<bool, int> state{false, -1};
        for (const auto& [frame, open] : changes) {
            if (frame <= f) state = {open, frame};
        }
        return state;
    }
};

// A small game's interface run headless: a home screen for X with a button to the shop, a
// shop screen for Y with a darkening backdrop, and a message popup for P over them.
class ScreensSceneTest : public testing::Test {
protected:
    ScreensSceneTest() {
        SceneObject& shopButton = Child("ToShop", home.content);
        shopButton.AddComponent<UIStateButton>()._state = &m.y;

        SceneObject& backdrop = Child("Backdrop", shop.content);
        backdrop.AddComponent<UIMenuBehaviourFader>();
        backdrop.GetComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        backdrop.GetComponent<engine::Image>()->SetRaycastTarget(false);

        screens_test::WirePopupPanel(t.world, popup.behaviour, popup.content, popup.content,
                                     popupEvent, closeEvent, m);

        home.Show();
        shop.Show();
        popup.Show();
    }

    SceneObject& Child(const char* name, SceneObject& parent) {
        return screens_test::UiChild(t.world, name, parent);
    }
    std::string OpenScreens() const {
        std::string out;
        for (const auto* screen : {&home, &shop}) {
            if (screen->behaviour.currentActiveState.Get() != nullptr) out += screen->object.Name();
        }
        if (popup.behaviour.currentActiveState.Get() != nullptr) out += "+Popup";
        return out;
    }
    // Checks that a screen whose last transition has run its course shows its final look.
    template <class B>
    void ExpectSettled(const Screen<B>& screen, const Timeline& timeline, int f, Vector3 hidden) {
        const auto [open, since] = timeline.At(f);
        const bool settled = since < 0 || f - since + 1 >= kTransitionFrames;
        if (!settled) return;
        SCOPED_TRACE(screen.object.Name() + " after frame " + std::to_string(f));
        const Vector3 expected = open ? Vector3{} : hidden;
        EXPECT_NEAR(screen.Position().x, expected.x, 1e-3f);
        EXPECT_EQ(screen.Alpha(), open ? 1.0f : 0.0f);
    }

    testing_support::TestWorld t;
    Machine m{t.world};
    PopupEvent& popupEvent = t.world.CreateAsset<PopupEvent>("ShowPopup");
    SimpleEvent& closeEvent = t.world.CreateAsset<SimpleEvent>("ClosePopup");
    Screen<> home{t.world, m.system, "Home", {{&m.x}, TransitionType::FromLeft, kTime}};
    Screen<> shop{t.world, m.system, "Shop", {{&m.y}, TransitionType::FromRight, kTime}};
    Screen<UIBehaviour_Generic> popup{
        t.world, m.system, "Popup", {{&m.p}, TransitionType::Dissolve, kTime}};
};

TEST_F(ScreensSceneTest, OpenPopupCloseAndMoveOnFrameByFrame) {
    // The actions, each taken just before the frame of its number runs.
    constexpr int kSelectHome = 0;  // before the first frame, as a game-flow handler would
    constexpr int kShowMessage = 20;
    constexpr int kClickOk = 40;
    constexpr int kClickShop = 60;
    constexpr int kEnd = 90;
    const Timeline homeTimeline{{{kSelectHome, true}, {kClickShop, false}}};
    const Timeline popupTimeline{{{kShowMessage, true}, {kClickOk, false}}};
    const Timeline shopTimeline{{{kClickShop, true}}};
    int okClicks = 0;

    std::vector<std::string> seen;
    std::vector<std::string> expected;
    for (int f = 0; f < kEnd; ++f) {
        if (f == kSelectHome) m.x.Select();
        if (f == kShowMessage) {
            popupEvent.Invoke("Reward", "You earned a bonus", {{"OK", [&] {
                                                                    ++okClicks;
                                                                    closeEvent.Invoke();
                                                                }}});
        }
        if (f == kClickOk) {
            auto* ok = popup.content.GetTransform()
                           .GetChild(3)
                           .GetSceneObject()
                           .GetComponent<engine::Button>();
            ASSERT_NE(ok, nullptr);
            ok->Click();
        }
        if (f == kClickShop) {
            home.content.GetTransform()
                .Find("ToShop")
                ->GetSceneObject()
                .GetComponent<engine::Button>()
                ->Click();
        }
        t.Frames(1);

        seen.push_back(OpenScreens());
        expected.push_back(f < kShowMessage ? "Home"
                           : f < kClickOk   ? "Home+Popup"
                           : f < kClickShop ? "Home"
                                            : "Shop");
        ExpectSettled(home, homeTimeline, f, {-4096, 0, 0});
        ExpectSettled(shop, shopTimeline, f, {4096, 0, 0});
        ExpectSettled(popup, popupTimeline, f, {-2048, 0, 0});
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(m.system.CurrentState.Get(), &m.y);
    EXPECT_EQ(m.system.MemorizedState(), nullptr);
    // The message's button is gone; the shop's backdrop darkened and catches touches.
    EXPECT_EQ(popup.content.GetTransform().ChildCount(), 3u);
    const auto* backdrop = shop.content.GetTransform().Find("Backdrop");
    EXPECT_EQ(backdrop->GetSceneObject().GetComponent<engine::Image>()->GetColor().a, 0.5f);
    EXPECT_TRUE(backdrop->GetSceneObject().GetComponent<engine::Image>()->RaycastTarget());
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
