#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ObjectId.h"

namespace engine {

class Object;

/// Owns every object of one World in generation-checked slots. Releasing an object bumps its
/// slot's generation, which is how weak references learn that their target is gone.
class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry();

    /// Takes ownership of a new object and returns its id.
    ObjectId Add(std::unique_ptr<Object> object);
    /// True while the object named by id has not been released.
    bool IsLive(ObjectId id) const {
        return id.generation != 0 && id.index < slots_.size() &&
               slots_[id.index].generation == id.generation;
    }
    /// The live object named by id, or nullptr.
    Object* Find(ObjectId id) const { return IsLive(id) ? slots_[id.index].object.get() : nullptr; }
    /// Frees the object; its id and every reference to it read as empty from now on.
    void Release(ObjectId id);
    /// Number of live objects.
    std::size_t Count() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
