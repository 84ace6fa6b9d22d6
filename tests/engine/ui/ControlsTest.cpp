// The UI controls' own rules: graphics and their rectangles, materials, sliders, and the
// serialized fields that template copies keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Material;
using engine::SceneObject;
using engine::Slider;
using Lines = std::vector<std::string>;

// Two refusals, each reported once: a graphic on an object with a plain transform, and a second
// graphic on an object that has one. Text and Image both count as graphics, so they exclude each
// other.
TEST(Graphic, NeedsARectangleAndIsAlone) {
    testing_support::TestWorld t;
    SceneObject& canvas = ui_test::MakeCanvas(t.world);
    SceneObject& plain = t.world.CreateSceneObject("Plain", &canvas.GetTransform());
    plain.AddComponent<Image>();
    SceneObject& box = ui_test::MakeBox(t.world, "Box", canvas, {100, 100});
    Image& first = box.AddComponent<Image>();
    box.AddComponent<engine::Text>();

    EXPECT_EQ(t.Errors(),
              (Lines{"A graphic on 'Plain' needs a RectTransform; it is neither drawn nor hit",
                     "'Box' already has a graphic; a second one is neither drawn nor hit"}));
    EXPECT_EQ(ui_test::RectOf(box).OwnGraphic(), &first);
    // (540, 960) is the centre of the 1080 x 1920 canvas, inside the 100 x 100 box. The Image must
    // be the one hit although the Text was added after it.
    EXPECT_EQ(t.world.GetModule<engine::PointerInput>().Raycast({540, 960}).graphic, &first);
}

TEST(Material, PropertiesByIdOnASharedDefault) {
    testing_support::TestWorld t;
    // The id is computed at compile time, so the two assertions below fail the build and not the
    // run: the same name gives the same id, and these two names give different ones.
    constexpr int32_t kWidth = Material::PropertyToID("_Width");
    static_assert(kWidth == Material::PropertyToID("_Width"));
    static_assert(kWidth != Material::PropertyToID("_Height"));
    SceneObject& canvas = ui_test::MakeCanvas(t.world);
    Image& a = ui_test::MakeBox(t.world, "A", canvas, {10, 10}).AddComponent<Image>();
    Image& b = ui_test::MakeBox(t.world, "B", canvas, {10, 10}).AddComponent<Image>();
    Material& own = t.world.CreateAsset<Material>("Radial");

    // Neither image has its own material, so this write lands in the shared default and is seen
    // through the other image too. Code that wants a value for one image must first give it a
    // material.
    a.GetMaterial().SetFloat(kWidth, 200);
    EXPECT_EQ(&a.GetMaterial(), &b.GetMaterial());  // both without a material of their own
    EXPECT_EQ(b.GetMaterial().GetFloat(kWidth), 200.0f);
    EXPECT_EQ(a.GetMaterial().Name(), "Default UI Material");
    b.SetMaterial(&own);
    EXPECT_EQ(&b.GetMaterial(), &own);
    // Switching materials carries no properties over. A property that was never set reads as 0, so
    // HasFloat is the way to tell it from one set to 0.
    EXPECT_FALSE(own.HasFloat(kWidth));
    EXPECT_EQ(own.GetFloat(kWidth), 0.0f);
    // Destroys the material while an image still refers to it. The image must fall back to the
    // default and not keep using the dead asset.
    t.world.DestroyImmediate(own);
    EXPECT_EQ(&b.GetMaterial(), &a.GetMaterial());  // back to the default
}

