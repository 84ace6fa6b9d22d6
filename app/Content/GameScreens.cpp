/*
 * Builds the four UI states and one canvas whose screens follow them. BuildGameScreens makes the
 * states, then the canvas while it is inactive, then the touch area and the screens, and activates
 * the canvas last. ScreenMaker supplies the repeated pieces: a screen tied to its states, a panel
 * over a backdrop, a button with its sound. UpgradeRow lays out one line of the upgrades panel for
 * either kind of track. The order of creation matters, because siblings made later lie over
 * earlier ones.
 */
#include "app/Content/GameScreens.h"

#include <string>
#include <vector>

#include "app/Content/ButtonSound.h"
#include "app/Content/CanvasScaler.h"
#include "app/Content/LevelNumberLabel.h"
#include "app/Content/UiBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/GameFlow/UI_ContinueButton.h"
#include "game/GameFlow/UI_RestartButton.h"
#include "game/Input/InputArea.h"
#include "game/Upgrades/UI_FloatUpgradeSystemButton.h"
#include "game/Upgrades/UI_FloatUpgradeSystemLevel.h"
#include "game/Upgrades/UI_IntUpgradeSystemButton.h"
#include "game/Upgrades/UI_IntUpgradeSystemLevel.h"
#include "ui/Behaviours/UIBehaviour.h"
#include "ui/Behaviours/UIMenuBehaviourFader.h"
#include "ui/Displays/UIText_IntVariableDisplay.h"
#include "ui/StateMachine/UIStateButton.h"

namespace app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlignment;
using engine::Vector2;
using Trelk::Systems::UI::UIState;

// The palette: deep blue panels, white text, a warm yellow for the main actions.
constexpr Color kPanel{0.09f, 0.11f, 0.19f, 1.0f};
// The alpha of 0.72 lets what lies behind the top bar show through; the panels are opaque.
constexpr Color kBar{0.05f, 0.06f, 0.11f, 0.72f};
constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kMuted{0.78f, 0.82f, 0.92f, 1.0f};
constexpr Color kAction{1.0f, 0.78f, 0.18f, 1.0f};
// Dark text for the yellow and white buttons, where kText would hardly show.
constexpr Color kActionText{0.12f, 0.09f, 0.02f, 1.0f};
constexpr Color kSecondary{0.30f, 0.55f, 0.95f, 1.0f};
constexpr Color kDanger{0.93f, 0.32f, 0.28f, 1.0f};
constexpr Color kCoin{1.0f, 0.84f, 0.0f, 1.0f};
// The empty part of a level bar; kFill covers it as far as the level reaches.
constexpr Color kTrack{0.22f, 0.25f, 0.36f, 1.0f};
constexpr Color kFill{0.35f, 0.85f, 0.45f, 1.0f};

// Helper for one build. It keeps references, not copies, so the world and the asset struct must
// outlive it. Its methods return what they make, so the caller can add children or set the
// remaining fields.
class ScreenMaker {
public:
    ScreenMaker(engine::World& world, const ScreenAssets& assets)
        : world_(world), assets_(assets), ui_(world) {}

    // Makes one state asset tied to the shared UI system. `popup` is true for a state shown over
    // another screen, as Upgrades is; the other three pass false.
    UIState& State(const std::string& name, bool popup) {
        UIState& state = world_.CreateAsset<UIState>(name);
        state._system = assets_.ui;
        state.isPopUp = popup;
        return state;
    }

    // A screen: a behaviour over the whole canvas following `states`, with its "Content".
    SceneObject& Screen(const std::string& name, SceneObject& canvas, std::vector<UIState*> states,
                        TransitionType transition, float time) {
        // Covers the whole canvas, so anchors inside the screen refer to the canvas edges whatever
        // its shape.
        SceneObject& screen = ui_.Stretched(name, canvas);
        auto& behaviour = screen.AddComponent<UIBehaviour>();
        behaviour.uiSystem = assets_.ui;
        // The behaviour takes a list of states, though each screen built here passes exactly one.
        for (UIState* state : states) behaviour.activeStates.emplace_back(state);
        behaviour.transition = transition;
        behaviour.time = time;
        return screen;
    }
    // A child of its own, so that a backdrop can lie beneath it as a sibling instead of being part
    // of it.
    SceneObject& Content(SceneObject& screen) { return ui_.Stretched("Content", screen); }

    // A full-screen shade that darkens what lies behind an open screen and takes its touches.
    void Backdrop(SceneObject& screen) {
        SceneObject& backdrop = ui_.Stretched("Backdrop", screen);
        // Starts fully transparent; the strength of the shade is the fader's 0.55, set below.
        ui_.Fill(backdrop, Color{0, 0, 0, 0});
        auto& fader = backdrop.AddComponent<Trelk::Systems::UI::UIMenuBehaviourFader>();
        fader._darkAlpha = 0.55f;
        backdrop.GetTransform().SetAsFirstSibling();  // under the content
    }

