/*
 * Carries out the scene-object helpers through the object's Transform and World. Both
 * child-destroying loops hand each child to Destroy and rely on the World deferring the removal,
 * since they index the child list while walking it.
 */
#include "core/Extensions/SceneObjectExtensions.h"

#include <vector>

#include "engine/World.h"

void SceneObjectExtensions::Destroy(engine::SceneObject& object) {
    object.GetWorld().Destroy(object);
}

void SceneObjectExtensions::DestroyChildren(engine::SceneObject& object) {
    const engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Destroy(transform.GetChild(i).GetSceneObject());
    }
}

void SceneObjectExtensions::DestroyChildrenFromLast(engine::SceneObject& object) {
    const engine::Transform& transform = object.GetTransform();
    // The test compares before it decrements, so the unsigned index stops at 0 without wrapping,
    // and a childless object runs no pass.
    for (std::size_t i = transform.ChildCount(); i-- > 0;) {
        Destroy(transform.GetChild(i).GetSceneObject());
    }
}

void SceneObjectExtensions::ShuffleChildren(engine::SceneObject& object) {
    engine::Transform& transform = object.GetTransform();
    engine::Random& random = object.GetWorld().GetRandom();
    // Range takes ints, and its upper bound is exclusive, so the drawn index stays within the
    // child list.
    const int count = static_cast<int>(transform.ChildCount());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        transform.GetChild(i).SetSiblingIndex(static_cast<std::size_t>(random.Range(0, count)));
    }
}

std::string SceneObjectExtensions::GetHierarchyPath(const engine::SceneObject& object) {
    std::vector<const engine::Transform*> chain;
    // Climbs from the object to the root, so the chain is child first; the loop below reads it
    // backwards. A chain of Button, Panel, Root gives "Root -> Panel -> Button".
    for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        chain.push_back(t);
    }
    std::string path;
    for (std::size_t i = chain.size(); i-- > 0;) {
        path += chain[i]->GetSceneObject().Name();
        if (i > 0) path += " -> ";
    }
    return path;
}
