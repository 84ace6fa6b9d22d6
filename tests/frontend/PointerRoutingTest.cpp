// The window's pointer input reaches the engine's pointer routing: a tap on a control clicks it.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "frontend/EventPump.h"
#include "frontend/PointerRouting.h"
#include "tests/support/TestWorld.h"

namespace {

struct ClickCounter : engine::Component, engine::PointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

TEST(PointerRouting, AMouseClickAndATapFromTheWindowClickTheControlUnderThem) {
    testing_support::TestWorld t;
    t.world.SetScreenSize(200, 100);
    auto& canvas = t.world.CreateSceneObject<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& button =
        t.world.CreateSceneObject<engine::RectTransform>("Button", &canvas.GetTransform());
    static_cast<engine::RectTransform&>(button.GetTransform()).SetSizeDelta({50, 50});
    button.AddComponent<engine::Image>();
    auto& counter = button.AddComponent<ClickCounter>();

    frontend::PointerRouting routing(t.world);
    frontend::EventPump pump(t.world, &routing);
    // A left click in the window's middle (rows counted from the top), then a tap on the left
    // edge, outside the control.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 40;
    pump.Handle(e);
    e.type = SDL_MOUSEBUTTONUP;
    pump.Handle(e);
    EXPECT_EQ(counter.clicks, 0);  // queued for the next frame's input phase
    t.Frames(1);
    EXPECT_EQ(counter.clicks, 1);

    SDL_Event touch{};
    touch.tfinger.touchId = 1;
    touch.tfinger.fingerId = 7;
    touch.tfinger.y = 0.5f;
    for (const float x : {0.5f, 0.02f}) {
        touch.tfinger.x = x;
        touch.type = SDL_FINGERDOWN;
        pump.Handle(touch);
        touch.type = SDL_FINGERUP;
        pump.Handle(touch);
    }
    t.Frames(1);
    EXPECT_EQ(counter.clicks, 2);
}

}  // namespace
