/*
 * Checks how a canvas turns a window size into a scale, and how that scale carries through to
 * rectangles and points. Scale cases call the static formula directly; the others build a canvas
 * in the UIScene fixture, set Screen::width and Screen::height, and read the result. Canvas units
 * have y up from the bottom left, while window rectangles and points are in pixels with y down
 * from the top left, so many expected values include that flip.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;
using uitest::UIScene;

namespace {

struct ScaleCase {
    int width, height;
    float match;
    float expectedScale;
};

class UICanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(UICanvasScale, BlendsWidthAndHeightRatiosLogarithmically) {
    const ScaleCase& c = GetParam();
    // The expected values follow (width/1920)^(1-match) * (height/1080)^match. For 2560x1080 at
    // match 0.5 that is sqrt(4/3 * 1) = 1.1547, where a plain average would give 1.1667.
    float scale = Canvas::ComputeScaleFactor(c.width, c.height, {1920, 1080}, c.match);
    EXPECT_NEAR(scale, c.expectedScale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, UICanvasScale,
    ::testing::Values(ScaleCase{1920, 1080, 0.0f, 1.0f},     // the reference itself
                      ScaleCase{1280, 720, 0.0f, 2.0f / 3.0f},  // same aspect: match does not matter
                      ScaleCase{1280, 720, 1.0f, 2.0f / 3.0f},
                      ScaleCase{2560, 1080, 0.0f, 4.0f / 3.0f},  // wider window, match width
                      ScaleCase{2560, 1080, 1.0f, 1.0f},         // match height
                      ScaleCase{2560, 1080, 0.5f, 1.1547005f},   // geometric mean of 4/3 and 1
                      ScaleCase{1080, 1920, 0.0f, 0.5625f},      // portrait phone
                      ScaleCase{1080, 1920, 0.5f, 1.0f},         // 0.5625 and 1.777.. balance out
                      ScaleCase{1080, 1920, 1.0f, 1.7777778f}));

class UICanvas : public UIScene {};

TEST_F(UICanvas, SizesItsRectToTheWindowInCanvasUnitsEveryFrame) {
    Canvas& canvas = MakeCanvas();
    canvas.matchWidthOrHeight = 1.0f;
    Screen::width = 2560;
    Screen::height = 1440;  // scale 1440/1080 = 4/3
    Frame();
    EXPECT_NEAR(canvas.ScaleFactor(), 4.0f / 3.0f, 1e-5f);
    Vec2 size = canvas.sceneObject().rectTransform()->Size();
    EXPECT_NEAR(size.x, 1920.0f, 1e-3f);
    EXPECT_NEAR(size.y, 1080.0f, 1e-3f);

    // The height ratio is now 1, so the scale is 1 and the width in units equals the 1000 pixels,
    // although the reference is 1920 wide.
    Screen::width = 1000;
    Screen::height = 1080;
    Frame();
    size = canvas.sceneObject().rectTransform()->Size();
    EXPECT_NEAR(size.x, 1000.0f, 1e-3f);
    EXPECT_NEAR(size.y, 1080.0f, 1e-3f);
}

TEST_F(UICanvas, ConvertsBetweenWindowPixelsAndCanvasUnits) {
    Canvas& canvas = MakeCanvas();
    Screen::width = 960;
    Screen::height = 540;  // half the reference: one unit is half a pixel
    // Dividing by the scale 0.5 gives (192, 108) from the top left, and the flip turns y into 1080
    // - 108 = 972. No frame runs after the window change, so the conversion has to use the current
    // size.
    Vec2 c = canvas.ScreenToCanvasPoint({96, 54});
    EXPECT_NEAR(c.x, 192.0f, 1e-4f);
    EXPECT_NEAR(c.y, 972.0f, 1e-4f);  // y up from the bottom
    Vec2 back = canvas.CanvasToScreenPoint(c);
    EXPECT_NEAR(back.x, 96.0f, 1e-4f);
    EXPECT_NEAR(back.y, 54.0f, 1e-4f);
}

TEST_F(UICanvas, ConstantPixelSizeIgnoresTheWindow) {
    Canvas& canvas = MakeCanvas();
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.scaleFactor = 2.0f;
    Screen::width = 800;
    Screen::height = 600;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    // The size in units is the window divided by the fixed factor: 800/2 by 600/2.
    EXPECT_EQ(canvas.CanvasSize(), (Vec2{400, 300}));
}

// Anchored layouts at two canvas sizes: 1920x1080 units, and 2560x1080 units (a wide window
// matching the height).
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
    // Expected window rectangle, as a function of the canvas width W and height H.
    Rect (*expected)(float W, float H);
};

// Positions run from the anchor to the pivot with y up, while the expected rectangles have y down.
// For Centred the pivot is at (W/2 + 100, H/2 + 50); half the size takes the left edge to W/2 - 50
// and the top to H/2 + 150 from the bottom, which is H/2 - 150 from the top. With stretched
// anchors sizeDelta is added to the anchored span, so -40 leaves 20 on each side.
const AnchorCase kAnchorCases[] = {
    {"StretchWithMargin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0},
     [](float W, float H) { return Rect{20, 20, W - 40, H - 40}; }},
    {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10},
     [](float W, float H) { return Rect{W - 210, 10, 200, 100}; }},
    {"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5},
     [](float W, float H) { return Rect{5, H - 55, 100, 50}; }},
    {"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0},
     [](float W, float H) { return Rect{0, 0, W, 80}; }},
    {"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {100, 50},
     [](float W, float H) { return Rect{W / 2 - 50, H / 2 - 150, 300, 200}; }},
};

TEST_F(UICanvas, AnchoredRectsFollowTheCanvasSize) {
    Canvas& canvas = MakeCanvas();
    // Matching the height at 1080 keeps the scale at 1 for both widths, so pixels and canvas units
    // have equal numbers.
    canvas.matchWidthOrHeight = 1.0f;
    // Filled in table order, so that index i pairs a rectangle with its expected function.
    std::vector<RectTransform*> rects;
    for (const AnchorCase& c : kAnchorCases) {
        RectTransform& r = canvas.sceneObject().CreateChild(c.name).AddRectTransform();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.sizeDelta = c.sizeDelta;
        r.SetAnchoredPosition(c.position);
        rects.push_back(&r);
    }
    // The same rectangles are laid out twice without being set up again, so only the canvas width
    // can move them.
    for (int width : {1920, 2560}) {
        Screen::width = width;
        Screen::height = 1080;
        ui().UpdateLayout();
        for (size_t i = 0; i < rects.size(); ++i) {
            Rect got = RectTransformUtility::ScreenRect(*rects[i]);
            Rect want = kAnchorCases[i].expected(static_cast<float>(width), 1080.0f);
            SCOPED_TRACE(std::string(kAnchorCases[i].name) + " at width " + std::to_string(width));
            EXPECT_NEAR(got.x, want.x, 1e-3f);
            EXPECT_NEAR(got.y, want.y, 1e-3f);
            EXPECT_NEAR(got.width, want.width, 1e-3f);
            EXPECT_NEAR(got.height, want.height, 1e-3f);
        }
    }
}

TEST_F(UICanvas, ScaledWindowScalesRectsAndLocalPointsMapBack) {
    Canvas& canvas = MakeCanvas();
    Screen::width = 960;
    Screen::height = 540;
    SceneObject& panel = MakeRect(canvas.sceneObject(), "Panel", {0, 0}, {400, 200});
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    SceneObject& child = MakeRect(panel, "Child", {100, 0}, {40, 40});
    ui().UpdateLayout();
    // Canvas centre (960, 540) units is pixel (480, 270); the child sits 100 * 0.5 units right.
    Rect r = RectTransformUtility::ScreenRect(*child.rectTransform());
    // In units the child's centre is at 960 + 50 and its half width is 20 * 0.5 = 10, so the left
    // edge is 1000 units or 500 pixels. The width passes through both scales: 40 * 0.5 * 0.5 = 10
    // pixels.
    EXPECT_NEAR(r.x, (960 + 50 - 10) * 0.5f, 1e-3f);
    EXPECT_NEAR(r.width, 10.0f, 1e-3f);
    Vec2 local;
    // The result is in the child's own unscaled units with y up from its centre, so both scales
    // must be undone to get back to 20.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*child.rectTransform(), {r.x, r.y}, local));
    EXPECT_NEAR(local.x, -20.0f, 1e-3f);  // the child's top-left corner
    EXPECT_NEAR(local.y, 20.0f, 1e-3f);
}

}  // namespace
