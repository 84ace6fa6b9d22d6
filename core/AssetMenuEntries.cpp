/*
 * Fills an asset menu with the core asset types by pairing each class with a slash-separated path,
 * in one straight pass that keeps no state of its own. The types come from several namespaces,
 * some from the global one, so the second path segment follows the kind of asset and not where the
 * class is declared. The class is a template argument and the path a plain string, so the compiler
 * does not tie them together: renaming a class leaves its entry text unchanged.
 */
#include "core/AssetMenuEntries.h"

#include "core/Events/PopupEvent.h"
#include "core/Events/SimpleEvent.h"
#include "core/Events/TypedEvents.h"
#include "core/Pools/TransformPool.h"
#include "core/ReactiveVariables/Variables.h"
#include "core/References/TransformReference.h"
#include "core/References/VirtualCameraReference.h"
#include "core/Systems/SystemsHandler.h"
#include "core/Systems/SystemsHandlingSequence.h"

// These types have no menu path of their own in the framework's documentation; they are filed
// under "Trelk/" by kind, with their class name as the entry.
void RegisterCoreAssetTypes(engine::AssetMenu& menu) {
    namespace events = Trelk::Systems::Core::Events;
    namespace transformEvents = trelk_systems::Scripts::_Systems::Core::Events;
    namespace variables = Trelk::Systems::Core::ReactiveVariables;
    namespace handler = Trelk::Systems::Core::Handler;

    menu.Register<events::SimpleEvent>("Trelk/Events/SimpleEvent");
    menu.Register<events::BoolEvent>("Trelk/Events/BoolEvent");
    menu.Register<events::IntEvent>("Trelk/Events/IntEvent");
    menu.Register<events::FloatEvent>("Trelk/Events/FloatEvent");
    menu.Register<events::StringEvent>("Trelk/Events/StringEvent");
    menu.Register<events::SceneObjectEvent>("Trelk/Events/SceneObjectEvent");
    menu.Register<events::TransformEvent>("Trelk/Events/TransformEvent");
    // The two transform events come from a different namespace than the events above, yet keep the
    // same Trelk/Events/ prefix.
    menu.Register<transformEvents::TransformBoolEvent>("Trelk/Events/TransformBoolEvent");
    menu.Register<transformEvents::TransformFloatEvent>("Trelk/Events/TransformFloatEvent");
    menu.Register<Trelk::Systems::Core::PopupEvent>("Trelk/Events/PopupEvent");

    menu.Register<variables::BoolVariable>("Trelk/Variables/BoolVariable");
    menu.Register<variables::IntVariable>("Trelk/Variables/IntVariable");
    menu.Register<variables::FloatVariable>("Trelk/Variables/FloatVariable");
    menu.Register<variables::StringVariable>("Trelk/Variables/StringVariable");
    menu.Register<variables::Vector2Variable>("Trelk/Variables/Vector2Variable");
    menu.Register<variables::Vector3Variable>("Trelk/Variables/Vector3Variable");

    // These two sit one level deeper than the other kinds, under Systems/Core.
    menu.Register<handler::SystemsHandler>("Trelk/Systems/Core/SystemsHandler");
    menu.Register<handler::SystemsHandlingSequence>("Trelk/Systems/Core/SystemsHandlingSequence");

    menu.Register<TransformReference>("Trelk/References/TransformReference");
    menu.Register<VirtualCameraReference>("Trelk/References/VirtualCameraReference");
    menu.Register<TransformPool>("Trelk/Pools/TransformPool");
}