    // Centred, since anchor and pivot are both the middle. The largest panel here, 940 by 880,
    // still leaves 70 units at each side and 100 above and below on a canvas of 1080 by 1080.
    SceneObject& Panel(SceneObject& content, Vector2 size) {
        SceneObject& panel = ui_.Box("Panel", content, {0.5f, 0.5f}, size);
        ui_.Fill(panel, kPanel, true);  // a tap on the panel stays on the panel
        return panel;
    }

    // A screen that opens over another: its content is a panel of `size` in the middle, over a
    // backdrop shading what lies behind. Returns the panel.
    SceneObject& PanelScreen(const std::string& name, SceneObject& canvas, UIState& state,
                             TransitionType transition, Vector2 size) {
        SceneObject& screen = Screen(name, canvas, {&state}, transition, 0.3f);
        // The content is made before the backdrop, which then moves itself to the first place.
        // Without that move the backdrop would lie over the panel.
        SceneObject& content = Content(screen);
        Backdrop(screen);
        return Panel(content, size);
    }

    // A button of type T with a label; its click also plays the button sound.
    template <class T>
    T& Button(const std::string& name, SceneObject& parent, Vector2 anchor, Vector2 size,
              Vector2 offset, const std::string& label, Color color, Color labelColor) {
        SceneObject& object = ui_.Box(name, parent, anchor, size, offset);
        // T decides what the click does. It is returned with its targets still unset, and callers
        // fill them in while the canvas is inactive, before the button wakes.
        T& button = object.AddComponent<T>();
        ui_.Fill(object, color, true);
        ui_.Label("Label", object, label, 52, labelColor);
        // A separate component on the same object, so the sound is added in the same way whatever
        // T is.
        object.AddComponent<ButtonSound>().sounds = assets_.sounds;
        return button;
    }

    engine::Text& Title(SceneObject& parent, const std::string& text, Color color,
                        float offsetFromTop) {
        // The box hangs from the parent's top edge and y grows upwards, hence the minus: an offset
        // of 50 puts the 120-high title between 50 and 170 units below the edge.
        SceneObject& box = ui_.Box("Title", parent, {0.5f, 1.0f}, {760, 120}, {0, -offsetFromTop});
        return ui_.Label("Text", box, text, 84, color);
    }

    UiBuilder& Ui() { return ui_; }
    engine::World& GetWorld() { return world_; }
    const ScreenAssets& Assets() { return assets_; }

private:
    engine::World& world_;
    const ScreenAssets& assets_;
    UiBuilder ui_;
};

// One row of the upgrades screen: the track's name, its level bar and its buy button.
template <class Level, class BuyButton, class Track>
void UpgradeRow(ScreenMaker& maker, SceneObject& panel, const std::string& name,
                const std::string& title, Track& track, float offsetFromTop) {
    UiBuilder& ui = maker.Ui();
    // Rows are 200 high, so the offsets 260 and 480 used below leave 20 units between the two
    // rows. Inside the 840 width, the caption and bar take the left 480 and the buy button the
    // right 300.
    SceneObject& row = ui.Box(name, panel, {0.5f, 1.0f}, {840, 200}, {0, -offsetFromTop});
    SceneObject& caption = ui.Box("Caption", row, {0.0f, 1.0f}, {480, 80}, {0, 0});
    ui.Label("Text", caption, title, 56, kText, TextAlignment::MiddleLeft);

    // The level bar: a track with a fill the slider stretches, and "level/last" beside it.
    SceneObject& bar = ui.Box("LevelBar", row, {0.0f, 0.0f}, {480, 44}, {0, 34});
    ui.Fill(bar, kTrack);
    SceneObject& fill = ui.Stretched("Fill", bar);
    ui.Fill(fill, kFill);
    // Set to whole numbers because a level has no fractions. The slider needs the fill's rect, so
    // the fill is made before it.
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetWholeNumbers(true);
    slider.SetFillRect(&UiBuilder::Rect(fill));
    // Shares the caption's line, from 300 to 500 units across. The caption is left-aligned and
    // this text right-aligned, so short titles such as "Engine" stay clear of it.
    SceneObject& levelText = ui.Box("LevelText", row, {0.0f, 1.0f}, {200, 80}, {300, 0});
    engine::Text& levelLabel =
        ui.Label("Text", levelText, "", 48, kMuted, TextAlignment::MiddleRight);
    // Level must accept this kind of track: the whole-number class for the engine, the fractional
    // one for grip. The canvas is still inactive, so the three fields are set before the component
    // wakes.
    auto& level = bar.AddComponent<Level>();
    level._upgradeSystem = &track;
    level._slider = &slider;
    level._levelText = &levelLabel;

    // The buy button: white while the next level can be bought, grey at the top.
    SceneObject& buyObject = ui.Box("Buy", row, {1.0f, 0.5f}, {300, 150});
    // Built by hand instead of through ScreenMaker's Button, because it carries a coin and a price
    // where that one puts a single centred label.
    auto& buy = buyObject.AddComponent<BuyButton>();
    engine::Image& background = ui.Fill(buyObject, Color::White(), true);
    SceneObject& icon = ui.Box("Coin", buyObject, {0.0f, 0.5f}, {56, 56}, {36, 0});
    ui.Fill(icon, kCoin);
    // Ends 20 units from the button's right edge and spans 90 to 280 of its 300, which leaves the
    // left end to the coin.
    SceneObject& priceBox = ui.Box("Price", buyObject, {1.0f, 0.5f}, {190, 120}, {-20, 0});
    engine::Text& price = ui.Label("Text", priceBox, "", 56, kActionText);
    // Added here as well, since this button does not get its sound from ScreenMaker's Button.
    buyObject.AddComponent<ButtonSound>().sounds = maker.Assets().sounds;
    buy._priceText = &price;
    buy._currencyIcon = &icon;
    buy._background = &background;
    buy._upgradeSystem = &track;
}

}  // namespace

