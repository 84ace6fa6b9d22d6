// World::Instantiate: copying a hierarchy, kept apart from the rest of the World's code.
#include <unordered_map>
#include <vector>

#include "engine/TemplateCopier.h"
#include "engine/World.h"

namespace engine {

namespace {

struct CopiedPair {
    Component* source;
    Component* copy;
};

}  // namespace

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent) {
    std::unordered_map<const Object*, Object*> remap;
    std::vector<CopiedPair> pairs;
    std::vector<SceneObject*> copies;

    // Pass 1: build the copy's structure, with fresh components and no lifecycle calls.
    auto build = [&](auto& self, const SceneObject& source, Transform* copyParent,
                     bool asTemplate) -> SceneObject& {
        // The copy's transform is of the original's type (a RectTransform stays one).
        SceneObject& copy =
            NewSceneObject(source.Name(), copyParent, asTemplate, source.transform_->makeSameType_);
        copy.layer_ = source.layer_;
        copy.activeSelf_ = source.activeSelf_;
        copies.push_back(&copy);
        remap[&source] = &copy;
        remap[source.transform_] = copy.transform_;
        pairs.push_back({source.transform_, copy.transform_});
        for (std::size_t i = 1; i < source.components_.size(); ++i) {
            Component* c = source.components_[i];
            Component& made = c->makeSameType_(copy);
            made.enabled_ = c->enabled_;
            remap[c] = &made;
            pairs.push_back({c, &made});
        }
        const Transform& t = source.GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            self(self, t.GetChild(i).GetSceneObject(), copy.transform_, asTemplate);
        }
        return copy;
    };
    const bool asTemplate = parent != nullptr && parent->GetSceneObject().IsTemplate();
    // Built as a root first, so a half-made copy is never visible under the parent.
    SceneObject& root = build(build, original, nullptr, asTemplate);

    // Pass 2: serialized fields, with references into the copied hierarchy remapped.
    for (const CopiedPair& p : pairs) CopySerializedFields(*p.source, *p.copy, remap);

    if (parent != nullptr) {
        DetachFromParent(*root.transform_);
        root.transform_->parent_ = parent;
        parent->children_.push_back(root.transform_);
    }
    if (root.ActiveInHierarchy()) Activate(root);
    return root;
}

}  // namespace engine
