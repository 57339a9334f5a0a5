/*
 * Checks that handles to objects and components become empty once their target is destroyed, and
 * that two handles compare by what they currently reach. Each test builds its own Runtime and
 * scene, destroys something and steps one frame, because the destruction shows only after that
 * step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/ObjectRef.h"

using namespace engine;

namespace {

class Marker : public Component {};

}  // namespace

TEST(ObjectRef, AHandleStaysEmptyWhenItsTargetsPlaceIsTakenByANewObject) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& doomed = scene.CreateObject("Doomed");
    ObjectRef<SceneObject> objectRef = doomed;
    ObjectRef<Marker> componentRef = doomed.AddComponent<Marker>();
    Destroy(&doomed);
    EXPECT_TRUE(objectRef) << "destroying waits for the end of the frame";
    runtime.Step(0.016f);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    // New objects reuse the freed places; the old handles must not see them.
    std::vector<ObjectRef<Marker>> fresh;
    // Eight objects rather than one make it likely that a freed place is taken again, whichever
    // free place is handed out first.
    for (int i = 0; i < 8; ++i) fresh.emplace_back(scene.CreateObject("New").AddComponent<Marker>());
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(componentRef.Get(), nullptr);
    for (const auto& ref : fresh) EXPECT_TRUE(ref);
    EXPECT_FALSE(ObjectRef<Marker>());
    EXPECT_FALSE(ObjectRef<Marker>(nullptr));
}

TEST(ObjectRef, HandlesCompareByTheirLiveTarget) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    Marker& a = scene.CreateObject("A").AddComponent<Marker>();
    ObjectRef<Marker> first = a;
    ObjectRef<Marker> second = &a;
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == &a);
    // Destroys only the component; its object A is not passed to Destroy.
    Destroy(&a);
    runtime.Step(0.016f);
    EXPECT_TRUE(first == ObjectRef<Marker>());  // both empty now
}
