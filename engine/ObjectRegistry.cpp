#include "engine/ObjectRegistry.h"

#include "engine/Object.h"

namespace engine {

ObjectRegistry::~ObjectRegistry() {
    // Objects are released one by one so each slot reads as dead before the next destructor
    // runs; a destructor that checks a reference to an earlier object sees it empty.
    for (uint32_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]) {
            ++Generation(i);
            objects_[i].reset();
        }
    }
}

ObjectId ObjectRegistry::Add(std::unique_ptr<Object> object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(objects_.size());
        objects_.emplace_back();
        if (index / kPageSize >= pages_.size()) {
            pages_.push_back(std::make_unique<uint32_t[]>(kPageSize));
            // A fresh slot's first generation is 1: 0 never names a live object.
            for (uint32_t i = 0; i < kPageSize; ++i) pages_.back()[i] = 1;
        }
    }
    objects_[index] = std::move(object);
    return ObjectId{index, Generation(index)};
}

void ObjectRegistry::Release(ObjectId id) {
    if (!IsLive(id)) return;
    uint32_t& generation = Generation(id.index);
    // Bump first: the object is dead for everyone from the moment its destructor starts.
    ++generation;
    if (generation == 0) generation = 1;
    std::unique_ptr<Object> doomed = std::move(objects_[id.index]);
    free_.push_back(id.index);
    doomed.reset();
}

}  // namespace engine
