// Single touch: with multi-touch off, a second finger is not reported while the first is down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInput.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::PointerEventData;
using Lines = std::vector<std::string>;

// Writes "<pointer>:<call>" for the presses and releases it hears.
class PressRecorder : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
public:
    Lines lines;
    void OnPointerDown(const PointerEventData& d) override {
        lines.push_back(std::to_string(d.pointerId) + ":Down");
    }
    void OnPointerUp(const PointerEventData& d) override {
        lines.push_back(std::to_string(d.pointerId) + ":Up");
    }
};

TEST(MultiTouchTest, OffDropsEveryOtherFingerWhileOneIsDown) {
    struct Case {
        bool multiTouch;
        Lines expected;
    };
    for (const Case& c : {Case{true, {"0:Down", "1:Down", "1:Up", "0:Up", "1:Down", "1:Up"}},
                          Case{false, {"0:Down", "0:Up", "1:Down", "1:Up"}}}) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
        testing_support::TestWorld t;
        auto& input = t.world.GetModule<engine::PointerInput>();
        input.SetMultiTouchEnabled(c.multiTouch);
        engine::SceneObject& canvas = ui_test::MakeCanvas(t.world);
        engine::SceneObject& area = ui_test::MakeStretched(t.world, "Area", canvas);
        area.AddComponent<engine::Image>();
        auto& recorder = area.AddComponent<PressRecorder>();

        input.Press(0, {100, 100});
        input.Press(1, {300, 300});
        input.Move(1, {320, 300});
        t.Frames(1);
        // A dropped finger does not move the pointer position either.
        const engine::Vector2 expected =
            c.multiTouch ? engine::Vector2{320, 300} : engine::Vector2{100, 100};
        EXPECT_EQ(input.Position().x, expected.x);
        EXPECT_EQ(input.Position().y, expected.y);
        input.Release(1, {320, 300});
        input.Release(0, {100, 100});
        // Once the first finger is up, the next one is heard again.
        input.Press(1, {300, 300});
        input.Release(1, {300, 300});
        t.Frames(1);
        EXPECT_EQ(recorder.lines, c.expected);
    }
}

}  // namespace
