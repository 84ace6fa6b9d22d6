/*
 * Runs one tween at a time on the component's own object and remembers the values to go back to.
 * Playing captures the start state if that is still to be done, then hands the tween to the
 * World's Tweens module. Its completion sets atEnd_, which blocks further plays until a rewind
 * clears it.
 */
#include "engine/ui/TweenAnimation.h"

#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tweens.h"

namespace engine {

Object* TweenAnimation::Target() const {
    if (type_ != TweenAnimationType::Fade) return &GetTransform();
    // The canvas group comes before the graphic here, in Capture and in ApplyStart; the three must
    // agree, or the alpha of one would be restored to the other.
    if (auto* group = GetSceneObject().GetComponent<CanvasGroup>()) return group;
    return GetSceneObject().GetComponent<Graphic>();
}

void TweenAnimation::Capture() {
    // Every kind is kept, so the start state holds whatever the type is set to later on.
    if (!captured_) {
        captured_ = true;
        startPosition_ = GetTransform().LocalPosition();
        startScale_ = GetTransform().LocalScale();
    }
    // Stays false while neither component is found, so each later Capture tries again.
    if (!alphaCaptured_) {
        if (auto* group = GetSceneObject().GetComponent<CanvasGroup>()) {
            startAlpha_ = group->Alpha();
            alphaCaptured_ = true;
        } else if (auto* graphic = GetSceneObject().GetComponent<Graphic>()) {
            startAlpha_ = graphic->GetColor().a;
            alphaCaptured_ = true;
        }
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
            if (auto* group = GetSceneObject().GetComponent<CanvasGroup>()) {
                group->SetAlpha(startAlpha_);
            } else if (auto* graphic = GetSceneObject().GetComponent<Graphic>()) {
                // Only the alpha goes back; red, green and blue keep their current values.
                Color color = graphic->GetColor();
                color.a = startAlpha_;
                graphic->SetColor(color);
            }
            break;
    }
}

void TweenAnimation::Rewind() {
    // Killed before the start values are written, or the next step would overwrite them.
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
    Object* target = Target();
    if (target == nullptr) {
        GetWorld().GetLog().Error("TweenAnimation on '" + GetSceneObject().Name() +
                                  "' finds no canvas group or graphic to fade");
        return;
    }
    Tweens& tweens = GetWorld().GetModule<Tweens>();
    switch (type_) {
        case TweenAnimationType::LocalMove:
            // Each tween starts from the property's current value, not the captured one, which is
            // why Restart rewinds first.
            tween_ = tweens.MoveLocal(GetTransform(), endPosition_, duration_);
            break;
        case TweenAnimationType::Scale:
            tween_ = tweens.ScaleUniform(GetTransform(), endValue_, duration_);
            break;
        case TweenAnimationType::Fade:
            if (auto* group = dynamic_cast<CanvasGroup*>(target)) {
                tween_ = tweens.FadeAlpha(*group, endValue_, duration_);
            } else {
                // The cast holds because a fade's target is either a canvas group or a graphic,
                // and null has returned above.
                tween_ = tweens.FadeAlpha(*static_cast<Graphic*>(target), endValue_, duration_);
            }
            break;
    }
    // With a delay of 0.5 and a duration of 1, Reached runs about 1.5 scaled seconds from now.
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
