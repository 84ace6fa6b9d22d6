#pragma once

#include "core/ReactiveVariables/Variables.h"
#include "engine/CallbackSubscription.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"

namespace app {

/// Shows the level the player is on, counted from 1 ("Level 3"), on the UI text of its object.
/// The level counter itself counts from 0, so its own value cannot be shown as it is.
class LevelNumberLabel : public engine::Component {
public:
    engine::Ref<Trelk::Systems::Core::ReactiveVariables::IntVariable> counter;

    void VisitFields(engine::FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        visitor.Field("counter", counter);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    engine::CallbackSubscription<> subscription_;  // the counter joined at enable, left at disable
};

}  // namespace app
