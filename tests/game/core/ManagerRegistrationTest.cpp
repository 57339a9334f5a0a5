/*
 * Checks what happens when two managers of one type wake in the same scene, and when a scene with
 * a manager is loaded again. Small probe components call RegisterManager from Awake with differing
 * duplicate actions, and the scene is built so that the first of each pair wakes as the rightful
 * instance. The tests then look at the static instance, the surviving objects and the log. The
 * last test does the same with a real manager, CameraShake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SingletonBase.h"
#include "game/player/CameraShake.h"
#include "harness/LogCapture.h"

using namespace engine;
using namespace game;

namespace {

// The three probes differ in their DuplicateAction and message. Each has its own static instance,
// so pairs of different types don't count as duplicates of each other.
class RemovesObject : public Component {
public:
    static ObjectRef<RemovesObject> instance;
    void Awake() override {
        RegisterManager(instance, *this, DuplicateAction::RemoveObject, "More than one!");
    }
};
ObjectRef<RemovesObject> RemovesObject::instance;

class KeepsDuplicate : public Component {
public:
    static ObjectRef<KeepsDuplicate> instance;
    void Awake() override { RegisterManager(instance, *this, DuplicateAction::Keep, "Kept a duplicate"); }
};
ObjectRef<KeepsDuplicate> KeepsDuplicate::instance;

class RemovesComponent : public Component {
public:
    static ObjectRef<RemovesComponent> instance;
    void Awake() override { RegisterManager(instance, *this, DuplicateAction::RemoveComponent, ""); }
};
ObjectRef<RemovesComponent> RemovesComponent::instance;

// Has no Awake of its own: registration comes from SingletonBase, and the instance is reached
// through Get().
class Based : public SingletonBase<Based> {};

}  // namespace

TEST(ManagerRegistration, FirstStaysAndDuplicateIsHandledAsAsked) {
    test_support::LogCapture log;
    std::vector<std::string> journal;  // outlives the runtime
    Runtime runtime;
    runtime.Scenes().RegisterScene("PlayerBase", [](Scene& scene) {
        scene.CreateObject("A").AddComponent<RemovesObject>();
        scene.CreateObject("B").AddComponent<RemovesObject>();
        scene.CreateObject("C").AddComponent<KeepsDuplicate>();
        scene.CreateObject("D").AddComponent<KeepsDuplicate>();
        scene.CreateObject("E").AddComponent<RemovesComponent>();
        scene.CreateObject("F").AddComponent<RemovesComponent>();
        scene.CreateObject("G").AddComponent<Based>();
        scene.CreateObject("H").AddComponent<Based>();
    });
    runtime.Scenes().LoadSceneNow("PlayerBase");
    // A frame runs before the checks, so a removal that is put off until the frame's end has also
    // taken place.
    runtime.Step(0.016f);

    EXPECT_EQ(&RemovesObject::instance->sceneObject(), runtime.Scenes().Find("A"));
    EXPECT_EQ(runtime.Scenes().Find("B"), nullptr);
    EXPECT_EQ(&KeepsDuplicate::instance->sceneObject(), runtime.Scenes().Find("C"));
    // Keep leaves D with its component although the instance stays with C, while RemoveComponent
    // takes the component from F and leaves the object. The asserts stop the test before a null
    // object is used.
    ASSERT_NE(runtime.Scenes().Find("D"), nullptr);
    EXPECT_NE(runtime.Scenes().Find("D")->GetComponent<KeepsDuplicate>(), nullptr);
    ASSERT_NE(runtime.Scenes().Find("F"), nullptr);
    EXPECT_EQ(runtime.Scenes().Find("F")->GetComponent<RemovesComponent>(), nullptr);
    EXPECT_EQ(&Based::Get()->sceneObject(), runtime.Scenes().Find("G"));
    EXPECT_EQ(runtime.Scenes().Find("H"), nullptr);
    // Two objects register but one line is logged, so the message belongs to the duplicate and not
    // to the first.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "More than one!"), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Kept a duplicate"), 1);
}

TEST(ManagerRegistration, AReloadedSceneRegistersItsNewManagers) {
    Runtime runtime;
    runtime.Scenes().RegisterScene(
        "PlayerBase", [](Scene& scene) { scene.CreateObject("A").AddComponent<RemovesObject>(); });
    runtime.Scenes().LoadSceneNow("PlayerBase");
    // A copy, because the static instance is about to be set to the new manager. The copy turns
    // false by itself when the object it refers to is gone.
    ObjectRef<RemovesObject> first = RemovesObject::instance;
    runtime.Scenes().LoadScene("PlayerBase");
    runtime.Step(0.016f);
    EXPECT_FALSE(first);  // the old manager went with its scene
    // A reference to the dead manager must count as free. Otherwise the new manager would be taken
    // for a duplicate and its object A removed, which the next check would show.
    ASSERT_TRUE(RemovesObject::instance);
    EXPECT_NE(runtime.Scenes().Find("A"), nullptr);
}

TEST(ManagerRegistration, ASecondCameraShakeIsRemovedWithItsMessage) {
    test_support::LogCapture log;
    Runtime runtime;
    runtime.Scenes().RegisterScene("PlayerBase", [](Scene& scene) {
        scene.CreateObject("Shake").AddComponent<CameraShake>();
        scene.CreateObject("SecondShake").AddComponent<CameraShake>();
    });
    runtime.Scenes().LoadSceneNow("PlayerBase");
    runtime.Step(0.016f);
    EXPECT_EQ(&CameraShake::instance->sceneObject(), runtime.Scenes().Find("Shake"));
    EXPECT_EQ(runtime.Scenes().Find("SecondShake"), nullptr);
    EXPECT_EQ(log.CountContaining("More than one CameraShake in the scene!"), 1);
}
