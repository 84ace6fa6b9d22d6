#pragma once

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/Input/CustomInput.h"

/// Sits on a UI element (a raycast-target graphic) covering the touchable part of the screen
/// and forwards the engine's pointer calls on it to its CustomInput, each through SafeInvoke so
/// a list without subscribers is skipped: drag movement to onDrag, drag begin to onBeginDrag,
/// drag end to onEndDrag, release to onPointerUp, press to onPointerDown, click to onClick (the
/// event data is passed to the lists that take it).
///
/// When it wakes it asks for the device settings a one-finger game needs: the screen never
/// sleeps, multi-touch off (engine::PointerInput reports one finger) and 60 frames per second;
/// every input area does so again when it wakes.
///
/// Timing: the calls arrive in the Input phase at the start of the frame after the touch
/// (engine/World.h, engine/ui/PointerInput.h), so they reach the input asset's subscribers
/// before that frame's physics steps and updates.
///
/// Without its input asset it forwards nothing and logs the set-up error once, at the first
/// pointer call it cannot forward. Main thread only.
class InputArea : public engine::Component,
                  public engine::DragHandler,
                  public engine::BeginDragHandler,
                  public engine::EndDragHandler,
                  public engine::PointerUpHandler,
                  public engine::PointerDownHandler,
                  public engine::PointerClickHandler {
public:
    /// The frame rate an input area asks for, in frames per second.
    static constexpr int kTargetFrameRate = 60;

    /// Where the pointer calls go. Serialized; set on the component.
    engine::Ref<CustomInput> _customInput;

    void OnDrag(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    // The input asset, or nullptr after reporting (once) that there is none.
    CustomInput* Input();

    bool reportedMissingInput_ = false;
};
