#include "engine/ObjectRegistry.h"

#include "engine/Object.h"

namespace engine {

ObjectRegistry::~ObjectRegistry() {
    // Objects are released one by one so each slot reads as dead before the next destructor
    // runs; a destructor that checks a reference to an earlier object sees it empty.
    for (auto& slot : slots_) {
        if (slot.object) {
            ++slot.generation;
            slot.object.reset();
        }
    }
}

ObjectId ObjectRegistry::Add(std::unique_ptr<Object> object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = std::move(object);
    return ObjectId{index, slots_[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    if (!IsLive(id)) return;
    Slot& slot = slots_[id.index];
    // Bump first: the object is dead for everyone from the moment its destructor starts.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    std::unique_ptr<Object> doomed = std::move(slot.object);
    free_.push_back(id.index);
    doomed.reset();
}

}  // namespace engine
