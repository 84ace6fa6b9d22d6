/*
 * Puts the entries and their systems back to not started, so another run can initialise them
 * again.
 */
#include "core/Systems/SystemsHandlingSequence.h"

namespace Trelk::Systems::Core::Handler {

void SystemsHandlingSequence::ResetAll() {
    for (SystemData& entry : systemsToHandle) {
        entry.handled = false;
        if (TrelkSystem* system = entry.system.Get()) system->ResetSystem();
    }
}

}  // namespace Trelk::Systems::Core::Handler
