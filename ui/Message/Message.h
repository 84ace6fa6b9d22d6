#pragma once

#include <string>

#include "core/Utility/Singleton.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Trelk::UI::Message {

/// Shows short floating texts: each ShowMessage puts a new copy of `textPrefab` under this
/// object, moves it by `direction` × `movingSize` in a straight line at constant speed while
/// its text's alpha goes from `startAlpha` to `endAlpha`, and then destroys it. One live
/// instance is reached through Instance.
///
/// Timing rules (each message is a routine of this component, stepped once a frame):
///  - The first step runs inside ShowMessage; each step adds the scaled frame time, so the
///    message neither moves nor fades while the time scale is 0.
///  - The text reaches the end of its path and `endAlpha` in the step in which its time first
///    reaches or passes the moving time, and is destroyed (at the end of that frame) by the next
///    step that finds the time past it.
///  - A moving time that is 0, negative or not finite shows the text at once at the end of its
///    path with `endAlpha`; it is destroyed by the next step.
///  - A copy destroyed by someone else ends its routine. The routines stop when this object is
///    deactivated or this component destroyed, leaving their copies where they were; disabling
///    the component alone does not stop them.
class Message : public Trelk::Systems::Utility::Singleton<Message> {
public:
    /// The template of one floating text; its root carries the UI text (serialized).
    engine::Ref<engine::RectTransform> textPrefab;
    /// Distance travelled as a multiple of `direction` (serialized).
    float movingSize = 0.0f;
    /// Direction of travel in world space, not normalised (serialized).
    engine::Vector3 direction;
    /// Text alpha at the start, 0 to 1 (serialized).
    float startAlpha = 0.0f;
    /// Text alpha at the end, 0 to 1 (serialized).
    float endAlpha = 0.0f;

    /// Writes `text` to the engine's log as it is (information, no tag), then starts one
    /// floating text that moves for `movingTime` seconds of scaled time. A missing template,
    /// or one without a UI text on its root, is the scene's set-up error: it is logged and
    /// nothing is shown. On an inactive object nothing starts (the engine logs it).
    void ShowMessage(const std::string& text, float movingTime);

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    engine::Routine MoveAndFade(std::string messageString, float movingTime);
};

}  // namespace Trelk::UI::Message
