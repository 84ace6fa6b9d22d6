/*
 * Keeps a system's ready flag and writes its begin and end lines. While the asset is enabled,
 * raising onSystemInitialized reaches MarkInitialized, which sets the flag; the log lines are
 * posted through the dispatcher and so appear later.
 */
#include "core/Systems/TrelkSystem.h"

#include <string>

#include "core/Logging/LogHelper.h"
#include "core/Utility/Dispatcher.h"
#include "engine/Ref.h"

namespace Trelk::Systems::Core {

using Utility::Dispatcher;

void TrelkSystem::OnEnable() {
    onSystemInitialized.Subscribe(engine::Delegate<>::Bind<&TrelkSystem::MarkInitialized>(this));
}

void TrelkSystem::OnDisable() {
    onSystemInitialized.Unsubscribe(engine::Delegate<>::Bind<&TrelkSystem::MarkInitialized>(this));
}

void TrelkSystem::Initialize() {
    // With no dispatcher the set-up error is logged and the begin line skipped; initialisation
    // itself goes on.
    engine::Ref<TrelkSystem> self(this);
    if (Dispatcher* dispatcher = Dispatcher::Instance()) {
        // Captures the weak reference instead of `this`, because the system may be destroyed
        // before the callback runs; the line is then skipped.
        dispatcher->RunOnMain([self] {
            if (TrelkSystem* system = self.Get()) system->LogBegin();
        });
    } else {
        LogHelper::LogError(
            "No Dispatcher in the scene; the begin line of " + Name() + " is not written", "", 0);
    }
}

void TrelkSystem::ResetSystem() { _initialized = false; }

void TrelkSystem::MarkInitialized() {
    // Set at once, not in the posted callback, so the sequencer's next check sees it without
    // waiting for a dispatcher update. Without a dispatcher only the end line is lost.
    _initialized = true;
    if (Dispatcher* dispatcher = Dispatcher::Instance()) {
        engine::Ref<TrelkSystem> self(this);
        dispatcher->RunOnMain([self] {
            if (TrelkSystem* system = self.Get()) system->LogEnd();
        });
    }
}

void TrelkSystem::LogBegin() {
    LogHelper::Log("<color=#0000FF> " + Name() + " </color> Initialization BEGIN!", "", 0);
}

void TrelkSystem::LogEnd() {
    LogHelper::Log("<color=#00FF00> " + Name() + "</color> Initialization END!", "", 0);
}

}  // namespace Trelk::Systems::Core
