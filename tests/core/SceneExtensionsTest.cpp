/*
 * Checks the helpers for scene objects, components and transforms on small hierarchies, most of
 * them built under Root. Children made through Child carry a component that writes its object's
 * name to a shared list on destruction, which makes the order of destruction comparable. The
 * destroying helpers only take effect at the end of the frame, so the tests step one frame before
 * reading that list. Random helpers are checked by seeding the world's generator and repeating the
 * same draws on a second one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Extensions/ComponentExtensions.h"
#include "core/Extensions/SceneObjectExtensions.h"
#include "core/Extensions/TransformExtensions.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using Names = std::vector<std::string>;

// Records the order in which objects are destroyed.
struct DestroyOrder {
    Names names;
};
class RecordsDestroy : public engine::Component {
public:
    // OnDestroy uses this without a null check, so it must be set before the object or the whole
    // world is destroyed.
    DestroyOrder* order = nullptr;

protected:
    void OnDestroy() override { order->names.push_back(GetSceneObject().Name()); }
};

class SceneExtensionsTest : public testing::Test {
protected:
    SceneObject& Child(const std::string& name, SceneObject& parent) {
        SceneObject& child = t.world.CreateSceneObject(name, &parent.GetTransform());
        child.AddComponent<RecordsDestroy>().order = &destroyed;
        return child;
    }
    Names ChildNames(const SceneObject& object) const {
        Names names;
        for (std::size_t i = 0; i < object.GetTransform().ChildCount(); ++i) {
            names.push_back(object.GetTransform().GetChild(i).GetSceneObject().Name());
        }
        return names;
    }

    // Before the World, which destroys the scene (and so writes here) when it ends.
    DestroyOrder destroyed;
    testing_support::TestWorld t;
    SceneObject& root = t.world.CreateSceneObject("Root");
};

TEST_F(SceneExtensionsTest, DestroyChildrenGoesInChildOrderAndFromLastInReverse) {
    for (const char* name : {"A", "B", "C"}) Child(name, root);
    SceneObjectExtensions::DestroyChildren(root);
    EXPECT_EQ(ChildNames(root), (Names{"A", "B", "C"}));  // deferred to the end of the frame
    t.Frames(1);
    EXPECT_EQ(destroyed.names, (Names{"A", "B", "C"}));
    EXPECT_TRUE(ChildNames(root).empty());

    for (const char* name : {"D", "E", "F"}) Child(name, root);
    SceneObjectExtensions::DestroyChildrenFromLast(root);
    t.Frames(1);
    // The list still holds the first three names; the new part, F, E, D, is the reverse of child
    // order.
    EXPECT_EQ(destroyed.names, (Names{"A", "B", "C", "F", "E", "D"}));

    SceneObjectExtensions::Destroy(Child("G", root));
    t.Frames(1);
    EXPECT_EQ(destroyed.names.back(), "G");
}

TEST_F(SceneExtensionsTest, ShuffleChildrenMovesEachChildToADrawnPlace) {
    for (const char* name : {"A", "B", "C", "D", "E"}) Child(name, root);
    t.world.GetRandom().Seed(7);
    SceneObjectExtensions::ShuffleChildren(root);

    // The same walk on a plain list with the same draws.
    engine::Random random;
    random.Seed(7);
    Names expected{"A", "B", "C", "D", "E"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A copy, because the erase below shifts the elements and a reference would then name
        // another one.
        const std::string moved = expected[i];
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
        // The upper bound is exclusive, so a draw is 0 to 4; four names remain after the erase,
        // and 4 inserts at the end. The walk goes by index, not by name: if A is drawn to 3 at i =
        // 0, the list is B C D A E and i = 1 moves C, so B gets no draw and A may be moved again.
        expected.insert(expected.begin() + random.Range(0, 5), moved);
    }
    EXPECT_EQ(ChildNames(root), expected);
}

TEST_F(SceneExtensionsTest, HierarchyPathJoinsTheNamesFromTheOutermostParent) {
    SceneObject& a = t.world.CreateSceneObject("A");
    SceneObject& c = Child("C", Child("B", a));
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyPath(c), "A -> B -> C");
    // An object without a parent gives its bare name, with no separator.
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyPath(a), "A");
}

TEST_F(SceneExtensionsTest, GetOrAddComponentFindsOrAddsOnTheSameObject) {
    Transform& transform = root.GetTransform();
    RecordsDestroy& added = ComponentExtensions::GetOrAddComponent<RecordsDestroy>(transform);
    EXPECT_EQ(&added.GetSceneObject(), &root);
    EXPECT_EQ(&ComponentExtensions::GetOrAddComponent<RecordsDestroy>(transform), &added);
    // The helper adds the component with its fields at their defaults, so order is set here,
    // before the world's teardown runs OnDestroy.
    added.order = &destroyed;
}

TEST_F(SceneExtensionsTest, CoordinateHelpersWorkOnTheWorldPosition) {
    root.GetTransform().SetLocalPosition({10.0f, 20.0f, 30.0f});
    Transform& child = Child("Child", root).GetTransform();
    child.SetLocalPosition({1.0f, 2.0f, 3.0f});

    // The child starts at world (11, 22, 33). The three calls lead to world (5, 22.5, 30), and
    // taking off the root's (10, 20, 30) leaves local (-5, 2.5, 0).
    TransformExtensions::SetX(child, 5.0f);
    TransformExtensions::AddY(child, 0.5f);
    TransformExtensions::AddZ(child, -3.0f);
    EXPECT_EQ(child.Position(), (Vector3{5.0f, 22.5f, 30.0f}));
    EXPECT_EQ(child.LocalPosition(), (Vector3{-5.0f, 2.5f, 0.0f}));
    EXPECT_EQ(TransformExtensions::GetY(child), 22.5f);
}

TEST_F(SceneExtensionsTest, DescendantsComeDepthFirstParentsBeforeChildren) {
    SceneObject& a = Child("A", root);
    Child("A1", a);
    // A2 hangs under A1b, not under A, so a breadth-first walk would put B before A2 and fail.
    Child("A2", Child("A1b", a));
    Child("B", root);

    // The list starts with Root to show that the helper appends and keeps the entries already
    // there.
    std::vector<Transform*> list{&root.GetTransform()};
    TransformExtensions::GetAllDescendants(root.GetTransform(), list);
    Names names;
    for (Transform* tr : list) names.push_back(tr->GetSceneObject().Name());
    EXPECT_EQ(names, (Names{"Root", "A", "A1", "A1b", "A2", "B"}));
}

TEST_F(SceneExtensionsTest, RandomDescendantLogsTheCountThenPicksOne) {
    Child("Z", Child("Y", Child("X", root)));
    t.world.GetRandom().Seed(3);
    Transform& picked = TransformExtensions::GetRandomDescendant(root.GetTransform());

    engine::Random random;
    random.Seed(3);
    const Names order{"X", "Y", "Z"};
    // One draw from 0 to 2 over the three descendants; Root itself is not a candidate.
    EXPECT_EQ(picked.GetSceneObject().Name(), order[static_cast<std::size_t>(random.Range(0, 3))]);
    EXPECT_EQ(t.Infos(), Names{"3"});
}

TEST_F(SceneExtensionsTest, RandomDescendantOfALeafLogsZeroAndFails) {
    EXPECT_THROW(TransformExtensions::GetRandomDescendant(root.GetTransform()), std::out_of_range);
    // The count is written before the pick fails, so the zero is logged despite the exception.
    EXPECT_EQ(t.Infos(), Names{"0"});
}

}  // namespace
