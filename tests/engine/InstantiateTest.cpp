// World::Instantiate: what a copy of a hierarchy keeps, remaps and starts fresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Copies a template hierarchy with World::Instantiate and compares the copy with its source. SetUp
// builds the template, whose Driver components hold plain values, references into the hierarchy,
// references out of it and one undeclared field. Describe turns a hierarchy into one line of text,
// so names, layers, flags, order and positions are checked together, while the Driver counters
// show which objects went through Awake and Update. Further tests place copies under a live
// parent, an inactive one and another template.
class Palette : public engine::Asset {};

// A component with serialized fields of every kind that Instantiate treats differently, and a
// run-time field that is not serialized.
class Driver : public Component {
public:
    int32_t speed = 0;
    std::string label;
    Ref<SceneObject> target;            // inside or outside the copied hierarchy
    Ref<Driver> peer;                   // a component inside
    Ref<Palette> palette;               // an asset: always outside
    std::vector<Ref<Transform>> route;  // a mix
    int runtimeLaps = 0;                // not serialized

    // VisitFields does not name these counters, so a copy starts them at zero and they count only
    // the calls made on that one component.
    int awakes = 0;
    int updates = 0;

    void VisitFields(engine::FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        visitor.Field("speed", speed);
        visitor.Field("label", label);
        visitor.Field("target", target);
        visitor.Field("peer", peer);
        visitor.Field("palette", palette);
        visitor.Field("route", route);
    }

protected:
    void Awake() override { ++awakes; }
    void Update() override { ++updates; }
};

// "name[layer](x,y,z){children}", with "off" for an object inactive on its own and "-" for a
// disabled Driver.
std::string Describe(const SceneObject& object) {
    // std::to_string prints six decimals, so an x of 1 reads 1.000000; the expected strings rely
    // on that format.
    const Vector3 p = object.GetTransform().LocalPosition();
    std::string text = object.Name() + "[" + std::to_string(object.Layer()) + "]";
    text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
    if (!object.ActiveSelf()) text += "off";
    // This is the component's own switch, whatever the state of its object: the inactive wheel
    // reads off+D, the active light with its disabled Driver reads -D, and an object without a
    // Driver gets no mark.
    if (const Driver* d = object.GetComponent<Driver>()) text += d->Enabled() ? "+D" : "-D";
    const Transform& t = object.GetTransform();
    if (t.ChildCount() > 0) {
        text += "{";
        // Children are described in index order, so a copy with the right children in another
        // order gives a different text.
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            if (i > 0) text += ",";
            text += Describe(t.GetChild(i).GetSceneObject());
        }
        text += "}";
    }
    return text;
}

class InstantiateTest : public ::testing::Test {
protected:
    // The order in which the children are made matters: tests find body, wheel and light of a copy
    // at indices 0, 1 and 2. outside is made apart from the template, to serve as a reference that
    // must not be remapped.
    void SetUp() override {
        palette = &t.world.CreateAsset<Palette>("palette");
        outside = &t.world.CreateSceneObject("outside");

        car = &t.world.CreateTemplate("car");
        car->SetLayer(3);
        car->GetTransform().SetLocalPosition({1, 2, 3});
        body = &Child("body", *car, 4, {0, 1, 0});
        Child("bulb", *body, 5, {0, 0, 2});
        wheel = &Child("wheel", *car, 0, {-1, 0, 0});
        wheel->SetActive(false);
        light = &Child("light", *car, 0, {0, 0, 1});

        driver = &car->AddComponent<Driver>();
        driver->speed = 7;
        driver->label = "red";
        driver->target = body;
        driver->palette = palette;
        driver->route = {&body->GetTransform(), &outside->GetTransform(), &wheel->GetTransform()};
        // Any value other than the default 0 would do: it lets a test tell a fresh field from one
        // that was carried over.
        driver->runtimeLaps = 99;

        lightDriver = &light->AddComponent<Driver>();
        lightDriver->SetEnabled(false);
        lightDriver->target = outside;
        // Set only now because the Driver on light has to exist first. It makes a reference from
        // one copied component to another in a different object.
        driver->peer = lightDriver;
        wheel->AddComponent<Driver>();
    }

