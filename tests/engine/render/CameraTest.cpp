#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace engine;
using rendertest::RenderScene;

namespace {

/// Sets Screen for one test and puts the previous size back.
class ScreenSize {
public:
    ScreenSize(int w, int h) : w_(Screen::width), h_(Screen::height) {
        Screen::width = w;
        Screen::height = h;
    }
    ~ScreenSize() {
        Screen::width = w_;
        Screen::height = h_;
    }

private:
    int w_, h_;
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace

TEST(Camera, KnownScreenPositionsAtSizeFiveOn720p) {
    ScreenSize screen(1280, 720);
    RenderScene s;
    EXPECT_FLOAT_EQ(s.camera->PixelsPerUnitFor(720), 72.0f);
    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    const Case cases[] = {
        {{0, 0, 0}, {640, 360}},       // the centre
        {{1, 0, 0}, {712, 360}},       // one unit right is 72 px right
        {{0, 1, 0}, {640, 288}},       // world y up, screen y down
        {{0, 5, 0}, {640, 0}},         // the top edge is orthographicSize above
        {{0, -5, 0}, {640, 720}},      // the bottom edge
        {{-2.5f, -1, 3}, {460, 432}},  // depth does not matter
    };
    for (const Case& c : cases) {
        ExpectNear(s.camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(s.camera->ScreenToWorldPoint(c.screen), c.world.XY());
    }
}

TEST(Camera, ScreenAndWorldRoundTripWherever) {
    ScreenSize screen(1440, 810);
    RenderScene s;
    struct Case {
        Vec3 cameraAt;
        float size;
    };
    const Case cases[] = {{{0, 0, -10}, 5.8f}, {{12.5f, -40.25f, -10}, 5.25f}, {{-300, 200, -10}, 3.0f}};
    for (const Case& c : cases) {
        s.camera->transform().SetPosition(c.cameraAt);
        s.camera->orthographicSize = c.size;
        for (Vec2 p : {Vec2{0, 0}, Vec2{1439, 809}, Vec2{720.5f, 13.25f}}) {
            Vec2 world = s.camera->ScreenToWorldPoint(p);
            ExpectNear(s.camera->WorldToScreenPoint(world), p, 0.01f);
        }
        // The visible height is twice the size, whatever the position.
        float top = s.camera->ScreenToWorldPoint({0, 0}).y;
        float bottom = s.camera->ScreenToWorldPoint({0, 810}).y;
        EXPECT_NEAR(top - bottom, 2.0f * c.size, 1e-3f);
    }
}

TEST(Camera, PositionSnapsToWholeScreenPixels) {
    ScreenSize screen(1280, 720);
    RenderScene s;
    // A third of a pixel off does not move the picture; two thirds move it by exactly one.
    s.camera->transform().SetPosition({0.33f / 72.0f, 0, -10});
    ExpectNear(s.camera->WorldToScreenPoint({0, 0, 0}), {640, 360});
    s.camera->transform().SetPosition({0.67f / 72.0f, -0.67f / 72.0f, -10});
    ExpectNear(s.camera->WorldToScreenPoint({0, 0, 0}), {639, 359});
}

TEST(Camera, IntegerScaleMakesEverySpritePixelTheSameSize) {
    RenderScene s;
    s.camera->integerScale = true;
    EXPECT_FLOAT_EQ(s.camera->PixelsPerUnitFor(720), 80.0f);    // 4.5 texels rounds to 5
    EXPECT_FLOAT_EQ(s.camera->PixelsPerUnitFor(1080), 112.0f);  // 6.75 rounds to 7
}

TEST(Camera, MainPrefersTheActiveCameraTaggedMainCamera) {
    RenderScene s;
    s.camera->sceneObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), s.camera);  // the only one

    Camera& tagged = s.scene.CreateObject("Tagged").AddComponent<Camera>();
    tagged.sceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);

    tagged.sceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), s.camera);

    s.camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, MainIsGoneWithItsObject) {
    RenderScene s;
    Destroy(&s.camera->sceneObject());
    s.runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(Camera::Main(), nullptr);
}
