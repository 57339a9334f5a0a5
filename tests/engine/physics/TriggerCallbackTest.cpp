#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

/// Counts the physics steps, so callbacks can be placed on the step they came in.
class StepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

/// Writes every trigger callback its object receives, with the step it came in.
class TriggerLog : public Component {
public:
    explicit TriggerLog(const StepCounter* clock = nullptr) : clock_(clock) {}
    struct Entry {
        std::string what;
        std::string other;
        int step;
    };
    std::vector<Entry> entries;

    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : entries) n += e.what == what ? 1 : 0;
        return n;
    }

private:
    void Note(const char* what, Collider2D& other) {
        entries.push_back({what, other.sceneObject().Name(), clock_ ? clock_->steps : 0});
    }
    const StepCounter* clock_;
};

class TriggerTest : public ::testing::Test {
protected:
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    StepCounter& clock = scene.CreateObject("Clock").AddComponent<StepCounter>();

    /// A static trigger box without a body, as doors, traps and pick-ups use.
    SceneObject& MakeTriggerBox(const std::string& name, Vec2 position, Vec2 size) {
        SceneObject& object = scene.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider2D>(size).SetTrigger(true);
        return object;
    }

    /// A round body, solid unless asked otherwise.
    SceneObject& MakeBody(const std::string& name, Vec2 position, RigidbodyType2D type, float radius,
                          bool trigger = false) {
        SceneObject& object = scene.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<Rigidbody2D>(type);
        object.AddComponent<CircleCollider2D>(radius).SetTrigger(trigger);
        return object;
    }
};

class TriggerCrossingTest : public TriggerTest, public ::testing::WithParamInterface<RigidbodyType2D> {};

