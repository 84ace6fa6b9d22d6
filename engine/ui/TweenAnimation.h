#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/ui/Ease.h"
#include "engine/ui/TweenAnimationType.h"
#include "engine/ui/TweenHandle.h"

namespace engine {

/// An animation set up on an object (in the editor, or by a template): one tween of the
/// object's own transform, canvas group or graphic from its start state to an end value.
///
/// The start state is the animated value when the component first wakes (a fade's, when it
/// first finds its canvas group or graphic). The animation plays
/// only when asked: Restart plays it from the start state, Rewind puts it back there, and
/// PlayForward plays it on from the start state (nothing while it plays or once it has reached
/// the end; Rewind or Restart make it playable again). Destroying the component stops it;
/// disabling it does not.
class TweenAnimation final : public Component {
public:
    TweenAnimationType Type() const { return type_; }
    void SetType(TweenAnimationType type) { type_ = type; }
    /// The end of a LocalMove, in the parent's space.
    Vector3 EndPosition() const { return endPosition_; }
    void SetEndPosition(Vector3 position) { endPosition_ = position; }
    /// The end of a Scale (on every axis) or a Fade (the alpha); 1 by default.
    float EndValue() const { return endValue_; }
    void SetEndValue(float value) { endValue_ = value; }
    /// Seconds of scaled time; 1 by default.
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    /// Seconds before it moves each time it plays; 0 by default.
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    /// kDefaultEase by default.
    Ease GetEase() const { return ease_; }
    void SetEase(Ease ease) { ease_ = ease; }

    /// Puts the target at its start state and plays forward from there.
    void Restart();
    /// Stops the animation and puts the target back at its start state.
    void Rewind();
    /// Plays from the start state toward the end, unless it is playing or at the end already.
    void PlayForward();
    /// True while its tween runs.
    bool IsPlaying() const { return tween_.IsActive(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override { Capture(); }
    void OnDestroy() override { tween_.Kill(); }

private:
    // The object the tween drives, or nullptr when a fade finds nothing to fade.
    Object* Target() const;
    void Capture();
    void ApplyStart();
    void Reached() { atEnd_ = true; }

    TweenAnimationType type_ = TweenAnimationType::LocalMove;
    Vector3 endPosition_;
    float endValue_ = 1.0f;
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;

    TweenHandle tween_;
    Vector3 startPosition_;
    Vector3 startScale_;
    float startAlpha_ = 1.0f;
    bool captured_ = false;
    bool alphaCaptured_ = false;  // a fade target may be added after the component wakes
    bool atEnd_ = false;
};

}  // namespace engine
