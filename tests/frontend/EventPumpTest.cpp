// SDL's events as the engine's calls: quit, pause and resume, screen size, and pointers from the
// mouse and from touches. Events are built by hand, as SDL would deliver them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/EventPump.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using Lines = std::vector<std::string>;

// Hand-built SDL events go through an EventPump, and the calls that come out are recorded as lines
// of text and compared, in order, with the expected list. RecordingPointers stands at the pointer
// end and PauseRecorder at the component end, while screen size and quitting are read from the
// world. Most tests share a fixture with a 320x240 screen, against which mouse rows are flipped
// and finger positions scaled. Coordinates are printed with %g, so whole numbers carry no
// decimals: "80,180" but "10.5,219.5".
std::string Point(engine::Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

class RecordingPointers final : public frontend::PointerInput {
public:
    void PointerDown(int id, engine::Vector2 at) override { Add("down", id, at); }
    void PointerMove(int id, engine::Vector2 at) override { Add("move", id, at); }
    void PointerUp(int id, engine::Vector2 at) override { Add("up", id, at); }
    Lines lines;

private:
    // One shared list for all pointers keeps the order of calls between different ids, not just
    // within one.
    void Add(const char* what, int id, engine::Vector2 at) {
        lines.push_back(std::string(what) + " " + std::to_string(id) + " " + Point(at));
    }
};

struct PauseRecorder : engine::Component {
    // Must point at a list before the first pause event arrives, as the callback writes through it
    // unchecked.
    Lines* lines = nullptr;
    void OnApplicationPause(bool paused) override {
        lines->push_back(paused ? "paused" : "resumed");
    }
};

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events are different members of the SDL_Event union, so each must be
    // filled through its own fields; `button` has no effect on a motion.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, counted from the top left. A
// finger is known by its touch device and finger id together.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For a size change the two numbers are the new width and height; the other events sent here leave
// them at 0.
SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

class EventPumpTest : public testing::Test {
protected:
    EventPumpTest() { t.world.SetScreenSize(320, 240); }
    void Send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) pump.Handle(e);
    }

    // The order matters: the pump is built from the world and the address of `pointers`, so both
    // are declared before it and outlive it.
    testing_support::TestWorld t;
    RecordingPointers pointers;
    frontend::EventPump pump{t.world, &pointers};
};

