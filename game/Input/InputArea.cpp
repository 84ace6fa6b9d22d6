/*
 * Relays the pointer calls of one UI element to a CustomInput asset. The handlers share one shape:
 * fetch the asset through Input(), then raise the matching list with SafeInvoke, or do nothing
 * when the asset is absent. Awake is separate from this path and sets device options on the world.
 */
#include "game/Input/InputArea.h"

#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/PointerInput.h"

void InputArea::Awake() {
    engine::World& world = GetWorld();
    // These settings belong to the world rather than to this area, and nothing here restores
    // earlier values when the area goes away.
    world.SetSleepTimeout(engine::Screen::kNeverSleep);
    world.GetModule<engine::PointerInput>().SetMultiTouchEnabled(false);
    world.GetClock().SetTargetFrameRate(kTargetFrameRate);
}

CustomInput* InputArea::Input() {
    // Resolved on every call, so an asset assigned after the error was logged is used from the
    // next pointer call on.
    CustomInput* input = _customInput.Get();
    if (input == nullptr && !reportedMissingInput_) {
        reportedMissingInput_ = true;
        LogHelper::LogError("InputArea on '" + GetSceneObject().Name() +
                                "' has no input asset; its touches go nowhere",
                            "", 0);
    }
    return input;
}

void InputArea::OnDrag(const engine::PointerEventData& data) {
    if (CustomInput* input = Input()) ActionExtensions::SafeInvoke(input->onDrag, data);
}

// The begin, end and click lists carry no argument, so the event data stops here.
void InputArea::OnBeginDrag(const engine::PointerEventData& /*data*/) {
    if (CustomInput* input = Input()) ActionExtensions::SafeInvoke(input->onBeginDrag);
}

void InputArea::OnEndDrag(const engine::PointerEventData& /*data*/) {
    if (CustomInput* input = Input()) ActionExtensions::SafeInvoke(input->onEndDrag);
}

void InputArea::OnPointerUp(const engine::PointerEventData& data) {
    if (CustomInput* input = Input()) ActionExtensions::SafeInvoke(input->onPointerUp, data);
}

void InputArea::OnPointerDown(const engine::PointerEventData& data) {
    if (CustomInput* input = Input()) ActionExtensions::SafeInvoke(input->onPointerDown, data);
}

void InputArea::OnPointerClick(const engine::PointerEventData& /*data*/) {
    if (CustomInput* input = Input()) ActionExtensions::SafeInvoke(input->onClick);
}

void InputArea::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("_customInput", _customInput);
}
