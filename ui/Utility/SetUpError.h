#pragma once

#include <string_view>

#include "engine/Component.h"

/// The line a UI component logs when it finds the scene set up wrongly (a field left empty, a
/// part missing), worded alike by every component: "<type> on <object name> <what>", one error
/// of LogHelper without a tag.
class SetUpError {
public:
    /// Logs the line for `component`, whose class is named `type`; `what` follows the object's
    /// name after one space ("has no variable to show"). Main thread only.
    static void Log(const engine::Component& component, std::string_view type,
                    std::string_view what);
};
