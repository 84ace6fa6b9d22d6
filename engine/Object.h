#pragma once

#include <string>

#include "engine/ObjectId.h"
#include "engine/ObjectRegistry.h"

namespace engine {

class World;
class FieldVisitor;

/// Base of everything the engine owns: assets, scene objects and components. Objects are made
/// and owned by a World and are never copied; other code refers to them through Ref<T>.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The object's name (an asset's name is its key in the save file).
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    ObjectId Id() const { return id_; }
    /// The World that owns this object; valid for the object's whole life.
    World& GetWorld() const { return *world_; }
    const ObjectRegistry& Registry() const { return *registry_; }

    /// Declares the serialized fields, in declaration order. Overrides call the base first.
    /// The same declaration serves template copies and the JSON form of the object.
    virtual void VisitFields(FieldVisitor& /*visitor*/) {}

protected:
    Object() = default;

private:
    friend class World;
    std::string name_;
    ObjectId id_{};
    World* world_ = nullptr;
    const ObjectRegistry* registry_ = nullptr;
};

}  // namespace engine
