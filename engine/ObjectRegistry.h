#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ObjectId.h"

namespace engine {

class Object;

/// Owns every object of one World in generation-checked slots. Releasing an object bumps its
/// slot's generation, which is how weak references learn that their target is gone.
///
/// Generations live in fixed pages that never move while the registry lives, so a weak
/// reference keeps a pointer to its target's generation and tests existence with one load and
/// one compare (every callback raise does this per subscriber).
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
        return id.generation != 0 && id.index < objects_.size() &&
               Generation(id.index) == id.generation;
    }
    /// The live object named by id, or nullptr.
    Object* Find(ObjectId id) const { return IsLive(id) ? objects_[id.index].get() : nullptr; }
    /// Frees the object; its id and every reference to it read as empty from now on.
    void Release(ObjectId id);
    /// Number of live objects.
    std::size_t Count() const { return objects_.size() - free_.size(); }
    /// Where the generation of slot `index` is kept; stable for the registry's life. The slot
    /// must exist (it does for the index of any id this registry gave out).
    const uint32_t* GenerationSlot(uint32_t index) const {
        return &pages_[index / kPageSize][index % kPageSize];
    }

private:
    static constexpr uint32_t kPageSize = 1024;

    uint32_t& Generation(uint32_t index) const {
        return pages_[index / kPageSize][index % kPageSize];
    }

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<uint32_t[]>> pages_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
