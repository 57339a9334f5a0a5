#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (Collider2D* c : colliders) names.push_back(c->sceneObject().Name());
    std::sort(names.begin(), names.end());
    return names;
}

class OverlapQueryTest : public ::testing::Test {
protected:
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");

    SceneObject& Circle(const std::string& name, Vec2 position, float radius) {
        SceneObject& o = scene.CreateObject(name);
        o.transform().SetPosition(position);
        o.AddComponent<CircleCollider2D>(radius);
        return o;
    }
    SceneObject& Box(const std::string& name, Vec2 position, Vec2 size) {
        SceneObject& o = scene.CreateObject(name);
        o.transform().SetPosition(position);
        o.AddComponent<BoxCollider2D>(size);
        return o;
    }

    void SetUp() override {
        // Around a magnet of radius 1 at the origin:
        Circle("NearCircle", {1.3f, 0.0f}, 0.5f);        // edge at 0.8: in
        Circle("FarCircle", {-1.6f, 0.0f}, 0.5f);        // edge at 1.1: out
        Box("FarBox", {0.0f, 2.0f}, {1.0f, 1.0f});       // edge at 1.5: out
        Box("NearTrigger", {0.0f, -1.2f}, {1.0f, 1.0f})  // edge at 0.7: in
            .GetComponent<BoxCollider2D>()
            ->SetTrigger(true);
        SceneObject& parent = scene.CreateObject("Parent");  // a child placed through its parent
        parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
        SceneObject& child = parent.CreateChild("NearChild");
        child.transform().SetLocalPosition({-10.5f, 0.5f, 0.0f});
        child.AddComponent<CircleCollider2D>(0.1f);
        child.SetTag("Coin");
        SceneObject& body = Circle("NearBody", {0.0f, 0.9f}, 0.2f);  // edge at 0.7: in
        body.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        body.GetComponent<CircleCollider2D>()->SetCategoryBits(0b100);
    }
};

TEST_F(OverlapQueryTest, CircleFindsExactlyTheCollidersInRange) {
    // No physics step has run: the query brings the world up to date itself.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)),
              (std::vector<std::string>{"NearBody", "NearChild", "NearCircle", "NearTrigger"}));
    runtime.StepSeconds(0.1f);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)),
              (std::vector<std::string>{"NearBody", "NearChild", "NearCircle", "NearTrigger"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, -20.0f}, 1.0f).empty());
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, -20.0f}, 1.0f), nullptr);
}

TEST_F(OverlapQueryTest, FiltersNarrowTheResult) {
    QueryFilter solidOnly;
    solidOnly.includeTriggers = false;
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, solidOnly)),
              (std::vector<std::string>{"NearBody", "NearChild", "NearCircle"}));
    QueryFilter coins;
    coins.tag = "Coin";
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, coins)),
              (std::vector<std::string>{"NearChild"}));
    QueryFilter layer;
    layer.layerMask = 0b100;
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, layer)),
              (std::vector<std::string>{"NearBody"}));
}

TEST_F(OverlapQueryTest, QueriesSeeObjectsMovedAndCollidersDisabledSinceTheLastStep) {
    runtime.StepSeconds(0.1f);
    SceneObject* far = scene.Find("FarCircle");
    far->transform().SetPosition({-1.2f, 0.0f, 0.0f});
    scene.Find("NearCircle")->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)),
              (std::vector<std::string>{"FarCircle", "NearBody", "NearChild", "NearTrigger"}));
}

TEST_F(OverlapQueryTest, PointBoxAndRayQueries) {
    Collider2D* atPoint = Physics2D::OverlapPoint({1.6f, 0.1f});
    ASSERT_NE(atPoint, nullptr);
    EXPECT_EQ(atPoint->sceneObject().Name(), "NearCircle");
    EXPECT_TRUE(atPoint->OverlapPoint({1.6f, 0.1f}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0.0f}), nullptr);

    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.0f, 2.0f}, {0.5f, 0.5f})),
              (std::vector<std::string>{"FarBox"}));

    auto hit = Physics2D::Raycast({5.0f, 0.0f}, {-1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->sceneObject().Name(), "NearCircle");
    EXPECT_NEAR(hit->point.x, 1.8f, 1e-3f);
    EXPECT_NEAR(hit->distance, 3.2f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({5.0f, 0.0f}, {-1.0f, 0.0f}, 3.0f).has_value());
}

TEST_F(OverlapQueryTest, TriggersAnswerPointAndRayQueriesLikeSolidColliders) {
    QueryFilter solidOnly;
    solidOnly.includeTriggers = false;
    struct Ray {
        Vec2 origin;
        bool includeTriggers;
        const char* expected;
        float distance;
    };
    // Straight up along x = 0: NearTrigger spans y -1.7 to -0.7, NearBody's edge is at 0.7.
    const Ray rays[] = {
        {{0.0f, -5.0f}, true, "NearTrigger", 3.3f},
        {{0.0f, -5.0f}, false, "NearBody", 5.7f},
        {{0.0f, -1.2f}, true, "NearBody", 1.9f},  // a trigger holding the origin is not hit
    };
    for (const Ray& ray : rays) {
        auto hit = Physics2D::Raycast(ray.origin, {0.0f, 1.0f}, 10.0f,
                                      ray.includeTriggers ? QueryFilter{} : solidOnly);
        ASSERT_TRUE(hit.has_value()) << ray.expected;
        EXPECT_EQ(hit->collider->sceneObject().Name(), ray.expected);
        EXPECT_NEAR(hit->distance, ray.distance, 2e-2f) << ray.expected;
    }

    Collider2D* atPoint = Physics2D::OverlapPoint({0.2f, -1.0f});
    ASSERT_NE(atPoint, nullptr);
    EXPECT_EQ(atPoint->sceneObject().Name(), "NearTrigger");
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, -1.0f}, solidOnly), nullptr);

    // A trigger on a body, moved by code and then switched off, between steps.
    SceneObject& mover = Circle("MovingTrigger", {20.0f, 0.0f}, 0.5f);
    mover.GetComponent<CircleCollider2D>()->SetTrigger(true);
    mover.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    runtime.StepSeconds(0.1f);
    mover.transform().SetPosition({30.0f, 0.0f, 0.0f});
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({30.0f, 0.0f}, {0.2f, 0.2f})),
              (std::vector<std::string>{"MovingTrigger"}));
    EXPECT_TRUE(Physics2D::OverlapBoxAll({20.0f, 0.0f}, {0.2f, 0.2f}).empty());
    mover.GetComponent<Rigidbody2D>()->SetSimulated(false);
    EXPECT_TRUE(Physics2D::OverlapBoxAll({30.0f, 0.0f}, {0.2f, 0.2f}).empty());
}

}  // namespace
