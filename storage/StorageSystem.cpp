#include "storage/StorageSystem.h"

#include <exception>

#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "storage/Json/JsonCodec.h"

namespace Trelk::Systems::Storage {

namespace {

void LogError(const std::string& line) { LogHelper::LogError(line, "", 0); }

}  // namespace

StorageSystem::StorageSystem()
    : _storageUtility([this] { return GetWorld().PersistentDataPath(); }) {}

void StorageSystem::VisitFields(engine::FieldVisitor& visitor) {
    TrelkSystem::VisitFields(visitor);
    visitor.Field("_dataVariables", _gameData._dataVariables);
    visitor.Field("onSaveEvents", onSaveEvents);
    visitor.Field("fileName", fileName);
}

void StorageSystem::OnEnable() {
    TrelkSystem::OnEnable();
    for (const auto& event : onSaveEvents) {
        if (auto* e = event.Get()) e->AddListener<&StorageSystem::Save>(this);
    }
}

void StorageSystem::OnDisable() {
    TrelkSystem::OnDisable();
    for (const auto& event : onSaveEvents) {
        if (auto* e = event.Get()) e->RemoveListener<&StorageSystem::Save>(this);
    }
}

void StorageSystem::Initialize() {
    TrelkSystem::Initialize();
    try {
        Load();
    } catch (const std::exception& e) {
        LogError("Could not load " + fileName + ": " + e.what());
        MoveAsideIfPresent("the unreadable " + fileName);
    }
    ActionExtensions::SafeInvoke(onSystemInitialized);
}

void StorageSystem::Load() {
    for (const StaleTemporary& stale : _storageUtility.RemoveStaleTemporaries(fileName)) {
        if (stale.error.empty()) {
            LogError("Removed " + stale.name + ", an unfinished save left by an interrupted run");
        } else {
            LogError("Could not remove " + stale.name +
                     ", an unfinished save left by an interrupted run: " + stale.error);
        }
    }
    const EntryKind kind = _storageUtility.KindOf(fileName);
    if (kind == EntryKind::Missing) {
        LogHelper::Log("File does not exist", "", 0);
        return;
    }
    if (kind != EntryKind::File) {
        // Every save would fail while it stands there, or write through it.
        MoveAsideIfPresent(fileName + ", which is " + Describe(kind) + " and not a save file,");
        return;
    }
    const std::string text = _storageUtility.ReadText(fileName);
    StoredGameData::ApplyResult result;
    try {
        result = _gameData.Apply(text);
    } catch (const JsonFormatError& e) {
        // A damaged escape ends the read; the file counts as one without data.
        LogError("Save file " + fileName + " is damaged: " + e.what());
        GetWorld().GetLog().Info("No data found. Data system continues");
        result = StoredGameData::ApplyResult::Unreadable;
    }
    if (result == StoredGameData::ApplyResult::Unreadable) {
        MoveAsideIfPresent("the unreadable " + fileName);
    } else if (result == StoredGameData::ApplyResult::PartlyApplied) {
        // The next save writes the variables' values over what could not be read; the copy
        // holds the bytes as they were read, whatever a listener saved meanwhile.
        try {
            const std::string copy = _storageUtility.KeepCopy(fileName, text);
            LogError("Some entries of " + fileName + " could not be read; kept a copy of it as " +
                     copy);
        } catch (const std::exception& e) {
            LogError("Some entries of " + fileName +
                     " could not be read, and no copy of it could be kept: " + e.what());
        }
    }
}

void StorageSystem::MoveAsideIfPresent(const std::string& what) {
    // The next save would replace whatever stands there; keep it for recovery.
    try {
        if (_storageUtility.KindOf(fileName) == EntryKind::Missing) return;
    } catch (const std::exception&) {
        return;  // a refused name or an unreachable folder: there is nothing of ours to keep
    }
    try {
        const std::string aside = _storageUtility.MoveAside(fileName);
        LogError("Kept " + what + " aside as " + aside);
    } catch (const std::exception& e) {
        LogError("Could not keep " + what + " aside: " + e.what());
    }
}

void StorageSystem::Save() {
    std::string text;
    try {
        text = _gameData.Serialize();
    } catch (const std::exception& e) {
        LogError(std::string("Save stopped: ") + e.what());
        return;
    }
    ReplaceResult result;
    try {
        result = _storageUtility.WriteText(fileName, text);
    } catch (const std::exception& e) {
        result = {false, e.what()};
    }
    if (!result.replaced) {
        LogError("Could not save " + fileName + ": " + result.error);
    } else if (!result.error.empty()) {
        LogHelper::LogWarning("Saved " + fileName + ", but " + result.error, "", 0);
    }
}

void StorageSystem::ResetAll() { _gameData.ResetAll(); }

}  // namespace Trelk::Systems::Storage
