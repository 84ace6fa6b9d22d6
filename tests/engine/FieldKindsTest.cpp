// Serialized field kinds beyond the scalars: float groups, lists of records and enumerations,
// through the JSON form and template copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/JsonForm.h"
#include "engine/ui/Color.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Passes a component that holds a color, a quaternion, an enumeration and a list of records
// through ToJson, FromJsonOverwrite and Instantiate, and checks what arrives. Route::VisitFields
// names the fields to carry and Stop::VisitFields does the same for a list element, so a member
// left out of these calls takes no part. One test compares exact text and reads it back into a
// second component; the other copies a template and follows the references held in its records.
enum class Mood : int32_t { Calm = 0, Angry = 7 };

struct Stop {
    std::string label;
    Ref<SceneObject> where;
    std::vector<float> ignored;  // not declared: never copied or written
    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("label", label);
        visitor.Field("where", where);
    }
};

struct Route : engine::Component {
    engine::Color tint;
    engine::Quaternion turn;
    Mood mood = Mood::Calm;
    std::vector<Stop> stops;
    void VisitFields(engine::FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        // The order of these calls is the member order of the expected text, which opens with
        // tint: the base class adds nothing to it.
        visitor.Field("tint", tint);
        visitor.Field("turn", turn);
        visitor.Field("mood", mood);
        visitor.Field("stops", stops);
    }
};

TEST(FieldKinds, JsonFormWritesAndReadsGroupsRecordsAndEnums) {
    testing_support::TestWorld t;
    auto& route = t.world.CreateSceneObject("r").AddComponent<Route>();
    route.tint = {1, 0.5f, 0, 0.25f};
    route.mood = Mood::Angry;
    // The second initializer is a null reference, written as instanceID 0; the third fills the
    // undeclared list.
    route.stops = {{"a", {}, {}}, {"b", {}, {}}};
    const std::string json = engine::ToJson(route);
    EXPECT_EQ(json,
              "{\"tint\":{\"r\":1,\"g\":0.5,\"b\":0,\"a\":0.25},"
              "\"turn\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1},\"mood\":7,"
              "\"stops\":[{\"label\":\"a\",\"where\":{\"instanceID\":0}},"
              "{\"label\":\"b\",\"where\":{\"instanceID\":0}}]}");

    auto& read = t.world.CreateSceneObject("s").AddComponent<Route>();
    std::string error;
    ASSERT_TRUE(engine::FromJsonOverwrite(json, read, error)) << error;
    EXPECT_EQ(read.tint, route.tint);
    EXPECT_EQ(read.mood, Mood::Angry);
    ASSERT_EQ(read.stops.size(), 2u);
    EXPECT_EQ(read.stops[1].label, "b");

    EXPECT_FALSE(engine::FromJsonOverwrite("{\"stops\":[1]}", read, error));
    EXPECT_EQ(read.stops.size(), 2u);  // a bad list leaves the field as it was
}

TEST(FieldKinds, TemplateCopiesRemapReferencesInsideRecords) {
    testing_support::TestWorld t;
    auto& outside = t.world.CreateSceneObject("outside");
    auto& original = t.world.CreateTemplate("route");
    auto& inner = t.world.CreateTemplate("inner", &original.GetTransform());
    auto& route = original.AddComponent<Route>();
    route.tint = engine::Color::Grey();
    // inner is a child of the template, so the copy must point at its own child instead; outside
    // is not, so that reference stays. The 1.0f is there to show that it does not travel.
    route.stops = {{"in", &inner, {1.0f}}, {"out", &outside, {}}};

    auto& copy = *t.world.Instantiate(original).GetComponent<Route>();
    EXPECT_EQ(copy.tint, engine::Color::Grey());
    ASSERT_EQ(copy.stops.size(), 2u);
    EXPECT_EQ(copy.stops[0].where.Get(),
              &copy.GetSceneObject().GetTransform().GetChild(0).GetSceneObject());
    EXPECT_EQ(copy.stops[1].where.Get(), &outside);
    EXPECT_TRUE(copy.stops[0].ignored.empty());
}

}  // namespace