TEST_P(TriggerCrossingTest, EnterOnceStayEveryStepInsideExitOnce) {
    SceneObject& zone = MakeTriggerBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto& zoneLog = zone.AddComponent<TriggerLog>(&clock);
    SceneObject& walker = MakeBody("Walker", {-3.0f, 0.0f}, GetParam(), 0.25f);
    auto& walkerLog = walker.AddComponent<TriggerLog>(&clock);
    walker.GetComponent<Rigidbody2D>()->SetVelocity({2.0f, 0.0f});

    runtime.StepSeconds(3.0f);  // from x = -3 to x = +3, right through the zone

    EXPECT_NEAR(walker.transform().Position().x, 3.0f, 0.05f);
    for (TriggerLog* log : {&zoneLog, &walkerLog}) {
        ASSERT_GE(log->entries.size(), 3u);
        EXPECT_EQ(log->Count("enter"), 1);
        EXPECT_EQ(log->Count("exit"), 1);
        EXPECT_EQ(log->entries.front().what, "enter");
        EXPECT_EQ(log->entries.back().what, "exit");
        // One stay on every step between the enter and the exit, and nothing else.
        int enterStep = log->entries.front().step;
        int exitStep = log->entries.back().step;
        EXPECT_EQ(log->Count("stay"), exitStep - enterStep - 1);
        for (size_t i = 1; i + 1 < log->entries.size(); ++i) {
            EXPECT_EQ(log->entries[i].what, "stay");
            EXPECT_EQ(log->entries[i].step, enterStep + static_cast<int>(i));
        }
        // About (2 + 2 x 0.25) / 0.04 steps of overlap.
        EXPECT_NEAR(exitStep - enterStep, 63, 2);
    }
    EXPECT_EQ(zoneLog.entries.front().other, "Walker");
    EXPECT_EQ(walkerLog.entries.front().other, "Zone");
    EXPECT_EQ(runtime.System<PhysicsWorld>().TriggerPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, TriggerCrossingTest,
                         ::testing::Values(RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic),
                         [](const auto& info) {
                             return info.param == RigidbodyType2D::Kinematic ? "Kinematic" : "Dynamic";
                         });

TEST_F(TriggerTest, ObjectMovedByCodeEntersAndLeaves) {
    // Pick-ups fly by tween, without a body; the character has one.
    SceneObject& player = MakeBody("Player", {0.0f, 0.0f}, RigidbodyType2D::Dynamic, 0.5f);
    auto& playerLog = player.AddComponent<TriggerLog>();
    SceneObject& coin = MakeTriggerBox("Coin", {5.0f, 0.0f}, {0.5f, 0.5f});

    runtime.StepSeconds(0.2f);
    EXPECT_TRUE(playerLog.entries.empty());
    coin.transform().SetPosition({0.3f, 0.0f, 0.0f});
    runtime.StepSeconds(0.2f);
    EXPECT_EQ(playerLog.Count("enter"), 1);
    coin.transform().SetPosition({5.0f, 0.0f, 0.0f});
    runtime.StepSeconds(0.2f);
    EXPECT_EQ(playerLog.Count("exit"), 1);
}

TEST_F(TriggerTest, StaticCollidersNeverMeet) {
    // Neither collider has a moving body: no pair, as with walls under a door's trigger.
    SceneObject& a = MakeTriggerBox("A", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto& log = a.AddComponent<TriggerLog>();
    MakeTriggerBox("B", {0.5f, 0.0f}, {2.0f, 2.0f});
    runtime.StepSeconds(0.5f);
    EXPECT_TRUE(log.entries.empty());
}

enum class Removal { DestroyObject, DeactivateObject, DisableCollider, StopSimulating };

class TriggerRemovalTest : public TriggerTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(TriggerRemovalTest, OtherSideGetsOneExitWhenAColliderGoesWhileInside) {
    SceneObject& zone = MakeTriggerBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto& zoneLog = zone.AddComponent<TriggerLog>();
    SceneObject& visitor = MakeBody("Visitor", {0.0f, 0.0f}, RigidbodyType2D::Kinematic, 0.25f);
    runtime.StepSeconds(0.1f);
    ASSERT_EQ(zoneLog.Count("enter"), 1);

    switch (GetParam()) {
        case Removal::DestroyObject:
            Destroy(&visitor);
            break;
        case Removal::DeactivateObject:
            visitor.SetActive(false);
            break;
        case Removal::DisableCollider:
            visitor.GetComponent<CircleCollider2D>()->SetEnabled(false);
            break;
        case Removal::StopSimulating:
            visitor.GetComponent<Rigidbody2D>()->SetSimulated(false);
            break;
    }
    runtime.StepSeconds(0.05f);  // at least one physics step
    EXPECT_EQ(zoneLog.Count("exit"), 1);
    int staysAfterExit = zoneLog.Count("stay");
    runtime.StepSeconds(0.5f);
    EXPECT_EQ(zoneLog.Count("exit"), 1);
    EXPECT_EQ(zoneLog.Count("stay"), staysAfterExit);
    EXPECT_EQ(zoneLog.Count("enter"), 1);
    EXPECT_EQ(runtime.System<PhysicsWorld>().TriggerPairCount(), 0u);

    if (GetParam() == Removal::DeactivateObject) {
        visitor.SetActive(true);
        runtime.StepSeconds(0.1f);
        EXPECT_EQ(zoneLog.Count("enter"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerRemovalTest,
                         ::testing::Values(Removal::DestroyObject, Removal::DeactivateObject,
                                           Removal::DisableCollider, Removal::StopSimulating),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Removal::DestroyObject:
                                     return "DestroyObject";
                                 case Removal::DeactivateObject:
                                     return "DeactivateObject";
                                 case Removal::DisableCollider:
                                     return "DisableCollider";
                                 case Removal::StopSimulating:
                                     return "StopSimulating";
                             }
                             return "Unknown";
                         });

/// A pick-up that takes itself away when the player touches it. Counts outside itself, since
/// it is gone once the frame ends.
class SelfDestroyingPickup : public Component {
public:
    SelfDestroyingPickup(int& touches, int& laterCalls) : touches_(touches), laterCalls_(laterCalls) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        if (!other.CompareTag("Player")) return;
        ++touches_;
        Destroy(&sceneObject());
    }
    void OnTriggerStay2D(Collider2D&) override { ++laterCalls_; }
    void OnTriggerExit2D(Collider2D&) override { ++laterCalls_; }

private:
    int& touches_;
    int& laterCalls_;
};

TEST_F(TriggerTest, CallbackThatDestroysItsOwnObjectFiresOnce) {
    SceneObject& player = MakeBody("Player", {-1.0f, 0.0f}, RigidbodyType2D::Dynamic, 0.4f);
    player.SetTag("Player");
    auto& playerLog = player.AddComponent<TriggerLog>();
    player.GetComponent<Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
    SceneObject& pickup = MakeTriggerBox("Pickup", {0.0f, 0.0f}, {0.5f, 0.5f});
    int touches = 0, laterCalls = 0;
    pickup.AddComponent<SelfDestroyingPickup>(touches, laterCalls);

    // Long frames: several physics steps follow the one that asked for the destruction.
    for (int frame = 0; frame < 4; ++frame) runtime.Step(0.1f);

    EXPECT_EQ(touches, 1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(runtime.Scenes().Find("Pickup"), nullptr);
    EXPECT_EQ(playerLog.Count("enter"), 1);
    EXPECT_EQ(playerLog.Count("exit"), 1);
    EXPECT_EQ(runtime.System<PhysicsWorld>().TriggerPairCount(), 0u);
}

TEST_F(TriggerTest, ChildColliderBelongsToTheParentsBody) {
    // The character's melee hit box: a child trigger carried by the character's body.
    SceneObject& player = MakeBody("Player", {0.0f, 0.0f}, RigidbodyType2D::Dynamic, 0.4f);
    auto& playerLog = player.AddComponent<TriggerLog>();
    SceneObject& hitBox = player.CreateChild("HitBox");
    hitBox.SetTag("HitBox");
    hitBox.transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    auto& hitCollider = hitBox.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    hitCollider.SetTrigger(true);
    auto& hitLog = hitBox.AddComponent<TriggerLog>();
    SceneObject& enemy = MakeTriggerBox("Enemy", {1.8f, 0.0f}, {0.5f, 0.5f});
    auto& enemyLog = enemy.AddComponent<TriggerLog>();

    runtime.StepSeconds(0.1f);
    EXPECT_EQ(hitCollider.AttachedRigidbody(), player.GetComponent<Rigidbody2D>());
    // The hit box overlaps the character's own collider, but parts of one body never meet.
    EXPECT_TRUE(hitLog.entries.empty());
    EXPECT_TRUE(playerLog.entries.empty());

    player.GetComponent<Rigidbody2D>()->SetVelocity({2.0f, 0.0f});
    runtime.StepSeconds(0.5f);  // the hit box reaches the enemy, the body does not
    EXPECT_NEAR(hitBox.transform().Position().x, 1.5f, 0.05f);
    ASSERT_EQ(enemyLog.Count("enter"), 1);
    EXPECT_EQ(enemyLog.entries.front().other, "HitBox");
    EXPECT_EQ(hitLog.Count("enter"), 1);
    // The body's object hears about its child's contacts too.
    ASSERT_EQ(playerLog.Count("enter"), 1);
    EXPECT_EQ(playerLog.entries.front().other, "Enemy");
}

TEST_F(TriggerTest, LayersThatDoNotMeetMakeNoPair) {
    SceneObject& zone = MakeTriggerBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto& zoneLog = zone.AddComponent<TriggerLog>();
    zone.GetComponent<BoxCollider2D>()->SetMaskBits(0b10);
    SceneObject& visitor = MakeBody("Visitor", {0.0f, 0.0f}, RigidbodyType2D::Kinematic, 0.25f);
    runtime.StepSeconds(0.1f);
    EXPECT_TRUE(zoneLog.entries.empty());
    visitor.GetComponent<CircleCollider2D>()->SetCategoryBits(0b10);
    runtime.StepSeconds(0.1f);
    EXPECT_EQ(zoneLog.Count("enter"), 1);
}

}  // namespace

TEST_F(TriggerTest, EveryZoneMeetsEveryWalkerWhicheverThereAreFewerOf) {
    // Solid walkers side by side cross a row of trigger zones. The pairs are looked for around
    // the fewer kind, zones or moving colliders; both must find the same pairs, and two solid
    // walkers touching each other never make a trigger pair.
    struct Case {
        int zones;
        int walkers;
    };
    for (const Case c : {Case{3, 1}, Case{1, 3}, Case{2, 2}}) {
        SCOPED_TRACE(std::to_string(c.zones) + " zones, " + std::to_string(c.walkers) + " walkers");
        Runtime runtime;
        Scene& scene = runtime.Scenes().LoadSceneNow("Test");
        std::vector<TriggerLog*> zoneLogs;
        for (int z = 0; z < c.zones; ++z) {
            SceneObject& zone = scene.CreateObject("Zone" + std::to_string(z));
            zone.transform().SetPosition({static_cast<float>(z) * 3.0f, 0.0f, 0.0f});
            zone.AddComponent<BoxCollider2D>(Vec2{1.0f, 4.0f}).SetTrigger(true);
            zoneLogs.push_back(&zone.AddComponent<TriggerLog>());
        }
        std::vector<TriggerLog*> walkerLogs;
        for (int w = 0; w < c.walkers; ++w) {
            SceneObject& walker = scene.CreateObject("Walker" + std::to_string(w));
            walker.transform().SetPosition({-3.0f, static_cast<float>(w) * 0.5f - 0.5f, 0.0f});
            walker.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic).SetVelocity({4.0f, 0.0f});
            walker.AddComponent<CircleCollider2D>(0.3f);  // touching its neighbours
            walkerLogs.push_back(&walker.AddComponent<TriggerLog>());
        }
        runtime.StepSeconds(4.0f);
        for (TriggerLog* log : zoneLogs) {
            EXPECT_EQ(log->Count("enter"), c.walkers);
            EXPECT_EQ(log->Count("exit"), c.walkers);
        }
        for (TriggerLog* log : walkerLogs) {
            EXPECT_EQ(log->Count("enter"), c.zones);
            for (const auto& entry : log->entries) EXPECT_EQ(entry.other.rfind("Zone", 0), 0u) << entry.other;
        }
    }
}
