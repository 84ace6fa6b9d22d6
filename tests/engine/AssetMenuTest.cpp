#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetMenu.h"
#include "tests/support/TestWorld.h"

namespace {

struct Palette : engine::Asset {};
struct Melody : engine::Asset {};

TEST(AssetMenu, MakesAnUnloadedAssetOfTheRegisteredTypeByPath) {
    testing_support::TestWorld t;
    auto& menu = t.world.GetModule<engine::AssetMenu>();
    menu.Register<Palette>("Art/Palette");
    menu.Register<Melody>("Sound/Melody", "Theme");

    engine::Asset* named = menu.Create("Art/Palette", "Sunset");
    engine::Asset* unnamed = menu.Create("Art/Palette");
    engine::Asset* byDefault = menu.Create("Sound/Melody");
    ASSERT_NE(dynamic_cast<Palette*>(named), nullptr);
    EXPECT_EQ(named->Name(), "Sunset");
    EXPECT_FALSE(named->IsLoaded());
    EXPECT_EQ(unnamed->Name(), "Palette");  // the path's last segment
    ASSERT_NE(dynamic_cast<Melody*>(byDefault), nullptr);
    EXPECT_EQ(byDefault->Name(), "Theme");
    EXPECT_EQ(menu.Paths(), (std::vector<std::string>{"Art/Palette", "Sound/Melody"}));
}

TEST(AssetMenu, AnUnknownPathIsAnErrorAndMakesNothing) {
    testing_support::TestWorld t;
    auto& menu = t.world.GetModule<engine::AssetMenu>();
    const std::size_t before = t.world.Registry().Count();
    EXPECT_EQ(menu.Create("Art/Missing"), nullptr);
    EXPECT_EQ(t.world.Registry().Count(), before);
    EXPECT_EQ(t.Errors(),
              (std::vector<std::string>{"Asset menu: no asset type under 'Art/Missing'"}));
}

TEST(AssetMenu, RegisteringAPathAgainReplacesItsType) {
    testing_support::TestWorld t;
    auto& menu = t.world.GetModule<engine::AssetMenu>();
    menu.Register<Palette>("Art/Thing");
    menu.Register<Melody>("Art/Thing");
    EXPECT_NE(dynamic_cast<Melody*>(menu.Create("Art/Thing")), nullptr);
    EXPECT_EQ(menu.Paths().size(), 1u);
}

}  // namespace
