/*
 * Checks that the UI asset types can be created by menu path once RegisterUiAssetTypes has filled
 * the world's AssetMenu. Its test creates an asset from each path, then checks the dynamic type
 * and the name.
 */
#include <gtest/gtest.h>

#include "engine/AssetMenu.h"
#include "tests/support/TestWorld.h"
#include "ui/AssetMenuEntries.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/SubStates/UISubState.h"

namespace {

using namespace Trelk::Systems::UI;

TEST(UiAssetMenuEntries, EveryUiAssetTypeIsMadeByItsMenuPath) {
    testing_support::TestWorld t;
    engine::AssetMenu& menu = t.world.GetModule<engine::AssetMenu>();
    RegisterUiAssetTypes(menu);

    engine::Asset* system = menu.Create("Trelk/Systems/UI/UISystem");
    engine::Asset* state = menu.Create("Trelk/Systems/UI/UIState", "Gameplay");
    engine::Asset* subState = menu.Create("Trelk/Systems/UI/UISubState");
    EXPECT_NE(dynamic_cast<UISystem*>(system), nullptr);
    EXPECT_NE(dynamic_cast<UIState*>(state), nullptr);
    EXPECT_NE(dynamic_cast<UISubState*>(subState), nullptr);
    // Without a name argument the asset is named after the last part of its path; a given name,
    // such as Gameplay, replaces it.
    EXPECT_EQ(system->Name(), "UISystem");
    EXPECT_EQ(state->Name(), "Gameplay");
    EXPECT_EQ(subState->Name(), "UISubState");
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
