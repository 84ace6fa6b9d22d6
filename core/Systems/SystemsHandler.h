#pragma once

#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/Systems/SystemsHandlingSequence.h"
#include "core/Systems/TrelkSystem.h"
#include "engine/Asset.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Trelk::Systems::Core::Handler {

/// The start-up sequencer. When its trigger fires it resets the systems of its sequence and
/// initialises them in passes on the slow-update segment: each pass initialises every entry not
/// yet handled whose dependencies report initialised; after a pass it either announces that all
/// systems are handled or waits INITIALIZER_DELAY and runs another pass, without limit.
///
/// Set-up errors are logged and never stop start-up: a missing trigger or sequence, an entry
/// without a system (skipped) and a dependency that is not set (counts as met).
class SystemsHandler : public engine::Asset {
public:
    /// Seconds between passes.
    static constexpr float INITIALIZER_DELAY = 0.1f;

    engine::Ref<SystemsHandlingSequence> _sequence;
    engine::Ref<Events::SimpleEvent> _onAllSystemsHandled;
    engine::Ref<Events::SimpleEvent> _whenToHandle;

    /// Starts a run; its first pass happens before Handle returns. A run already waiting is
    /// not stopped, and both share the same entries.
    void Handle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AllSystemsHandled() const;
    engine::Routine HandleSystems();
    bool DependenciesReady(const SystemData& entry) const;
    void StartPassRoutine();

    std::vector<engine::Ref<TrelkSystem>> _systemsHandled;
    std::vector<engine::Ref<TrelkSystem>> _systemsLeftToHandle;
};

}  // namespace Trelk::Systems::Core::Handler
