#include "storage/StoredGameData.h"

#include <optional>
#include <stdexcept>

#include "core/Extensions/StringExtensions.h"
#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "core/ReactiveVariables/UpgradeSystem.h"
#include "engine/JsonForm.h"
#include "engine/World.h"
#include "storage/Json/JsonCodec.h"
#include "storage/Json/Utf8.h"

namespace Trelk::Systems::Storage {

using Core::ReactiveVariables::Variable;

namespace {

// These lines go to the engine's log as they are, without the logger's separator.
void EngineLog(const std::string& line) {
    if (engine::World* world = engine::World::Current()) {
        world->GetLog().Info(line);
    } else {
        engine::StderrLogSink().Write(engine::LogSeverity::Info, line);
    }
}

}  // namespace

std::string StoredGameData::Serialize() const {
    JsonMap map;
    for (const auto& ref : _dataVariables) {
        Variable* variable = ref.Get();
        if (variable == nullptr) {
            LogHelper::LogError("A stored variable entry is not set; it is not saved", "", 0);
            continue;
        }
        const std::string& name = variable->Name();
        std::string value;
        if (auto* upgrade = dynamic_cast<UpgradeSystem<>*>(variable)) {
            value = std::to_string(upgrade->CurrentLevelIndex());
        } else {
            value = engine::ToJson(*variable);
        }
        EngineLog("Added data [" + name + " - " + value + "]");
        if (map.Find(name) != nullptr) {
            throw std::runtime_error("two stored variables are named \"" + name +
                                     "\"; the save file was not written");
        }
        map.Set(name, JsonValue(std::move(value)));
    }
    return JsonCodec::Serialize(JsonValue(std::move(map)));
}

StoredGameData::ApplyResult StoredGameData::Apply(std::string_view text) {
    const JsonValue root = JsonCodec::Deserialize(text);
    if (!root.IsMap() || root.AsMap().Size() == 0) {
        EngineLog("No data found. Data system continues");
        return root.IsMap() ? ApplyResult::EmptyObject : ApplyResult::Unreadable;
    }
    const JsonMap& entries = root.AsMap();
    bool rejected = false;
    // The reader turns every ill-formed sequence into U+FFFD, so the bytes it held would not be
    // saved again.
    if (!IsUtf8(text)) {
        LogHelper::LogError("Saved text holds bytes that are not UTF-8; they were read as U+FFFD",
                            "", 0);
        rejected = true;
    }
    for (const auto& ref : _dataVariables) {
        Variable* variable = ref.Get();
        if (variable == nullptr) continue;
        const JsonValue* entry = entries.Find(variable->Name());
        if (entry == nullptr) continue;

        if (entry->IsNull()) {
            // Nothing to read: the variable keeps its values, and its listeners hear of it as
            // for any matched entry.
            LogHelper::LogError("Saved entry " + variable->Name() + " holds no value; kept as is",
                                "", 0);
            rejected = true;
        } else {
            const std::string valueText =
                entry->IsText() ? entry->AsText() : JsonCodec::Serialize(*entry);
            if (auto* upgrade = dynamic_cast<UpgradeSystem<>*>(variable)) {
                // Decimal digits, an optional sign, surrounding white space; nothing else, and
                // nothing outside 32 bits, is a level.
                const std::optional<int32_t> level = StringExtensions::ToNullableInt(valueText);
                if (!level) {
                    LogHelper::LogError(
                        "Saved entry " + variable->Name() + " is not a level index; set to 0", "",
                        0);
                    rejected = true;
                }
                upgrade->SetCurrentLevelIndex(level.value_or(0));
            } else {
                std::string error;
                if (!engine::FromJsonOverwrite(valueText, *variable, error)) {
                    LogHelper::LogError(
                        "Saved entry " + variable->Name() + " not fully read: " + error, "", 0);
                    rejected = true;
                }
            }
        }
        try {
            ActionExtensions::SafeInvoke(variable->onValueChanged);
        } catch (const std::exception& e) {
            // The variable is loaded; one failing listener must not leave the rest unread,
            // or the next save would write their asset values over the saved ones.
            LogHelper::LogError(
                "A listener of " + variable->Name() + " failed on load: " + e.what(), "", 0);
        }
    }
    return rejected ? ApplyResult::PartlyApplied : ApplyResult::Applied;
}

void StoredGameData::ResetAll() {
    for (const auto& ref : _dataVariables) {
        if (Variable* variable = ref.Get()) variable->ResetToDefault();
    }
}

}  // namespace Trelk::Systems::Storage
