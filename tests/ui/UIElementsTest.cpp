/*
 * Checks that button, image and text elements find the control they wrap, pass calls on to it, and
 * cope when it is destroyed or replaced. The tests add an element to an object, act through the
 * element or its control, and read the outcome from the control, the recorded calls or the state
 * machine. The control is looked up when it is asked for, but clicks arrive through a subscription
 * made on enable, so a replaced button needs a new enable before its clicks count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UIStateButton.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/UIElements/ButtonElement.h"
#include "ui/UIElements/ImageElement.h"
#include "ui/UIElements/TextElement.h"

namespace {

using engine::Button;
using engine::SceneObject;
using Trelk::Systems::Core::UIElements::ButtonElement;
using Trelk::Systems::Core::UIElements::ImageElement;
using Trelk::Systems::Core::UIElements::TextElement;
using Names = std::vector<std::string>;

// Records its clicks; its base class adds a line first, as an override chain would.
class RecordingBase : public ButtonElement {
public:
    // Grows over all clicks and is not cleared: one click adds two entries, so a second click that
    // got through would make four.
    Names calls;

protected:
    void OnClick() override {
        ButtonElement::OnClick();
        calls.push_back("base");
    }
};
class RecordingButton : public RecordingBase {
protected:
    void OnClick() override {
        RecordingBase::OnClick();
        calls.push_back("derived");
    }
};

// Exposes the protected text members.
class OpenTextElement : public TextElement {
public:
    using TextElement::SetText;
    using TextElement::ThisText;
};

class UIElementsTest : public testing::Test {
protected:
    SceneObject& UiObject(const std::string& name, SceneObject* parent = nullptr) {
        return t.world.CreateSceneObject<engine::RectTransform>(
            name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }

    testing_support::TestWorld t;
};

TEST_F(UIElementsTest, ElementAddsItsRequiredControl) {
    SceneObject& object = UiObject("Button");
    RecordingButton& element = object.AddComponent<RecordingButton>();
    // Must stop the test here: with no button at all, the comparison below could pass as null
    // equal to null.
    ASSERT_NE(object.GetComponent<Button>(), nullptr);
    EXPECT_EQ(element.ThisButton(), object.GetComponent<Button>());
    EXPECT_NE(UiObject("Image").AddComponent<ImageElement>().ThisImage(), nullptr);
    EXPECT_NE(UiObject("Text").AddComponent<OpenTextElement>().ThisText(), nullptr);
}

TEST_F(UIElementsTest, ClickRunsTheOverrideChainOnceHoweverOftenTheElementWasEnabled) {
    SceneObject& object = UiObject("Button");
    RecordingButton& element = object.AddComponent<RecordingButton>();
    // The element was already enabled when it was added, so this pair makes a second enable. A
    // subscription left from the first would record four calls for one click.
    element.SetEnabled(false);
    element.SetEnabled(true);
    element.ThisButton()->Click();
    EXPECT_EQ(element.calls, (Names{"base", "derived"}));

    element.SetEnabled(false);
    element.ThisButton()->Click();
    EXPECT_EQ(element.calls.size(), 2u);
}

TEST_F(UIElementsTest, OwnButtonFirstThenTheFirstBelowAlsoOnAnInactiveObject) {
    SceneObject& object = UiObject("Element");
    SceneObject& hidden = UiObject("Hidden", &object);
    hidden.SetActive(false);
    Button& below = hidden.AddComponent<Button>();
    RecordingButton& element = object.AddComponent<RecordingButton>();
    // The element got a button of its own although one already existed below it.
    Button* own = object.GetComponent<Button>();
    EXPECT_EQ(element.ThisButton(), own);

    t.world.DestroyImmediate(*own);
    EXPECT_EQ(element.ThisButton(), &below);
    // Still subscribed to the button of its enable, which is gone: the new one reaches it only
    // from its next enable.
    below.SetInteractable(true);
    // The button is now usable, so the empty list below comes from the missing subscription and
    // not from an inactive object.
    hidden.SetActive(true);
    below.Click();
    EXPECT_TRUE(element.calls.empty());
    element.SetEnabled(false);
    element.SetEnabled(true);
    below.Click();
    EXPECT_EQ(element.calls, (Names{"base", "derived"}));
}

TEST_F(UIElementsTest, ElementWithoutAControlSkipsEveryCall) {
    SceneObject& object = UiObject("Element");
    RecordingButton& buttonElement = object.AddComponent<RecordingButton>();
    ImageElement& imageElement = UiObject("Image").AddComponent<ImageElement>();
    OpenTextElement& textElement = UiObject("Text").AddComponent<OpenTextElement>();
    t.world.DestroyImmediate(*buttonElement.ThisButton());
    t.world.DestroyImmediate(*imageElement.ThisImage());
    t.world.DestroyImmediate(*textElement.ThisText());

    // Disabling has to leave a button that no longer exists, and enabling must neither fail nor
    // add a new one.
    buttonElement.SetEnabled(false);
    buttonElement.SetEnabled(true);
    EXPECT_EQ(buttonElement.ThisButton(), nullptr);
    imageElement.SetImage(&t.world.CreateAsset<engine::Sprite>("Icon"));
    textElement.SetText("lost");
    EXPECT_EQ(imageElement.ThisImage(), nullptr);
    EXPECT_EQ(textElement.ThisText(), nullptr);
}

TEST_F(UIElementsTest, DestroyedImageOrTextIsLookedUpAgain) {
    SceneObject& imageObject = UiObject("Image");
    ImageElement& imageElement = imageObject.AddComponent<ImageElement>();
    engine::Sprite& icon = t.world.CreateAsset<engine::Sprite>("Icon");
    imageElement.SetImage(&icon);
    EXPECT_EQ(imageObject.GetComponent<engine::Image>()->GetSprite(), &icon);
    // The first SetImage already found this image, so the next one succeeds only if the element
    // notices that it is gone and searches again.
    t.world.DestroyImmediate(*imageObject.GetComponent<engine::Image>());
    engine::Image& replacement = imageObject.AddComponent<engine::Image>();
    imageElement.SetImage(&icon);
    EXPECT_EQ(replacement.GetSprite(), &icon);

    SceneObject& textObject = UiObject("Text");
    OpenTextElement& textElement = textObject.AddComponent<OpenTextElement>();
    textElement.SetText("first");
    t.world.DestroyImmediate(*textObject.GetComponent<engine::Text>());
    engine::Text& newText = textObject.AddComponent<engine::Text>();
    textElement.SetText("second");
    EXPECT_EQ(newText.GetText(), "second");
}

TEST_F(UIElementsTest, StateButtonSelectsItsState) {
    using namespace Trelk::Systems::UI;
    UISystem& system = t.world.CreateAsset<UISystem>("UISystem");
    UIState& gameplay = t.world.CreateAsset<UIState>("Gameplay");
    gameplay._system = &system;
    t.world.LoadAssets();
    SceneObject& object = UiObject("Play");
    // Keeps the button from being enabled until its state is set.
    object.SetActive(false);
    UIStateButton& button = object.AddComponent<UIStateButton>();
    button._state = &gameplay;
    object.SetActive(true);

    button.ThisButton()->Click();
    EXPECT_EQ(system.CurrentState.Get(), &gameplay);

    // Changed without a new enable: the click reads the field when it happens.
    button._state = nullptr;
    button.ThisButton()->Click();
    // Compares the whole error list, so it also shows that the first click, which had a state,
    // reported nothing.
    EXPECT_EQ(t.Errors(), Names{": UIStateButton on Play has no state to select"});
}

}  // namespace
