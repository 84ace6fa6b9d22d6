#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Events/Event.h"

/// One button of a popup message: its caption and what a click does. The popup panel of the
/// interface names this type as its nested PopupButton.
class PopupButton {
public:
    PopupButton(std::string _text, std::function<void()> _action)
        : text(std::move(_text)), action(std::move(_action)) {}

    std::string text;
    std::function<void()> action;
};

namespace Trelk::Systems::Core {

/// Raised with a popup's title, its description and its buttons (possibly none).
class PopupEvent : public Trelk::Event_T3<std::string, std::string, std::vector<PopupButton>> {};

}  // namespace Trelk::Systems::Core