TEST(CanvasGroup, AlphaStaysWithinZeroAndOne) {
    testing_support::TestWorld t;
    auto& group = t.world.CreateSceneObject("G").AddComponent<engine::CanvasGroup>();
    group.SetAlpha(1.5f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    group.SetAlpha(-0.5f);
    EXPECT_EQ(group.Alpha(), 0.0f);
    // NaN passes through an ordinary pair of range comparisons, so it needs its own handling; here
    // the alpha is 0 before the call and must still be 0 after it.
    group.SetAlpha(NAN);
    EXPECT_EQ(group.Alpha(), 0.0f);
}

class SliderTest : public testing::Test {
protected:
    // The listener is added before a test touches the slider, so `heard` holds the notifications
    // in order from the test's first change.
    void SetUp() override {
        slider.SetFillRect(&ui_test::RectOf(fill));
        slider.onValueChanged.Subscribe(
            engine::Delegate<float>::Bind(&bar, [this](float v) { heard.push_back(v); }));
    }
    // The slider shows its value by moving the fill's right anchor, a fraction of the bar's width
    // from 0 to 1.
    float FillEnd() const { return ui_test::RectOf(fill).AnchorMax().x; }

    // The members are initialised in this order and each needs those above it: the world, the
    // canvas, the bar on it, the fill inside the bar, and the slider on the bar.
    testing_support::TestWorld t;
    SceneObject& canvas = ui_test::MakeCanvas(t.world);
    SceneObject& bar = ui_test::MakeBox(t.world, "Bar", canvas, {300, 20});
    SceneObject& fill = ui_test::MakeStretched(t.world, "Fill", bar);
    Slider& slider = bar.AddComponent<Slider>();
    std::vector<float> heard;
};

TEST_F(SliderTest, KeepsTheValueInRangeAndTellsOnlyChanges) {
    slider.SetMaxValue(3);
    slider.SetValue(2);
    slider.SetValue(2);  // no change, no notification
    EXPECT_NEAR(FillEnd(), 2.0f / 3.0f, 1e-6f);
    // 7 is limited to the maximum and heard as 3. The NaN after it changes nothing and is not
    // heard. Shrinking the range to 2.5 moves the value, so that is heard as well.
    slider.SetValue(7);
    slider.SetValue(NAN);
    slider.SetMaxValue(2.5f);  // the range shrinks under the value
    slider.SetMinValue(-1);    // the fill moves, the value does not
    // The value is at the top of the range -1 to 2.5, so the fraction is (2.5 + 1) / 3.5 = 1.
    EXPECT_NEAR(FillEnd(), 1.0f, 1e-6f);

    EXPECT_EQ(heard, (std::vector<float>{2, 3, 2.5f}));
    EXPECT_EQ(slider.Value(), 2.5f);
    EXPECT_EQ(slider.NormalizedValue(), 1.0f);
}

TEST_F(SliderTest, WholeNumbersRoundAndAnEmptyRangeShowsNothing) {
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    // A half goes up to 3; rounding halves to the even number would give 2.
    slider.SetValue(2.5f);
    EXPECT_EQ(slider.Value(), 3.0f);
    slider.SetValue(7.4f);
    EXPECT_EQ(slider.Value(), 7.0f);

    slider.SetMaxValue(0);  // a one-row upgrade table: 0 of 0
    EXPECT_EQ(slider.Value(), 0.0f);
    // With minimum and maximum equal the fraction would be 0 / 0, so an empty range has to be
    // given 0 explicitly.
    EXPECT_EQ(slider.NormalizedValue(), 0.0f);
    EXPECT_EQ(FillEnd(), 0.0f);
    slider.SetMaxValue(-1);  // min above max: the range is taken the other way round
    // The range now runs from -1 to 0, so 5 is limited to 0. That is the value already held, which
    // is why `heard` gets no fourth entry.
    slider.SetValue(5);
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(heard, (std::vector<float>{3, 7, 0}));
}

// References in a template are copied in two ways. Those to things outside it (camera, sprite,
// material) must still point to the same objects, while the slider's fill, which is inside it,
// must point to the copy's own child.
TEST(UiTemplates, CopiesKeepEveryControlsSettings) {
    testing_support::TestWorld t;
    auto& sprite = t.world.CreateAsset<engine::Sprite>("Knob");
    auto& material = t.world.CreateAsset<Material>("Radial");
    auto& camera = t.world.CreateSceneObject("Camera").AddComponent<engine::Camera>();
    SceneObject& screen = t.world.CreateTemplate<engine::RectTransform>("Screen");
    auto& canvas = screen.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetScaleFactor(1.5f);
    canvas.SetSortingOrder(4);
    canvas.SetPlaneDistance(12);
    screen.AddComponent<engine::CanvasGroup>().SetAlpha(0.25f);
    SceneObject& buy = t.world.CreateTemplate<engine::RectTransform>("Buy", &screen.GetTransform());
    buy.AddComponent<engine::Button>().SetInteractable(false);
    // The button brings its own Image, so there is one to fetch without adding it.
    Image& image = *buy.GetComponent<Image>();
    image.SetColor({0.5f, 0.5f, 0.5f, 1});
    image.SetRaycastTarget(false);
    image.SetSprite(&sprite);
    image.SetMaterial(&material);
    SceneObject& label =
        t.world.CreateTemplate<engine::RectTransform>("Label", &buy.GetTransform());
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Max");
    text.SetFontSize(24);
    text.SetColor(Color::Black());
    SceneObject& bar = t.world.CreateTemplate<engine::RectTransform>("Bar", &screen.GetTransform());
    SceneObject& fill = t.world.CreateTemplate<engine::RectTransform>("Fill", &bar.GetTransform());
    auto& slider = bar.AddComponent<Slider>();
    // Set before the value, since the value is kept within the range that holds at the time.
    slider.SetMaxValue(4);
    slider.SetWholeNumbers(true);
    slider.SetValue(2);
    slider.SetFillRect(&ui_test::RectOf(fill));
    auto& world = screen.AddComponent<engine::WorldText>();
    world.SetText("3.5");
    world.SetFontSize(2);

    SceneObject& copy = t.world.Instantiate(screen);

    const auto& c = *copy.GetComponent<engine::Canvas>();
    EXPECT_EQ(c.GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(c.WorldCamera(), &camera);
    EXPECT_EQ(c.ScaleFactor(), 1.5f);
    EXPECT_EQ(c.SortingOrder(), 4);
    EXPECT_EQ(c.PlaneDistance(), 12.0f);
    EXPECT_EQ(copy.GetComponent<engine::CanvasGroup>()->Alpha(), 0.25f);
    // Children keep the order they were made in: Buy is child 0 of the screen and Bar is child 1.
    SceneObject& copyBuy = copy.GetTransform().GetChild(0).GetSceneObject();
    EXPECT_FALSE(copyBuy.GetComponent<engine::Button>()->Interactable());
    const Image& copyImage = *copyBuy.GetComponent<Image>();
    EXPECT_EQ(copyImage.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(copyImage.RaycastTarget());
    EXPECT_EQ(copyImage.GetSprite(), &sprite);
    // Asks for the image's own material, because GetMaterial would answer with the shared default
    // if the reference had been lost.
    EXPECT_EQ(copyImage.OwnMaterial(), &material);
    const auto& copyText =
        *copyBuy.GetTransform().GetChild(0).GetSceneObject().GetComponent<engine::Text>();
    EXPECT_EQ(copyText.GetText(), "Max");
    EXPECT_EQ(copyText.FontSize(), 24.0f);
    EXPECT_EQ(copyText.GetColor(), Color::Black());
    SceneObject& copyBar = copy.GetTransform().GetChild(1).GetSceneObject();
    const auto& copySlider = *copyBar.GetComponent<Slider>();
    EXPECT_EQ(copySlider.MaxValue(), 4.0f);
    EXPECT_TRUE(copySlider.WholeNumbers());
    EXPECT_EQ(copySlider.Value(), 2.0f);
    EXPECT_EQ(copySlider.FillRect(), &copyBar.GetTransform().GetChild(0));  // remapped
    // A value of 2 in the range 0 to 4 puts the fill's end at 0.5.
    EXPECT_EQ(copySlider.FillRect()->AnchorMax().x, 0.5f);  // shown from the first enable
    EXPECT_EQ(copy.GetComponent<engine::WorldText>()->GetText(), "3.5");
    EXPECT_EQ(copy.GetComponent<engine::WorldText>()->FontSize(), 2.0f);
}

}  // namespace