TEST_F(EventPumpTest, LeftMouseButtonIsThePointerWithRowsFromTheBottom) {
    Send({Mouse(SDL_MOUSEMOTION, 10, 20), Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
          Mouse(SDL_MOUSEMOTION, 30, 239), Mouse(SDL_MOUSEBUTTONUP, 30, 239),
          // Other buttons are not pointers; mouse events made up from touches come as touches.
          Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
          Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEMOTION, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    // Rows are flipped and the pixel's centre is taken: y = 20 gives 240 - 20 - 0.5 = 219.5, and
    // the last row, 239, gives 0.5. The mouse has the id -1, and its moves are passed on even
    // before the button goes down.
    EXPECT_EQ(pointers.lines, (Lines{"move -1 10.5,219.5", "down -1 10.5,219.5", "move -1 30.5,0.5",
                                     "up -1 30.5,0.5"}));
}

TEST_F(EventPumpTest, EachFingerTakesTheSmallestFreePointerId) {
    Send({Finger(SDL_FINGERDOWN, 71, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 93, 0.5f, 1.0f),
          Finger(SDL_FINGERMOTION, 71, 0.5f, 0.5f), Finger(SDL_FINGERUP, 71, 0.5f, 0.5f),
          Finger(SDL_FINGERDOWN, 12, 0.0f, 0.0f),
          // Another touch device's finger 93 is another finger.
          Finger(SDL_FINGERDOWN, 93, 1.0f, 0.0f, 2),
          // A finger never seen going down, and touches made up from the mouse, are dropped.
          Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), Finger(SDL_FINGERUP, 5, 0.5f, 0.5f),
          Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    // (0.25, 0.25) becomes 0.25 * 320 = 80 and (1 - 0.25) * 240 = 180. Once finger 71 lifts,
    // finger 12 takes over its id 0; id 1 is still held, so the second device's finger gets 2.
    EXPECT_EQ(pointers.lines, (Lines{"down 0 80,180", "down 1 160,0", "move 0 160,120",
                                     "up 0 160,120", "down 0 0,240", "down 2 320,240"}));
}

TEST_F(EventPumpTest, FingersBeyondTheLimitAreIgnoredUntilOneLifts) {
    // The `<=` sends one finger more than the limit, and that last one gets no id.
    for (int i = 0; i <= frontend::EventPump::kMaxFingers; ++i) {
        Send({Finger(SDL_FINGERDOWN, 100 + i, 0.0f, 0.0f)});
    }
    Send({Finger(SDL_FINGERUP, 100 + frontend::EventPump::kMaxFingers, 0.0f, 0.0f),
          Finger(SDL_FINGERUP, 103, 0.0f, 0.0f), Finger(SDL_FINGERDOWN, 200, 0.0f, 0.0f)});
    // One line for each accepted finger, then one up and one down. The extra finger's lift leaves
    // no line, and finger 103, the fourth down, frees id 3 for finger 200.
    ASSERT_EQ(pointers.lines.size(),
              static_cast<std::size_t>(frontend::EventPump::kMaxFingers) + 2);
    EXPECT_EQ(pointers.lines[pointers.lines.size() - 2], "up 3 0,240");
    EXPECT_EQ(pointers.lines.back(), "down 3 0,240");
}

TEST_F(EventPumpTest, FocusAndMinimisingPauseAndResumeOnce) {
    Lines calls;
    t.world.CreateSceneObject("o").AddComponent<PauseRecorder>().lines = &calls;
    Send({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(calls, (Lines{"paused"}));
    EXPECT_TRUE(pump.Paused());
    Send({Window(SDL_WINDOWEVENT_RESTORED)});  // back on screen, but still without focus
    EXPECT_EQ(calls, (Lines{"paused"}));
    Send({Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(calls, (Lines{"paused", "resumed"}));
    // Minimised and unfocused are separate reasons to pause, and both must end before the game
    // resumes. Here focus returns first, so it is MAXIMIZED, counting as back on screen, that
    // resumes.
    Send({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_MAXIMIZED)});
    EXPECT_EQ(calls, (Lines{"paused", "resumed", "paused", "resumed"}));
    EXPECT_FALSE(pump.Paused());
}

TEST_F(EventPumpTest, ResizingSetsTheScreenSize) {
    Send({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720)});
    EXPECT_EQ(t.world.GetScreen().width, 1280);
    EXPECT_EQ(t.world.GetScreen().height, 720);
    // Positions follow the new size.
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 0, 0)});
    // 720 - 0 - 0.5 = 719.5; the old height would have given 239.5.
    EXPECT_EQ(pointers.lines, (Lines{"down -1 0.5,719.5"}));
}

struct QuitCase {
    const char* name;
    SDL_Event event;
};

class QuitEvents : public testing::TestWithParam<QuitCase> {};

TEST_P(QuitEvents, QuitTheWorld) {
    testing_support::TestWorld t;
    frontend::EventPump pump(t.world, nullptr);  // no pointer input: pointer events drop
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
    // Shows that an ordinary event neither quits the world nor needs a pointer receiver.
    EXPECT_FALSE(t.world.QuitRequested());
    pump.Handle(GetParam().event);
    EXPECT_TRUE(t.world.QuitRequested());
}

SDL_Event QuitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

INSTANTIATE_TEST_SUITE_P(Events, QuitEvents,
                         testing::Values(QuitCase{"Quit", QuitEvent()},
                                         QuitCase{"WindowClosed", Window(SDL_WINDOWEVENT_CLOSE)}),
                         testing_support::CaseName{});

}  // namespace