// Both upgrade tracks in `assets` are dereferenced while the rows are built, so they must not be
// null. The other pointers are only handed on to components and states.
GameScreens BuildGameScreens(engine::World& world, const ScreenAssets& assets) {
    ScreenMaker maker(world, assets);
    UiBuilder& ui = maker.Ui();
    GameScreens screens;
    // The states come first, because the screens and buttons below take pointers to them. That
    // lets the gameplay button open Upgrades long before the upgrades screen itself is built.
    screens.gameplay = &maker.State("Gameplay", false);
    screens.complete = &maker.State("LevelComplete", false);
    screens.failed = &maker.State("LevelFailed", false);
    screens.upgrades = &maker.State("Upgrades", true);

    SceneObject& canvasObject = world.CreateSceneObject<engine::RectTransform>("Canvas");
    // Built inactive: every component wakes once its fields are set, when the canvas shows.
    canvasObject.SetActive(false);
    canvasObject.AddComponent<engine::Canvas>();
    // On the canvas's own object, because the scaler looks for its canvas there.
    canvasObject.AddComponent<CanvasScaler>();
    screens.canvas = &canvasObject;

    // Touches no button takes go to the cars, through the input asset.
    SceneObject& area = ui.Stretched("TouchArea", canvasObject);
    // Invisible but a touch target over the whole canvas. It is the canvas's first child, so each
    // button made later lies above it and gets the touch first.
    ui.Fill(area, Color{0, 0, 0, 0}, true);
    area.AddComponent<InputArea>()._customInput = assets.input;

    // ----- gameplay -----
    SceneObject& gameplay = maker.Screen("GameplayScreen", canvasObject, {screens.gameplay},
                                         TransitionType::Fade, 0.25f);
    SceneObject& hud = maker.Content(gameplay);
    SceneObject& topBar = ui.Band("TopBar", hud, true, 150);
    // The bar itself catches no touches, so a press beside its button passes on to the touch area.
    ui.Fill(topBar, kBar);
    SceneObject& levelBox = ui.Box("Level", topBar, {0.0f, 0.5f}, {420, 120}, {40, 0});
    // "Level 1" stands only until LevelNumberLabel wakes and writes the real number. That
    // component goes on the label's own object, since it looks for the text there.
    ui.Label("Text", levelBox, "Level 1", 64, kText, TextAlignment::MiddleLeft)
        .GetSceneObject()
        .AddComponent<LevelNumberLabel>()
        .counter = assets.level;
    // The coins: the number, right-aligned, just left of a coin at the bar's right end.
    SceneObject& coinsBox = ui.Box("Coins", topBar, {1.0f, 0.5f}, {420, 120}, {-40, 0});
    // The coin takes the last 48 of the box's 420 units, from 372 to 420. The number box ends at
    // 350, which leaves a gap of 22.
    ui.Fill(ui.Box("Coin", coinsBox, {1.0f, 0.5f}, {48, 48}), kCoin);
    SceneObject& coinsNumber = ui.Box("Number", coinsBox, {0.0f, 0.5f}, {350, 120});
    engine::Text& coins = ui.Label("Text", coinsNumber, "", 60, kText, TextAlignment::MiddleRight);
    // The label starts empty and the display on the same object supplies the number, so the HUD
    // needs no code of its own to follow the coins.
    auto& coinsDisplay = coins.GetSceneObject().AddComponent<UIText_IntVariableDisplay>();
    coinsDisplay._variable = assets.coins;
    // In the bar, between the level and the coins, clear of the track below.
    maker
        .Button<Trelk::Systems::UI::UIStateButton>("UpgradesButton", topBar, {0.5f, 0.5f},
                                                   {300, 100}, {}, "Upgrades", kSecondary, kText)
        ._state = screens.upgrades;
    SceneObject& hint = ui.Band("Hint", hud, false, 170);
    ui.Label("Text", hint, "Tap a car to start it.\nDon't let two cars crash!", 46, kText);

    // ----- level complete -----
    SceneObject& completePanel = maker.PanelScreen(
        "CompleteScreen", canvasObject, *screens.complete, TransitionType::Scale, {860, 620});
    // From the top of the 620-high panel, the title takes 50 to 170 and the subtitle 180 to 260.
    // The buttons count from the bottom edge: Upgrades 50 to 160, Continue 200 to 330.
    maker.Title(completePanel, "Level complete!", kAction, 50);
    ui.Label("Subtitle", ui.Box("Subtitle", completePanel, {0.5f, 1.0f}, {760, 80}, {0, -180}),
             "Every car reached the finish.", 44, kMuted);
    auto& continueButton = maker.Button<trelk_game::Scripts::UI_ContinueButton>(
        "ContinueButton", completePanel, {0.5f, 0.0f}, {560, 130}, {0, 200}, "Continue", kAction,
        kActionText);
    // The counter, the spawner and the save event are the same assets the rest of the game uses,
    // so a click here acts on the real progress.
    continueButton._currentLevel = assets.level;
    continueButton._levelSpawner = assets.spawner;
    continueButton._save_Event = assets.save;
    maker
        .Button<Trelk::Systems::UI::UIStateButton>("UpgradesButton", completePanel, {0.5f, 0.0f},
                                                   {560, 110}, {0, 50}, "Upgrades", kSecondary,
                                                   kText)
        ._state = screens.upgrades;

    // ----- level failed -----
    SceneObject& failedPanel = maker.PanelScreen("FailedScreen", canvasObject, *screens.failed,
                                                 TransitionType::FromTop, {860, 560});
    // This panel is 560 high and its subtitle has two lines, so that box is 120 high instead of 80
    // and ends 300 below the top; the button starts at 370.
    maker.Title(failedPanel, "Crash!", kDanger, 50);
    ui.Label("Subtitle", ui.Box("Subtitle", failedPanel, {0.5f, 1.0f}, {760, 120}, {0, -180}),
             "Start the cars one at a time,\nwhen the road ahead is clear.", 44, kMuted);
    maker
        .Button<trelk_game::Scripts::UI_RestartButton>("RestartButton", failedPanel, {0.5f, 0.0f},
                                                       {560, 130}, {0, 60}, "Try again", kAction,
                                                       kActionText)
        ._levelSpawner = assets.spawner;

    // ----- upgrades (a popup) -----
    SceneObject& upgradesPanel = maker.PanelScreen(
        "UpgradesScreen", canvasObject, *screens.upgrades, TransitionType::FromBottom, {940, 880});
    maker.Title(upgradesPanel, "Upgrades", kText, 40);
    // Sits directly under the title, which ends 160 below the panel's top, and ends at 230, above
    // the first row at 260.
    SceneObject& wallet = ui.Box("Coins", upgradesPanel, {0.5f, 1.0f}, {400, 70}, {0, -160});
    auto& walletDisplay = ui.Label("Text", wallet, "", 48, kCoin)
                              .GetSceneObject()
                              .AddComponent<UIText_IntVariableDisplay>();
    walletDisplay._variable = assets.coins;
    // Bound to the same variable as the HUD's number, with a text in place of the coin icon.
    walletDisplay._context = "Coins: ";
    // The two classes are named here and the track type is deduced, so pairing a class with the
    // wrong kind of track fails to compile.
    UpgradeRow<trelk_game::Scripts::UpgradeSystem::UI_IntUpgradeSystemLevel,
               trelk_game::Scripts::UpgradeSystem::UI_IntUpgradeSystemButton>(
        maker, upgradesPanel, "EngineRow", "Engine", *assets.engineUpgrade, 260);
    UpgradeRow<trelk_game::Scripts::UpgradeSystem::UI_FloatUpgradeSystemLevel,
               trelk_game::Scripts::UpgradeSystem::UI_FloatUpgradeSystemButton>(
        maker, upgradesPanel, "GripRow", "Grip", *assets.gripUpgrade, 480);
    // Any ordinary state leaves a popup for the screen it was opened over.
    maker
        .Button<Trelk::Systems::UI::UIStateButton>("BackButton", upgradesPanel, {0.5f, 0.0f},
                                                   {420, 110}, {0, 50}, "Back", kSecondary, kText)
        ._state = screens.gameplay;
    // Wakes the whole tree at once. Objects and fields added after this point would meet
    // components that are already running.
    canvasObject.SetActive(true);
    return screens;
}

}  // namespace app
