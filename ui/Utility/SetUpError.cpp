/*
 * Joins the parts into one error line, such as "BoolVariableActivator on Door has no variable to
 * follow" for an object named Door.
 */
#include "ui/Utility/SetUpError.h"

#include <string>

#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"

void SetUpError::Log(const engine::Component& component, std::string_view type,
                     std::string_view what) {
    std::string line;
    line.append(type).append(" on ").append(component.GetSceneObject().Name()).append(" ");
    line.append(what);
    LogHelper::LogError(line, "", 0);
}