    // Makes an ordinary scene object; under a template parent it becomes part of the template, so
    // SetUp needs no second CreateTemplate call.
    SceneObject& Child(const char* name, SceneObject& parent, int32_t layer, Vector3 position) {
        SceneObject& child = t.world.CreateSceneObject(name, &parent.GetTransform());
        child.SetLayer(layer);
        child.GetTransform().SetLocalPosition(position);
        return child;
    }
    static SceneObject& ChildOf(const SceneObject& object, std::size_t index) {
        return object.GetTransform().GetChild(index).GetSceneObject();
    }

    // The fixture is built anew for each test, so changes one test makes to this World or its
    // template do not reach another. The pointers below refer to objects made through the World
    // and are filled in by SetUp.
    testing_support::TestWorld t;
    Palette* palette = nullptr;
    SceneObject* outside = nullptr;
    SceneObject* car = nullptr;
    SceneObject* body = nullptr;
    SceneObject* wheel = nullptr;
    SceneObject* light = nullptr;
    Driver* driver = nullptr;
    Driver* lightDriver = nullptr;
};

TEST_F(InstantiateTest, CopiesTheHierarchyWithNamesLayersActiveFlagsOrderAndPositions) {
    const std::string expected =
        "car[3](1.000000,2.000000,3.000000)+D{"
        "body[4](0.000000,1.000000,0.000000){bulb[5](0.000000,0.000000,2.000000)},"
        "wheel[0](-1.000000,0.000000,0.000000)off+D,"
        "light[0](0.000000,0.000000,1.000000)-D}";
    // Checks the template before copying and stops if it differs, so that a mistake in SetUp is
    // not taken for one in the copy.
    ASSERT_EQ(Describe(*car), expected);

    SceneObject& copy = t.world.Instantiate(*car);
    EXPECT_NE(&copy, car);
    EXPECT_EQ(Describe(copy), expected);
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_FALSE(ChildOf(copy, 0).IsTemplate());
    // The template itself is not among the root objects, even though it has no parent.
    EXPECT_EQ(t.world.RootObjects(), (std::vector<SceneObject*>{outside, &copy}));
    EXPECT_EQ(Describe(*car), expected) << "the template is left as it was";
}

TEST_F(InstantiateTest, CopiesSerializedFieldsAndRemapsReferencesIntoTheCopy) {
    SceneObject& copy = t.world.Instantiate(*car);
    SceneObject& copyBody = ChildOf(copy, 0);
    SceneObject& copyWheel = ChildOf(copy, 1);
    auto* copyDriver = copy.GetComponent<Driver>();
    auto* copyLightDriver = ChildOf(copy, 2).GetComponent<Driver>();
    ASSERT_NE(copyDriver, nullptr);
    ASSERT_NE(copyLightDriver, nullptr);
    ASSERT_NE(copyDriver, driver);

    EXPECT_EQ(copyDriver->speed, 7);
    EXPECT_EQ(copyDriver->label, "red");
    EXPECT_EQ(copyDriver->target.Get(), &copyBody);
    EXPECT_EQ(copyDriver->peer.Get(), copyLightDriver);
    EXPECT_EQ(copyDriver->palette.Get(), palette);
    // Entries 0 and 2 lie inside the hierarchy and must follow the copy, while entry 1 lies
    // outside and must stay. The size is asserted first because the lines below index the list.
    ASSERT_EQ(copyDriver->route.size(), 3u);
    EXPECT_EQ(copyDriver->route[0].Get(), &copyBody.GetTransform());
    EXPECT_EQ(copyDriver->route[1].Get(), &outside->GetTransform());
    EXPECT_EQ(copyDriver->route[2].Get(), &copyWheel.GetTransform());
    EXPECT_EQ(copyLightDriver->target.Get(), outside);
    EXPECT_EQ(copyDriver->runtimeLaps, 0) << "a field that is not serialized starts fresh";

    // The template's own references are untouched.
    EXPECT_EQ(driver->target.Get(), body);
    EXPECT_EQ(driver->route[2].Get(), &wheel->GetTransform());
}

