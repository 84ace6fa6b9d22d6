#pragma once

#include <vector>

#include "core/Systems/TrelkSystem.h"
#include "engine/Asset.h"
#include "engine/Ref.h"

namespace Trelk::Systems::Core::Handler {

/// The ordered list of systems the start-up sequencer initialises.
class SystemsHandlingSequence : public engine::Asset {
public:
    /// One entry: a system and the systems that must report initialised before it is
    /// initialised (they need not be entries of the same list).
    struct SystemData {
        engine::Ref<TrelkSystem> system;
        std::vector<engine::Ref<TrelkSystem>> dependentSystems;
        /// The sequencer called this entry's Initialize in the current run (not saved).
        bool handled = false;
    };

    /// The systems in authoring order.
    std::vector<SystemData> systemsToHandle;

    /// Clears every entry's handled flag and resets its system, in list order.
    void ResetAll();
};

using SystemData = SystemsHandlingSequence::SystemData;

}  // namespace Trelk::Systems::Core::Handler
