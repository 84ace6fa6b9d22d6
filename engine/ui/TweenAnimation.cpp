#include "engine/ui/TweenAnimation.h"

#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tweens.h"

namespace engine {

CanvasGroup* TweenAnimation::FadeGroup() const {
    return GetSceneObject().GetComponent<CanvasGroup>();
}

Graphic* TweenAnimation::FadeGraphic() const {
    // A canvas group, when there is one, is what a fade drives.
    return FadeGroup() == nullptr ? GetSceneObject().GetComponent<Graphic>() : nullptr;
}

void TweenAnimation::Capture() {
    // Every kind is kept, so the start state holds whatever the type is set to later on.
    if (!captured_) {
        captured_ = true;
        startPosition_ = GetTransform().LocalPosition();
        startScale_ = GetTransform().LocalScale();
    }
    if (alphaCaptured_) return;
    if (const CanvasGroup* group = FadeGroup()) {
        startAlpha_ = group->Alpha();
        alphaCaptured_ = true;
    } else if (const Graphic* graphic = FadeGraphic()) {
        startAlpha_ = graphic->GetColor().a;
        alphaCaptured_ = true;
    }
}

void TweenAnimation::ApplyStart() {
    Capture();
    switch (type_) {
        case TweenAnimationType::LocalMove:
            GetTransform().SetLocalPosition(startPosition_);
            break;
        case TweenAnimationType::Scale:
            GetTransform().SetLocalScale(startScale_);
            break;
        case TweenAnimationType::Fade:
            if (CanvasGroup* group = FadeGroup()) {
                group->SetAlpha(startAlpha_);
            } else if (Graphic* graphic = FadeGraphic()) {
                Color color = graphic->GetColor();
                color.a = startAlpha_;
                graphic->SetColor(color);
            }
            break;
    }
}

void TweenAnimation::Rewind() {
    tween_.Kill();
    tween_ = {};
    atEnd_ = false;
    ApplyStart();
}

void TweenAnimation::Restart() {
    Rewind();
    PlayForward();
}

void TweenAnimation::PlayForward() {
    if (tween_.IsActive() || atEnd_) return;
    Capture();
    Tweens& tweens = GetWorld().GetModule<Tweens>();
    switch (type_) {
        case TweenAnimationType::LocalMove:
            tween_ = tweens.MoveLocal(GetTransform(), endPosition_, duration_);
            break;
        case TweenAnimationType::Scale:
            tween_ = tweens.ScaleUniform(GetTransform(), endValue_, duration_);
            break;
        case TweenAnimationType::Fade:
            if (CanvasGroup* group = FadeGroup()) {
                tween_ = tweens.FadeAlpha(*group, endValue_, duration_);
            } else if (Graphic* graphic = FadeGraphic()) {
                tween_ = tweens.FadeAlpha(*graphic, endValue_, duration_);
            } else {
                GetWorld().GetLog().Error("TweenAnimation on '" + GetSceneObject().Name() +
                                          "' finds no canvas group or graphic to fade");
            }
            break;
    }
    tween_.SetEase(ease_).SetDelay(delay_).OnComplete(
        Delegate<>::Bind<&TweenAnimation::Reached>(this));
}

void TweenAnimation::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("type", type_);
    visitor.Field("endPosition", endPosition_);
    visitor.Field("endValue", endValue_);
    visitor.Field("duration", duration_);
    visitor.Field("delay", delay_);
    visitor.Field("ease", ease_);
}

}  // namespace engine
