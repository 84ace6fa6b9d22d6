#include "ui/Message/Message.h"

#include <algorithm>
#include <cmath>

#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "ui/Utility/SetUpError.h"

namespace Trelk::UI::Message {

namespace {

void SetAlpha(engine::Text& text, float alpha) {
    engine::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

}  // namespace

void Message::ShowMessage(const std::string& text, float movingTime) {
    GetWorld().GetLog().Info(text);
    // Checked before copying: a copy that cannot show the text would stay on screen for good.
    const engine::RectTransform* prefab = textPrefab.Get();
    if (prefab == nullptr) {
        SetUpError::Log(*this, "Message", "has no text template");
        return;
    }
    if (prefab->GetSceneObject().GetComponent<engine::Text>() == nullptr) {
        LogHelper::LogError("Message on " + GetSceneObject().Name() + ": the text template " +
                                prefab->GetSceneObject().Name() + " has no UI text on its root",
                            "", 0);
        return;
    }
    StartRoutine(MoveAndFade(text, movingTime));
}

engine::Routine Message::MoveAndFade(std::string messageString, float movingTime) {
    engine::World& world = GetWorld();
    const engine::Ref<engine::RectTransform> message =
        &world.Instantiate(*textPrefab, &GetTransform());
    const engine::Ref<engine::Text> messageText =
        message->GetSceneObject().GetComponent<engine::Text>();
    messageText->SetText(std::move(messageString));
    SetAlpha(*messageText, startAlpha);

    float time = 0.0f;
    const engine::Vector3 startPosition = message->Position();
    const engine::Vector3 endPosition = startPosition + direction * movingSize;
    // Without a positive finite duration the ratio time / movingTime has no useful value (it
    // would be negative, NaN or stuck at 0): such a message is shown at its end at once.
    const bool instant = !(movingTime > 0.0f) || !std::isfinite(movingTime);

    for (bool first = true;; first = false) {
        if (!message || !messageText) co_return;  // destroyed by someone else
        if (instant ? !first : time > movingTime) {
            world.Destroy(message->GetSceneObject());
            co_return;
        }
        time += static_cast<float>(world.GetClock().DeltaTime());
        const float t = instant ? 1.0f : std::clamp(time / movingTime, 0.0f, 1.0f);
        message->SetPosition(startPosition + (endPosition - startPosition) * t);
        SetAlpha(*messageText, startAlpha + (endAlpha - startAlpha) * t);
        co_await engine::NextStep{};
    }
}

void Message::VisitFields(engine::FieldVisitor& visitor) {
    Singleton<Message>::VisitFields(visitor);
    visitor.Field("textPrefab", textPrefab);
    visitor.Field("movingSize", movingSize);
    visitor.Field("direction", direction);
    visitor.Field("startAlpha", startAlpha);
    visitor.Field("endAlpha", endAlpha);
}

}  // namespace Trelk::UI::Message
