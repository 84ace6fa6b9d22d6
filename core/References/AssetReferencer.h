#pragma once

#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"

namespace Trelk {

/// Keeps a list of assets in the scene so code that finds the component reaches them; the
/// screen state machine takes its sub-state assets from here when it initialises.
class AssetReferencer : public engine::Component {
public:
    /// A folder name for the editor; nothing reads it at run time.
    std::string _folder;
    /// Assets of any type, in the order set on the component; readers pick the types they need.
    std::vector<engine::Ref<engine::Asset>> referencedAssets;

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Component::VisitFields(visitor);
        visitor.Field("_folder", _folder);
        visitor.Field("referencedAssets", referencedAssets);
    }
};

}  // namespace Trelk
