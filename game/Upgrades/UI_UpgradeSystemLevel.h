#pragma once

#include <string>

#include "core/Logging/LogHelper.h"
#include "engine/CallbackSubscription.h"
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Upgrades/UpgradeSystem.h"

namespace trelk_game::Scripts::UpgradeSystem {

/// The level bar of an upgrade track: a slider from its minimum up to the last level and a
/// text "level/last level", both counted from 0 (level 2 of a five-row table reads 2/4; an
/// empty table reads 0/-1 with the slider's maximum at -1). The slider's minimum and its
/// whole-number setting are left as set on it.
///
/// It is subscribed to the track's onValueChanged exactly while enabled, and redraws on each
/// notification and once at every enable. Fields not set are the scene's set-up errors: each
/// is logged when it is needed and that step is skipped.
template <class T>
class UI_UpgradeSystemLevel : public engine::Component {
public:
    /// The track whose level is shown.
    engine::Ref<::UpgradeSystem<T>> _upgradeSystem;
    /// Filled from its minimum up to the last level.
    engine::Ref<engine::Slider> _slider;
    /// Shows the level and the last level.
    engine::Ref<engine::Text> _levelText;

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Component::VisitFields(visitor);
        visitor.Field("_upgradeSystem", _upgradeSystem);
        visitor.Field("_slider", _slider);
        visitor.Field("_levelText", _levelText);
    }

protected:
    /// Subscribes Refresh to the track, then redraws.
    void OnEnable() override {
        subscription_.Join(_upgradeSystem.Get(),
                           &Trelk::Systems::Core::ReactiveVariables::Variable::onValueChanged,
                           engine::Delegate<>::Bind<&UI_UpgradeSystemLevel::Refresh>(this));
        Refresh();
    }
    /// Leaves the very track subscribed to at enable.
    void OnDisable() override { subscription_.Leave(); }

private:
    void Refresh() {
        const ::UpgradeSystem<T>* track = _upgradeSystem.Get();
        if (track == nullptr) {
            ReportMissing("_upgradeSystem");
            return;
        }
        const int32_t level = track->CurrentLevelIndex();
        const int32_t last = track->LevelsCount() - 1;
        if (engine::Slider* slider = _slider.Get()) {
            // The maximum first: the slider keeps its value within the range.
            slider->SetMaxValue(static_cast<float>(last));
            slider->SetValue(static_cast<float>(level));
        } else {
            ReportMissing("_slider");
        }
        if (engine::Text* text = _levelText.Get()) {
            // "{0}/{1}" with the level and the last level.
            text->SetText(std::to_string(level) + "/" + std::to_string(last));
        } else {
            ReportMissing("_levelText");
        }
    }

    void ReportMissing(const char* field) const {
        LogHelper::LogError(
            "UI_UpgradeSystemLevel on " + GetSceneObject().Name() + " has no " + field + " set", "",
            0);
    }

    // The track whose notifications reach Refresh now; disable leaves this one, even if
    // _upgradeSystem was pointed elsewhere meanwhile.
    engine::CallbackSubscription<> subscription_;
};

}  // namespace trelk_game::Scripts::UpgradeSystem