TEST_F(InstantiateTest, CopiesRunTheLifecycleAndTheTemplateDoesNot) {
    SceneObject& copy = t.world.Instantiate(*car);
    auto* copyDriver = copy.GetComponent<Driver>();
    auto* copyLightDriver = ChildOf(copy, 2).GetComponent<Driver>();
    auto* copyWheelDriver = ChildOf(copy, 1).GetComponent<Driver>();
    // Awake has already run when Instantiate returns; no frame is needed for it.
    EXPECT_EQ(copyDriver->awakes, 1);
    EXPECT_EQ(copyLightDriver->awakes, 1) << "a disabled component of an active object awakes";
    EXPECT_EQ(copyWheelDriver->awakes, 0) << "its object is inactive";
    t.Frames(2);
    EXPECT_EQ(copyDriver->updates, 2);
    EXPECT_EQ(copyLightDriver->updates, 0);
    EXPECT_EQ(copyWheelDriver->updates, 0);
    EXPECT_EQ(driver->awakes, 0);
    EXPECT_EQ(driver->updates, 0);

    // Activating the copy's wheel gives its Driver the Awake it had missed, and must not touch the
    // wheel of the template.
    ChildOf(copy, 1).SetActive(true);
    EXPECT_EQ(copyWheelDriver->awakes, 1);
    EXPECT_EQ(wheel->GetComponent<Driver>()->awakes, 0);
}

TEST_F(InstantiateTest, CopyOfAComponentUnderAParent) {
    SceneObject& garage = t.world.CreateSceneObject("garage");
    garage.GetTransform().SetLocalPosition({10, 0, 0});
    t.world.CreateSceneObject("first", &garage.GetTransform());

    // Passing a component copies the object it sits on and returns the matching component of the
    // copy. Here that is light alone, without the rest of car.
    Driver& copyDriver = t.world.Instantiate(*lightDriver, &garage.GetTransform());
    SceneObject& copy = copyDriver.GetSceneObject();
    EXPECT_EQ(copy.Name(), "light");
    EXPECT_EQ(copy.GetTransform().Parent(), &garage.GetTransform());
    // The child made above holds index 0, so the copy is appended at 1.
    EXPECT_EQ(copy.GetTransform().SiblingIndex(), 1u);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vector3{0, 0, 1}));
    // The local position is kept and the parent's is added: (10,0,0) plus (0,0,1) gives (10,0,1).
    EXPECT_EQ(copy.GetTransform().Position(), (Vector3{10, 0, 1}));
    EXPECT_EQ(t.world.RootObjects(), (std::vector<SceneObject*>{outside, &garage}));
    EXPECT_FALSE(copyDriver.Enabled());
    EXPECT_EQ(copyDriver.awakes, 1);

    // Under an inactive parent, the copy waits to awake.
    garage.SetActive(false);
    Driver& waiting = t.world.Instantiate(*driver, &garage.GetTransform());
    EXPECT_EQ(waiting.awakes, 0);
    garage.SetActive(true);
    EXPECT_EQ(waiting.awakes, 1);
}

// The parent decides what the copy becomes: the same call that gives a live object elsewhere gives
// a template here, so neither Awake nor Update runs on it.
TEST_F(InstantiateTest, CopyUnderATemplateIsATemplate) {
    SceneObject& shelf = t.world.CreateTemplate("shelf");
    SceneObject& copy = t.world.Instantiate(*car, &shelf.GetTransform());
    EXPECT_TRUE(copy.IsTemplate());
    EXPECT_EQ(copy.GetComponent<Driver>()->awakes, 0);
    t.Frames(1);
    EXPECT_EQ(copy.GetComponent<Driver>()->updates, 0);
}

}  // namespace
