#include "app/Content/LevelNumberLabel.h"

#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace app {

void LevelNumberLabel::OnEnable() {
    subscription_.Join(counter.Get(),
                       &Trelk::Systems::Core::ReactiveVariables::Variable::onValueChanged,
                       engine::Delegate<>::Bind<&LevelNumberLabel::Refresh>(this));
    Refresh();
}

void LevelNumberLabel::OnDisable() { subscription_.Leave(); }

void LevelNumberLabel::Refresh() {
    auto* text = GetSceneObject().GetComponent<engine::Text>();
    const auto* variable = counter.Get();
    if (text == nullptr || variable == nullptr) return;
    // A damaged save may hold any counter; the spawner plays it modulo the level count, and
    // the label shows the player's own count.
    const int64_t shown = static_cast<int64_t>(variable->Value()) + 1;
    text->SetText("Level " + std::to_string(shown));
}

}  // namespace app
