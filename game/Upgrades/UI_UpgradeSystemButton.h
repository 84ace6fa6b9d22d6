#pragma once

#include <string>

#include "core/Logging/LogHelper.h"
#include "engine/CallbackSubscription.h"
#include "engine/Delegate.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Upgrades/UpgradeSystem.h"
#include "ui/UIElements/ButtonElement.h"

namespace trelk_game::Scripts::UpgradeSystem {

/// The buy button of an upgrade track: a click buys the next level; the button shows that
/// level's price on a white background with the currency icon, or "Max" on grey without the
/// icon once the track is complete. It stays clickable either way (a click the track cannot
/// honour changes nothing) and never listens to the currency.
///
/// It is subscribed to the track's onValueChanged exactly while enabled, and redraws on each
/// notification and once at every enable. Fields not set are the scene's set-up errors: each
/// is logged when it is needed and that step is skipped.
template <class T>
class UI_UpgradeSystemButton : public Trelk::Systems::Core::UIElements::ButtonElement {
public:
    /// Shows the next price or "Max".
    engine::Ref<engine::Text> _priceText;
    /// The currency symbol beside the price; active while a next level exists.
    engine::Ref<engine::SceneObject> _currencyIcon;
    /// The button's background, tinted by the redraw.
    engine::Ref<engine::Image> _background;
    /// Kept with the component's fields; nothing reads it.
    engine::Ref<engine::Sprite> _disabledBackground;
    /// Kept with the component's fields; nothing reads it.
    engine::Ref<engine::Sprite> _enabledBackground;
    /// The track bought and shown.
    engine::Ref<::UpgradeSystem<T>> _upgradeSystem;

    void VisitFields(engine::FieldVisitor& visitor) override {
        ButtonElement::VisitFields(visitor);
        visitor.Field("_priceText", _priceText);
        visitor.Field("_currencyIcon", _currencyIcon);
        visitor.Field("_background", _background);
        visitor.Field("_disabledBackground", _disabledBackground);
        visitor.Field("_enabledBackground", _enabledBackground);
        visitor.Field("_upgradeSystem", _upgradeSystem);
    }

protected:
    /// Subscribes Refresh to the track, redraws, then hooks the clicks (the base step).
    void OnEnable() override {
        subscription_.Join(_upgradeSystem.Get(),
                           &Trelk::Systems::Core::ReactiveVariables::Variable::onValueChanged,
                           engine::Delegate<>::Bind<&UI_UpgradeSystemButton::Refresh>(this));
        Refresh();
        ButtonElement::OnEnable();
    }
    /// Leaves the very track subscribed to at enable, then unhooks the clicks.
    void OnDisable() override {
        subscription_.Leave();
        ButtonElement::OnDisable();
    }
    /// The base OnClick, then Buy of the track.
    void OnClick() override {
        ButtonElement::OnClick();
        if (::UpgradeSystem<T>* track = _upgradeSystem.Get()) {
            track->Buy();
        } else {
            ReportMissing("_upgradeSystem");
        }
    }

private:
    void Refresh() {
        const ::UpgradeSystem<T>* track = _upgradeSystem.Get();
        if (track == nullptr) {
            ReportMissing("_upgradeSystem");
            return;
        }
        const bool complete = track->MaxLevelReached();
        if (engine::Image* background = _background.Get()) {
            background->SetColor(complete ? engine::Color::Grey() : engine::Color::White());
        } else {
            ReportMissing("_background");
        }
        if (engine::SceneObject* icon = _currencyIcon.Get()) {
            icon->SetActive(!complete);
        } else {
            ReportMissing("_currencyIcon");
        }
        if (engine::Text* text = _priceText.Get()) {
            text->SetText(complete ? std::string("Max") : std::to_string(track->NextLevelPrice()));
        } else {
            ReportMissing("_priceText");
        }
    }

    void ReportMissing(const char* field) const {
        LogHelper::LogError(
            "UI_UpgradeSystemButton on " + GetSceneObject().Name() + " has no " + field + " set",
            "", 0);
    }

    // The track whose notifications reach Refresh now; disable leaves this one, even if
    // _upgradeSystem was pointed elsewhere meanwhile.
    engine::CallbackSubscription<> subscription_;
};

}  // namespace trelk_game::Scripts::UpgradeSystem
