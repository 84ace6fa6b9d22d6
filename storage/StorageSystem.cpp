#include "storage/StorageSystem.h"

#include <exception>
#include <optional>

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
    // One open of the folder serves every step below, so each reaches the same folder.
    const std::optional<FolderEntry> entry = _storageUtility.Open(fileName);
    if (!entry) {
        LogHelper::Log("File does not exist", "", 0);  // no folder yet: no file, nothing stale
        return;
    }
    for (const StaleTemporary& stale : _storageUtility.RemoveStaleTemporaries(*entry)) {
        if (stale.error.empty()) {
            LogError("Removed " + stale.name + ", an unfinished save left by an interrupted run");
        } else {
            LogError("Could not remove " + stale.name +
                     ", an unfinished save left by an interrupted run: " + stale.error);
        }
    }
    const EntryKind kind = entry->Kind();
    if (kind == EntryKind::Missing) {
        LogHelper::Log("File does not exist", "", 0);
        return;
    }
    if (kind != EntryKind::File) {
        // Every save would fail while it stands there, or write through it.
        MoveAsideIfPresent(*entry,
                           fileName + ", which is " + Describe(kind) + " and not a save file,");
        return;
    }
    const std::string text = _storageUtility.ReadText(*entry);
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
        MoveAsideIfPresent(*entry, "the unreadable " + fileName);
    } else if (result == StoredGameData::ApplyResult::PartlyApplied) {
        // The next save writes the variables' values over what could not be read; the copy
        // holds the bytes as they were read, whatever a listener saved meanwhile.
        try {
            const std::string copy = _storageUtility.KeepCopy(*entry, text);
            LogError("Some entries of " + fileName + " could not be read; kept a copy of it as " +
                     copy);
        } catch (const std::exception& e) {
            LogError("Some entries of " + fileName +
                     " could not be read, and no copy of it could be kept: " + e.what());
        }
    }
}

void StorageSystem::MoveAsideIfPresent(const std::string& what) {
    try {
        if (const std::optional<FolderEntry> entry = _storageUtility.Open(fileName)) {
            MoveAsideIfPresent(*entry, what);
        }
    } catch (const std::exception&) {
        // A refused name or an unreachable folder: there is nothing of ours to keep.
    }
}

void StorageSystem::MoveAsideIfPresent(const FolderEntry& entry, const std::string& what) {
    // The next save would replace whatever stands there; keep it for recovery.
    try {
        if (entry.Kind() == EntryKind::Missing) return;
    } catch (const std::exception&) {
        return;  // the folder cannot be looked into: there is nothing of ours to keep
    }
    try {
        const std::string aside = _storageUtility.MoveAside(entry);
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
