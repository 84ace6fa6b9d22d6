/*
 * Puts the UI asset types on the given menu; content creates them by these exact strings, so
 * renaming a path affects it.
 */
#include "ui/AssetMenuEntries.h"

#include "engine/AssetMenu.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/SubStates/UISubState.h"

void RegisterUiAssetTypes(engine::AssetMenu& menu) {
    using namespace Trelk::Systems::UI;
    menu.Register<UISystem>("Trelk/Systems/UI/UISystem");
    menu.Register<UIState>("Trelk/Systems/UI/UIState");
    menu.Register<UISubState>("Trelk/Systems/UI/UISubState");
}
