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
        KeepAsideIfPresent();
    }
    ActionExtensions::SafeInvoke(onSystemInitialized);
}

void StorageSystem::Load() {
    if (_storageUtility.RemoveStaleTemporary(fileName)) {
        LogError("Removed an unfinished save of " + fileName + " left by an interrupted run");
    }
    if (!_storageUtility.FileExists(fileName)) {
        LogHelper::Log("File does not exist", "", 0);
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
    if (result != StoredGameData::ApplyResult::Unreadable) return;
    KeepAsideIfPresent();
}

void StorageSystem::KeepAsideIfPresent() {
    // The next save would overwrite whatever the file still holds; keep it for recovery.
    bool present = false;
    try {
        present = _storageUtility.FileExists(fileName);
    } catch (const std::exception&) {
        return;  // a refused name: there is no file of ours to keep
    }
    if (!present) return;
    const std::string aside = _storageUtility.KeepAside(fileName);
    if (aside.empty()) {
        LogError("Could not keep the unreadable " + fileName + " aside");
    } else {
        LogError("Kept the unreadable " + fileName + " aside as " + aside);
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
