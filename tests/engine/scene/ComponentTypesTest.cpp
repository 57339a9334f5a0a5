#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/ComponentTypes.h"

using namespace engine;

namespace {

class Clickable {
public:
    virtual ~Clickable() = default;
    virtual int Clicks() const = 0;
};

class Shape : public Component {};
class Square : public Shape {};
class Circle : public Shape, public Clickable {
public:
    int Clicks() const override { return 3; }
};
class Label : public Component, public Clickable {
public:
    int Clicks() const override { return 5; }
};

}  // namespace

TEST(ComponentTypes, LookupsFindClassesTheirBasesAndInterfacesOnEveryObject) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    // Each lookup is asked twice and on two objects, so a remembered answer is checked as well as
    // the first one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SceneObject& a = scene.CreateObject("A");
        Square& square = a.AddComponent<Square>();
        Circle& circle = a.AddComponent<Circle>();
        SceneObject& b = scene.CreateObject("B");
        Label& label = b.AddComponent<Label>();

        EXPECT_EQ(a.GetComponent<Shape>(), &square);
        EXPECT_EQ(a.GetComponent<Circle>(), &circle);
        EXPECT_EQ(a.GetComponents<Shape>(), (std::vector<Shape*>{&square, &circle}));
        EXPECT_EQ(a.GetComponent<Label>(), nullptr);
        // An interface beside Component is found at its own address.
        ASSERT_NE(a.GetComponent<Clickable>(), nullptr);
        EXPECT_EQ(a.GetComponent<Clickable>()->Clicks(), 3);
        EXPECT_EQ(b.GetComponent<Clickable>(), static_cast<Clickable*>(&label));
        EXPECT_EQ(b.GetComponent<Shape>(), nullptr);
        // A component on its way out is no longer found.
        Destroy(&square);
        EXPECT_EQ(a.GetComponent<Shape>(), &circle);
        EXPECT_EQ(a.GetComponent<Square>(), nullptr);
    }
}
