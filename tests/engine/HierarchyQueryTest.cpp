// Component queries over a hierarchy, get-or-add and the required-component rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::SceneObject;
using Names = std::vector<std::string>;

// Builds a small tree of marked objects and checks which components the searches return, and in
// what order: downwards, upwards and across the whole World. The fixture makes the tree anew for a
// test and leaves one branch inactive, so a query can be asked with and without inactive objects.
// Two further tests add components to that tree to check get-or-add and required components, and
// the last, which needs no tree, checks the bounds of a random float range.
struct Marker : Component {};
struct Graphic : Component {};
struct Fader : Component {};
// A control that needs a graphic and a fader on its object.
struct Control : Component {
    using Required = engine::RequiresComponents<Graphic, Fader>;
};

// Gives one name per component, not per object, so an object with two markers shows up twice in a
// row.
template <class T>
Names NamesOf(const std::vector<T*>& components) {
    Names names;
    for (const T* c : components) names.push_back(c->GetSceneObject().Name());
    return names;
}

class HierarchyQueryTest : public ::testing::Test {
protected:
    // root
    //   a          (Marker)
    //     a1       (Marker)
    //   b [off]    (Marker)
    //     b1       (Marker)
    //   c          (Marker, Marker)
    HierarchyQueryTest() {
        // c is listed twice to receive two markers, and root gets one as well. Only b is switched
        // off: b1 stays active on its own and is inactive through its parent.
        for (SceneObject* o : {&root, &a, &a1, &b, &b1, &c, &c}) o->AddComponent<Marker>();
        b.SetActive(false);
    }

    // Members are initialized in the order declared, so the World must come first and a parent
    // before its children.
    testing_support::TestWorld t;
    SceneObject& root = t.world.CreateSceneObject("root");
    SceneObject& a = t.world.CreateSceneObject("a", &root.GetTransform());
    SceneObject& a1 = t.world.CreateSceneObject("a1", &a.GetTransform());
    SceneObject& b = t.world.CreateSceneObject("b", &root.GetTransform());
    SceneObject& b1 = t.world.CreateSceneObject("b1", &b.GetTransform());
    SceneObject& c = t.world.CreateSceneObject("c", &root.GetTransform());
};

TEST_F(HierarchyQueryTest, ChildrenInHierarchyOrderWithAndWithoutInactiveObjects) {
    EXPECT_EQ(NamesOf(root.GetComponentsInChildren<Marker>()),
              (Names{"root", "a", "a1", "c", "c"}));
    EXPECT_EQ(NamesOf(root.GetComponentsInChildren<Marker>(true)),
              (Names{"root", "a", "a1", "b", "b1", "c", "c"}));
    // The search starts at b itself, which is inactive, so neither its marker nor the one on b1
    // counts.
    EXPECT_EQ(b.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Marker>(true), b.GetComponent<Marker>());
    EXPECT_EQ(c.GetComponents<Marker>().size(), 2u);
}

TEST_F(HierarchyQueryTest, ParentsNearestFirstSkippingInactiveObjects) {
    EXPECT_EQ(NamesOf(a1.GetComponentsInParent<Marker>()), (Names{"a1", "a", "root"}));
    // Inactive b1 and b are passed over; the active root answers.
    EXPECT_EQ(b1.GetComponentInParent<Marker>(), root.GetComponent<Marker>());
    EXPECT_EQ(b1.GetComponentInParent<Marker>(true), b1.GetComponent<Marker>());
    EXPECT_EQ(NamesOf(b1.GetComponentsInParent<Marker>(true)), (Names{"b1", "b", "root"}));
    EXPECT_EQ(a1.GetComponentInParent<Graphic>(), nullptr);
}

TEST_F(HierarchyQueryTest, SceneSearchesListActiveEnabledComponentsInCreationOrder) {
    // a1 drops out because its marker is disabled, b and b1 because they are inactive.
    a1.GetComponent<Marker>()->SetEnabled(false);
    const Names expected{"root", "a", "c", "c"};
    EXPECT_EQ(NamesOf(t.world.FindObjectsOfType<Marker>()), expected);
    // Into a list the caller keeps: emptied first, its storage reused.
    std::vector<Marker*> kept(10, nullptr);
    // Ten slots are more than the four results need, so refilling the list has no reason to
    // allocate and the address can be compared.
    const Marker* const* storage = kept.data();
    t.world.FindObjectsOfType(kept);
    EXPECT_EQ(NamesOf(kept), expected);
    EXPECT_EQ(kept.data(), storage);
}

TEST_F(HierarchyQueryTest, GetOrAddAddsOnlyWhenMissing) {
    Graphic& first = a.GetOrAddComponent<Graphic>();
    EXPECT_EQ(&a.GetOrAddComponent<Graphic>(), &first);
    EXPECT_EQ(a.GetComponents<Graphic>().size(), 1u);
}

// Control requires a Graphic, which c already has at index 3, and a Fader, which it lacks. Adding
// Control therefore puts a Fader at index 4 and Control itself after it at 5.
TEST_F(HierarchyQueryTest, RequiredComponentsAreAddedFirstWhenMissing) {
    Graphic& own = c.AddComponent<Graphic>();
    c.AddComponent<Control>();
    EXPECT_EQ(c.GetComponent<Graphic>(), &own);  // kept, not doubled
    EXPECT_EQ(c.GetComponents<Graphic>().size(), 1u);
    const auto& components = c.Components();
    ASSERT_EQ(components.size(), 6u);  // transform, two markers, graphic, fader, control
    EXPECT_NE(dynamic_cast<Fader*>(components[4]), nullptr);
    EXPECT_NE(dynamic_cast<Control*>(components[5]), nullptr);
}

TEST(WorldRandomRange, FloatRangeIncludesBothEnds) {
    engine::Random random;
    random.Seed(7);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
    }
    // With equal ends there is one possible result, so the floats can be compared exactly.
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
