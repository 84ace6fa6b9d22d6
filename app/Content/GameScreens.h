#pragma once

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/World.h"
#include "game/Audio/AudioData.h"
#include "game/Input/CustomInput.h"
#include "game/Levels/LevelSpawner.h"
#include "game/Upgrades/FloatUpgradeSystem.h"
#include "game/Upgrades/IntUpgradeSystem.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"

namespace app {

/// What the screens are built from: the assets they show and act on.
struct ScreenAssets {
    Trelk::Systems::UI::UISystem* ui = nullptr;
    Trelk::Systems::Core::ReactiveVariables::IntVariable* level = nullptr;
    Trelk::Systems::Core::ReactiveVariables::IntVariable* coins = nullptr;
    trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem* engineUpgrade = nullptr;
    FloatUpgradeSystem* gripUpgrade = nullptr;
    Trelk::LevelSpawner* spawner = nullptr;
    Trelk::Systems::Core::Events::SimpleEvent* save = nullptr;
    CustomInput* input = nullptr;
    Trelk::Systems::Audio::AudioData* sounds = nullptr;  // the "Button" sound
};

/// The screen states and the scene objects that tests and tools look for by name.
struct GameScreens {
    Trelk::Systems::UI::UIState* gameplay = nullptr;
    Trelk::Systems::UI::UIState* complete = nullptr;
    Trelk::Systems::UI::UIState* failed = nullptr;
    /// A popup over the gameplay or complete screen; its back button returns to that screen.
    Trelk::Systems::UI::UIState* upgrades = nullptr;
    engine::SceneObject* canvas = nullptr;
};

/// Makes the four screen states (assets, not loaded yet) and the canvas with every screen:
///  - gameplay: the level number and the coins along the top, an upgrades button, a hint;
///  - level complete: a backdrop, "Level complete!", continue and upgrades buttons;
///  - level failed: a backdrop, "Crash!", a try-again button;
///  - upgrades (a popup): a backdrop and, per upgrade track, its level bar and buy button.
/// Behind them all lies the touch area that reports presses to `input`, so touches that no
/// button takes reach the cars. Laid out by anchors, so upright and landscape screens both
/// work (see CanvasScaler).
GameScreens BuildGameScreens(engine::World& world, const ScreenAssets& assets);

}  // namespace app
