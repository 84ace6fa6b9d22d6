/*
 * Runs start-up as a chain of passes over one sequence. The trigger event calls Handle, which
 * resets the sequence, rebuilds the two progress lists and starts the first pass. A pass walks the
 * entries in list order, initialises those whose dependencies have reported ready, then either
 * raises the all-handled event or waits and starts the next pass. The handled flag keeps an entry
 * from being initialised twice in a run, while completion is judged by what the systems themselves
 * report.
 */
#include "core/Systems/SystemsHandler.h"

#include <algorithm>
#include <string>

#include "core/Logging/LogHelper.h"
#include "engine/World.h"

namespace Trelk::Systems::Core::Handler {

namespace {

constexpr const char* kFullClassName = "Trelk.Systems.Core.Handler.SystemsHandler";

void Log(const std::string& line) { LogHelper::Log(line, "", 0); }

// The separator is added before the reference is tested, so a destroyed system leaves a blank
// place: A, a destroyed one and C give "A, , C".
std::string Names(const std::vector<engine::Ref<TrelkSystem>>& systems) {
    std::string out;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (i > 0) out += ", ";
        if (const TrelkSystem* s = systems[i].Get()) out += s->Name();
    }
    return out;
}

}  // namespace

void SystemsHandler::OnEnable() {
    if (Events::SimpleEvent* trigger = _whenToHandle.Get()) {
        trigger->AddListener<&SystemsHandler::Handle>(this);
    } else {
        LogHelper::LogError(
            "SystemsHandler " + Name() + " has no trigger event; call Handle to start", "", 0);
    }
}

void SystemsHandler::OnDisable() {
    if (Events::SimpleEvent* trigger = _whenToHandle.Get()) {
        trigger->RemoveListener<&SystemsHandler::Handle>(this);
    }
}

void SystemsHandler::Handle() {
    SystemsHandlingSequence* sequence = _sequence.Get();
    if (sequence == nullptr) {
        LogHelper::LogError("SystemsHandler " + Name() + " has no sequence; nothing is initialised",
                            "", 0);
        return;
    }
    // Must come before the first pass: a ready state left from an earlier run would otherwise
    // count as a met dependency. Dependencies that are not entries of this list are not reset here
    // and keep their state.
    sequence->ResetAll();
    // The two progress lists only feed the log line of a pass; which entries still need work is
    // decided by their handled flags.
    _systemsHandled.clear();
    _systemsLeftToHandle.clear();
    for (std::size_t i = 0; i < sequence->systemsToHandle.size(); ++i) {
        const SystemData& entry = sequence->systemsToHandle[i];
        if (!entry.system) {
            LogHelper::LogError("Sequence " + sequence->Name() + ": entry " + std::to_string(i) +
                                    " has no system and is skipped",
                                "", 0);
            continue;
        }
        for (const auto& dependency : entry.dependentSystems) {
            if (!dependency) {
                LogHelper::LogError("Sequence " + sequence->Name() + ": entry " +
                                        std::to_string(i) + " has an unset dependency, ignored",
                                    "", 0);
            }
        }
        _systemsLeftToHandle.push_back(entry.system);
    }
    StartPassRoutine();
}

void SystemsHandler::StartPassRoutine() {
    // Bound to this asset, so a chain never outlives its sequencer.
    GetWorld().GetScheduler().Run(HandleSystems(), engine::Segment::SlowUpdate,
                                  engine::RefBase(this));
}

bool SystemsHandler::AllSystemsHandled() const {
    const SystemsHandlingSequence* sequence = _sequence.Get();
    if (sequence == nullptr) return false;
    // Asks the systems, not the handled flags, so a system that was initialised but has not yet
    // reported ready keeps the passes going. An empty list counts as finished and is announced in
    // the first pass.
    return std::all_of(sequence->systemsToHandle.begin(), sequence->systemsToHandle.end(),
                       [](const SystemData& entry) {
                           const TrelkSystem* s = entry.system.Get();
                           return s == nullptr || s->IsInitialized();
                       });
}

bool SystemsHandler::DependenciesReady(const SystemData& entry) const {
    for (const auto& dependency : entry.dependentSystems) {
        const TrelkSystem* d = dependency.Get();
        if (d != nullptr && !d->IsInitialized()) {
            Log("System not initialized: " + d->Name());
            return false;
        }
    }
    return true;
}

engine::Routine SystemsHandler::HandleSystems() {
    SystemsHandlingSequence* sequence = _sequence.Get();
    // The sequence is read afresh in each pass; if it has been unset during the wait, the chain
    // ends here without the all-handled event.
    if (sequence == nullptr) co_return;

    bool handledAny = false;
    // Index loop: a system's Initialize may change the list it stands in.
    for (std::size_t i = 0; i < sequence->systemsToHandle.size(); ++i) {
        SystemData& entry = sequence->systemsToHandle[i];
        TrelkSystem* system = entry.system.Get();
        if (system == nullptr || entry.handled) continue;
        // List order decides how many passes are needed. With A before B, and B depending on A,
        // both are initialised in one pass if A reports ready inside its Initialize. With B first,
        // B is passed over, A is initialised, and B follows in the next pass, 0.1 seconds later.
        if (!entry.dependentSystems.empty() && !DependenciesReady(entry)) continue;
        system->Initialize();
        // Looked up again by index because Initialize may have grown the list and moved its
        // storage, which would leave `entry` dangling.
        SystemData& same = sequence->systemsToHandle[i];
        same.handled = true;
        _systemsHandled.emplace_back(system);
        // Erases one match only, so a system listed twice leaves the list one entry at a time.
        auto left = std::find(_systemsLeftToHandle.begin(), _systemsLeftToHandle.end(),
                              engine::Ref<TrelkSystem>(system));
        if (left != _systemsLeftToHandle.end()) _systemsLeftToHandle.erase(left);
        handledAny = true;
    }

    if (handledAny) {
        Log(std::string("<color=#00FF00>") + kFullClassName + ": " +
            std::to_string(_systemsHandled.size()) +
            " systems.</color>\n<color=#FF0000>Left to handle: (" +
            std::to_string(_systemsLeftToHandle.size()) + ")=[" + Names(_systemsLeftToHandle) +
            "]</color>");
    }

    if (AllSystemsHandled()) {
        Log("<color=#FFFF00>ALL systems handled!</color>");
        if (Events::SimpleEvent* done = _onAllSystemsHandled.Get()) {
            done->Invoke();
        } else {
            LogHelper::LogError("SystemsHandler " + Name() + " has no all-handled event", "", 0);
        }
        co_return;
    }

    Log("Rerun loop because systems uninitialized");
    for (const SystemData& entry : sequence->systemsToHandle) {
        const TrelkSystem* system = entry.system.Get();
        if (system == nullptr || system->IsInitialized()) continue;
        Log(system->Name() + " - is NOT Initialized");
        for (const auto& dependency : entry.dependentSystems) {
            if (const TrelkSystem* d = dependency.Get()) {
                LogHelper::LogFormat(" Dependency{0} - {1}", "", 0, d->Name(), d->IsInitialized());
            }
        }
    }

    co_await engine::WaitSeconds{INITIALIZER_DELAY};
    // The next pass is a new routine, and this one ends once it has been started.
    StartPassRoutine();
}

}  // namespace Trelk::Systems::Core::Handler
