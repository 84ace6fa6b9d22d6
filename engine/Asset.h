#pragma once

#include "engine/Object.h"

namespace engine {

/// A named object that lives for the whole run: events, variables, systems. Enabled when loaded
/// into the World, disabled when unloaded (and when the World ends).
class Asset : public Object {
public:
    bool IsLoaded() const { return loaded_; }

protected:
    Asset() = default;
    /// Runs when the asset is loaded.
    virtual void OnEnable() {}
    /// Runs when the asset is unloaded.
    virtual void OnDisable() {}

private:
    friend class World;
    bool loaded_ = false;
};

}  // namespace engine
