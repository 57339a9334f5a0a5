#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

/// Drives its body every physics step, the way the character's controller does.
class Walker : public Component {
public:
    Vec2 velocity;
    std::vector<Collision2D> collisions;
    void FixedUpdate() override { GetComponent<Rigidbody2D>()->SetVelocity(velocity); }
    void OnCollisionEnter2D(const Collision2D& collision) override { collisions.push_back(collision); }
};

class CollisionCounter : public Component {
public:
    int count = 0;
    SceneObject* lastOther = nullptr;
    void OnCollisionEnter2D(const Collision2D& collision) override {
        ++count;
        lastOther = collision.otherObject;
    }
};

class RigidbodyTest : public ::testing::Test {
protected:
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");

    SceneObject& MakeBall(Vec2 position, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        SceneObject& ball = scene.CreateObject("Ball");
        ball.transform().SetPosition(position);
        ball.AddComponent<Rigidbody2D>(type);
        ball.AddComponent<CircleCollider2D>(0.5f);
        return ball;
    }
};

TEST_F(RigidbodyTest, VelocityMovesTheBodyByVelocityTimesTime) {
    SceneObject& ball = MakeBall({1.0f, 2.0f});
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.SetVelocity({3.0f, -1.5f});
    runtime.StepSeconds(1.0f);
    EXPECT_NEAR(ball.transform().Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(ball.transform().Position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(body.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().y, -1.5f, 1e-5f);

    // Halving the speed halves the distance of the next second.
    body.SetVelocity({1.5f, 0.0f});
    runtime.StepSeconds(1.0f);
    EXPECT_NEAR(ball.transform().Position().x, 5.5f, 1e-3f);
}

TEST_F(RigidbodyTest, TransformSetByCodeTeleportsTheBody) {
    SceneObject& ball = MakeBall({0.0f, 0.0f});
    ball.GetComponent<Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
    runtime.StepSeconds(0.5f);
    ball.transform().SetPosition({10.0f, 10.0f, 0.0f});
    runtime.StepSeconds(0.5f);
    EXPECT_NEAR(ball.transform().Position().x, 10.5f, 1e-3f);
    EXPECT_NEAR(ball.transform().Position().y, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, DynamicBodyStopsAtAStaticWallAndReportsOneCollision) {
    SceneObject& wall = scene.CreateObject("Wall");
    wall.transform().SetPosition({5.0f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider2D>(Vec2{1.0f, 10.0f});
    auto& wallCounter = wall.AddComponent<CollisionCounter>();
    SceneObject& player = MakeBall({0.0f, 0.0f});
    player.SetName("Player");
    auto& walker = player.AddComponent<Walker>();
    walker.velocity = {4.0f, 0.0f};

    runtime.StepSeconds(3.0f);  // 12 units of walking against a wall 4 units away

    // Wall face at 4.5, ball radius 0.5.
    float x = player.transform().Position().x;
    EXPECT_NEAR(x, 4.0f, 0.02f);
    EXPECT_NEAR(player.transform().Position().y, 0.0f, 1e-3f);
    // Pushing on, step after step, is still the one contact.
    ASSERT_EQ(walker.collisions.size(), 1u);
    EXPECT_EQ(wallCounter.count, 1);
    EXPECT_EQ(wallCounter.lastOther, &player);
    const Collision2D& hit = walker.collisions.front();
    EXPECT_EQ(hit.otherObject, &wall);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.ownCollider, player.GetComponent<CircleCollider2D>());
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);  // from the wall toward the player
    EXPECT_NEAR(hit.point.x, 4.5f, 0.05f);
    EXPECT_LT(hit.relativeVelocity.x, -3.0f);  // the wall comes at the player at walking speed

    // Walking away and back is a new contact.
    walker.velocity = {-4.0f, 0.0f};
    runtime.StepSeconds(0.5f);
    walker.velocity = {4.0f, 0.0f};
    runtime.StepSeconds(1.0f);
    EXPECT_EQ(walker.collisions.size(), 2u);
}

TEST_F(RigidbodyTest, KinematicBodyPushesWithoutBeingPushed) {
    SceneObject& ball = MakeBall({0.0f, 0.0f});
    SceneObject& pusher = MakeBall({-2.0f, 0.0f}, RigidbodyType2D::Kinematic);
    pusher.GetComponent<Rigidbody2D>()->SetVelocity({2.0f, 0.0f});
    runtime.StepSeconds(1.5f);
    EXPECT_NEAR(pusher.transform().Position().x, 1.0f, 1e-3f);
    EXPECT_GT(ball.transform().Position().x, 1.5f);
}

TEST_F(RigidbodyTest, MovePositionArrivesInOneStepAndStopsAtWalls) {
    SceneObject& ball = MakeBall({0.0f, 0.0f}, RigidbodyType2D::Kinematic);
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.SetVelocity({0.0f, 0.0f});
    body.MovePosition({0.5f, 0.25f});
    runtime.Step(0.02f);  // one physics step
    EXPECT_NEAR(ball.transform().Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(ball.transform().Position().y, 0.25f, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 1e-6f);

    SceneObject& wall = scene.CreateObject("Wall");
    wall.transform().SetPosition({2.0f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider2D>(Vec2{1.0f, 4.0f});
    SceneObject& runner = MakeBall({0.5f, -1.0f});
    for (int i = 0; i < 6; ++i) {  // aims up to x = 1.7, past the wall's face
        runner.GetComponent<Rigidbody2D>()->MovePosition({0.5f + 0.2f * (i + 1), -1.0f});
        runtime.Step(0.02f);
    }
    EXPECT_NEAR(runner.transform().Position().x, 1.0f, 0.02f);  // face at 1.5, radius 0.5
}

TEST_F(RigidbodyTest, ScaleAppliesToColliderSize) {
    SceneObject& wall = scene.CreateObject("Wall");
    wall.transform().SetPosition({5.0f, 0.0f, 0.0f});
    wall.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    auto& box = wall.AddComponent<BoxCollider2D>(Vec2{1.0f, 10.0f});
    SceneObject& ball = MakeBall({0.0f, 0.0f});
    ball.AddComponent<Walker>().velocity = {4.0f, 0.0f};
    runtime.StepSeconds(2.0f);
    EXPECT_NEAR(ball.transform().Position().x, 3.5f, 0.02f);  // face at 5 - 1
    EXPECT_NEAR(box.Bounds().width, 2.0f, 0.05f);
}

}  // namespace
