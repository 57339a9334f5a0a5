/*
 * Draws interface scenes into a recording device and compares the recorded calls with pixel
 * rectangles worked out by hand. A test builds objects, sets a property, draws, and often changes
 * the property and draws again; the fixture returns either the whole call list or just its filled
 * rectangles. Images without a sprite come out as filled rectangles, sprites and text as textured
 * quads. Anchored positions count upwards from the parent's centre, while pixel rectangles count
 * down from the top-left corner.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NullFontRasterizer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UIScene;

namespace {

using Call = NullRenderDevice::Call;

class UIDraw : public UIScene {
protected:
    // The device has the same size as the window the base fixture sets up, so canvas units and
    // pixels agree one to one in tests that change neither.
    UIDraw() : device(1920, 1080) {}

    // Forgets earlier calls first, so the result holds a single draw. It is returned by value and
    // stays valid when the next draw clears the device's list. No frame is stepped: a property
    // change must show in the drawing by itself.
    std::vector<Call> DrawCalls() {
        device.ForgetCalls();
        ui().Draw(device);
        return device.Calls();
    }
    std::vector<Call> Fills() {
        std::vector<Call> fills;
        for (const Call& c : DrawCalls()) {
            if (c.type == Call::Type::FillRect) fills.push_back(c);
        }
        return fills;
    }

    NullRenderDevice device;
};

TEST_F(UIDraw, CanvasGroupAlphasMultiplyDownTheTree) {
    Canvas& canvas = MakeCanvas();
    SceneObject& outer = MakeRect(canvas.sceneObject(), "Outer", {0, 0}, {400, 400});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = MakeRect(outer, "Inner", {0, 0}, {200, 200});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    UIImage& image = MakeImage(inner, "Image", {0, 0}, {100, 100});
    image.color = {1, 0, 0, 0.8f};

    auto fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    // The two groups give 0.5 * 0.5 = 0.25, and the image's own 0.8 brings that to 0.2. The colour
    // channels stay as they were.
    EXPECT_NEAR(fills[0].color.a, 0.8f * 0.25f, 1e-5f);
    EXPECT_EQ(fills[0].color.r, 1.0f);
    EXPECT_EQ(fills[0].rect, (Rect{910, 490, 100, 100}));

    // A group that ignores its parents starts over.
    inner.GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    // The outer 0.5 no longer counts: 0.8 * 0.5 = 0.4.
    fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0].color.a, 0.8f * 0.5f, 1e-5f);

    // Nothing is drawn at alpha 0.
    outer.GetComponent<CanvasGroup>()->alpha = 0.0f;
    // The inner group has to listen to its parents again, or the outer zero would not reach the
    // image.
    inner.GetComponent<CanvasGroup>()->ignoreParentGroups = false;
    EXPECT_TRUE(Fills().empty());
}

TEST_F(UIDraw, CanvasesDrawInSortingOrderAndSiblingsInOrder) {
    // The front canvas is created first, so creation order alone would draw its blue image before
    // the others. The colours tell the three fills apart: red and green from the back canvas in
    // sibling order, then blue.
    Canvas& front = MakeCanvas("Front", 10);
    Canvas& back = MakeCanvas("Back", 0);
    MakeImage(front.sceneObject(), "F", {0, 0}, {10, 10}).color = {0, 0, 1, 1};
    MakeImage(back.sceneObject(), "B1", {0, 0}, {10, 10}).color = {1, 0, 0, 1};
    MakeImage(back.sceneObject(), "B2", {0, 0}, {10, 10}).color = {0, 1, 0, 1};
    auto fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].color.r, 1.0f);
    EXPECT_EQ(fills[1].color.g, 1.0f);
    EXPECT_EQ(fills[2].color.b, 1.0f);
}

TEST_F(UIDraw, ScaleTweenedPanelShrinksItsContent) {
    Canvas& canvas = MakeCanvas();
    SceneObject& panel = MakeRect(canvas.sceneObject(), "Panel", {0, 0}, {800, 600});
    MakeImage(panel, "Slot", {200, 100}, {100, 100});
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    auto fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    // The slot's centre moves halfway to the panel's centre, and its size halves.
    EXPECT_EQ(fills[0].rect, (Rect{960 + 100 - 25, 540 - 50 - 25, 50, 50}));
}

// The content is ten times as tall as the view, and its fill must sit between a call that sets the
// clip and one that removes it. The image after the view is then drawn without a clip.
TEST_F(UIDraw, MasksClipTheirChildrenAndRestoreTheClip) {
    Canvas& canvas = MakeCanvas();
    SceneObject& view = MakeRect(canvas.sceneObject(), "View", {0, 0}, {200, 100});
    view.AddComponent<RectMask2D>();
    MakeImage(view, "Content", {0, 0}, {200, 1000});
    MakeImage(canvas.sceneObject(), "After", {0, 0}, {10, 10});
    auto calls = DrawCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].type, Call::Type::SetClip);
    // The view's own rectangle in pixels: 960 - 100 = 860 and 540 - 50 = 490.
    EXPECT_EQ(calls[0].clip, (IntRect{860, 490, 200, 100}));
    EXPECT_EQ(calls[1].type, Call::Type::FillRect);
    EXPECT_EQ(calls[2].type, Call::Type::SetClip);
    EXPECT_FALSE(calls[2].clip.has_value());
    EXPECT_EQ(calls[3].type, Call::Type::FillRect);
}

TEST_F(UIDraw, HiddenMaskGraphicIsNotDrawnButStillCatchesThePointer) {
    Canvas& canvas = MakeCanvas();
    UIImage& frame = MakeImage(canvas.sceneObject(), "Frame", {0, 0}, {100, 100});
    frame.sceneObject().AddComponent<Mask>().showMaskGraphic = false;
    EXPECT_TRUE(Fills().empty());
    // The point is the centre of the frame, which has just been shown to draw nothing.
    EXPECT_EQ(ui().RaycastTopmost({960, 540}), &frame.sceneObject());
}

// Fill amounts: the drawn part of a 200x100 image at the canvas centre (pixels 860..1060 x
// 490..590) for each method and origin.
struct FillCase {
    FillMethod method;
    // For the linear methods 0 starts at the left or bottom edge and 1 at the right or top edge.
    int origin;
    // A share of the image; a value above 1 fills the whole image and no more.
    float amount;
    Rect expected;
};

class UIFillAmount : public UIDraw, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UIFillAmount, LinearFillsDrawTheFractionFromTheirOrigin) {
    const FillCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    UIImage& bar = MakeImage(canvas.sceneObject(), "Bar", {0, 0}, {200, 100});
    bar.type = ImageType::Filled;
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    bar.fillAmount = c.amount;
    auto fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0].rect.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(fills[0].rect.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(fills[0].rect.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(fills[0].rect.height, c.expected.height, 1e-3f);
}

// A quarter of 200 is 50 pixels: from the left it starts at 860, from the right at 1060 - 50 =
// 1010. Vertically 0.3 of 100 is 30 pixels: from the bottom it starts at 590 - 30 = 560, from the
// top at 490. The last case asks for 1.5 and gets the full 200.
INSTANTIATE_TEST_SUITE_P(
    Methods, UIFillAmount,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, 0.25f, {860, 490, 50, 100}},
                      FillCase{FillMethod::Horizontal, 1, 0.25f, {1010, 490, 50, 100}},
                      FillCase{FillMethod::Vertical, 0, 0.3f, {860, 560, 200, 30}},
                      FillCase{FillMethod::Vertical, 1, 0.3f, {860, 490, 200, 30}},
                      FillCase{FillMethod::Horizontal, 0, 1.5f, {860, 490, 200, 100}}));

TEST_F(UIDraw, EmptyFillDrawsNothing) {
    Canvas& canvas = MakeCanvas();
    UIImage& bar = MakeImage(canvas.sceneObject(), "Bar", {0, 0}, {200, 100});
    bar.type = ImageType::Filled;
    bar.fillAmount = 0.0f;
    EXPECT_TRUE(Fills().empty());
}

// A radial fill may come out as many rectangles, so the test adds up areas instead of expecting
// exact shapes. The tolerance of 0.03 leaves room for a curved sweep being approximated by
// rectangles.
TEST_F(UIDraw, RadialFillCoversTheSweptShareOnTheRightSide) {
    Canvas& canvas = MakeCanvas();
    UIImage& dial = MakeImage(canvas.sceneObject(), "Dial", {0, 0}, {96, 96});
    dial.type = ImageType::Filled;
    dial.fillMethod = FillMethod::Radial360;
    dial.fillOrigin = 0;  // from the bottom, clockwise: the left half comes first
    float centreX = 960.0f;
    for (float amount : {0.25f, 0.5f, 0.75f}) {
        dial.fillAmount = amount;
        float area = 0.0f, leftArea = 0.0f;
        for (const Call& c : Fills()) {
            area += c.rect.width * c.rect.height;
            // Counts a rectangle as left when it ends at or before the centre line; one that
            // crosses the line adds to the total alone.
            if (c.rect.x + c.rect.width <= centreX + 1e-3f) leftArea += c.rect.width * c.rect.height;
        }
        SCOPED_TRACE(amount);
        EXPECT_NEAR(area / (96.0f * 96.0f), amount, 0.03f);
        // The left half fills first and then stays full. At 0.75 the total is 0.75 of the square,
        // of which 0.5 lies on the left and 0.25 on the right.
        EXPECT_NEAR(leftArea / (96.0f * 96.0f), std::min(amount, 0.5f), 0.03f);
    }
}

TEST_F(UIDraw, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
    Canvas& canvas = MakeCanvas();
    // The image keeps a pointer to this local sprite, so the drawing has to happen while it is in
    // scope.
    Sprite sprite;
    sprite.texture = 7;
    sprite.rect = {10, 20, 30, 30};
    UIImage& panel = MakeImage(canvas.sceneObject(), "Panel", {0, 0}, {300, 200});
    panel.sprite = &sprite;
    panel.type = ImageType::Sliced;
    panel.border = {8, 8, 8, 8};
    std::vector<DrawQuad> quads;
    for (const Call& c : DrawCalls()) {
        if (c.type == Call::Type::Draw) quads.push_back(c.quad);
    }
    // Three columns by three rows. The panel covers 810..1110 x 440..640, quad 0 is its top-left
    // corner and quad 4 its middle.
    ASSERT_EQ(quads.size(), 9u);
    // Top-left corner: 8x8 on screen from the sprite's 8x8 corner.
    EXPECT_EQ(quads[0].destination, (Rect{810, 440, 8, 8}));
    EXPECT_EQ(quads[0].source, (IntRect{10, 20, 8, 8}));
    // Centre: everything between the borders.
    EXPECT_EQ(quads[4].destination, (Rect{818, 448, 284, 184}));
    // On screen the middle is 300 - 16 = 284 by 200 - 16 = 184. In the sprite it starts 8 in from
    // {10, 20} and keeps 30 - 16 = 14 each way.
    EXPECT_EQ(quads[4].source, (IntRect{18, 28, 14, 14}));
    for (const DrawQuad& q : quads) EXPECT_EQ(q.texture, 7u);
}

TEST_F(UIDraw, AFillOfAThinSpriteStretchesItsColumnOverTheFilledPart) {
    // Bars are drawn from sprites one pixel wide (or tall): a quarter fill must still show.
    Canvas& canvas = MakeCanvas();
    Sprite sprite;
    sprite.texture = 5;
    sprite.rect = {4, 0, 1, 4};
    UIImage& bar = MakeImage(canvas.sceneObject(), "Bar", {0, 0}, {200, 100});
    bar.sprite = &sprite;
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    // A quarter of a one-pixel column is less than a whole source pixel, so the source must stay
    // one wide instead of rounding to nothing. The destination still follows the amount: 50 pixels
    // at 0.25 and 2 pixels at 0.01.
    for (float amount : {0.25f, 0.01f}) {
        bar.fillAmount = amount;
        auto calls = DrawCalls();
        ASSERT_EQ(calls.size(), 1u) << amount;
        EXPECT_EQ(calls[0].quad.source, (IntRect{4, 0, 1, 4})) << amount;
        EXPECT_NEAR(calls[0].quad.destination.width, 200 * amount, 1e-3f) << amount;
    }
}

TEST_F(UIDraw, PreserveAspectCentresTheSprite) {
    Canvas& canvas = MakeCanvas();
    Sprite sprite;
    sprite.texture = 3;
    sprite.rect = {0, 0, 16, 32};
    UIImage& icon = MakeImage(canvas.sceneObject(), "Icon", {0, 0}, {100, 100});
    icon.sprite = &sprite;
    icon.preserveAspect = true;
    auto calls = DrawCalls();
    ASSERT_EQ(calls.size(), 1u);
    // A 16x32 sprite is half as wide as it is tall, so in a 100x100 box it becomes 50x100. The
    // spare 50 pixels are split evenly, which moves the left edge from 910 to 935.
    EXPECT_EQ(calls[0].quad.destination, (Rect{935, 490, 50, 100}));
}

TEST_F(UIDraw, TextIsDrawnAlignedAndRasterisedOnceWhileUnchanged) {
    NullFontRasterizer fonts;
    fonts.LoadFont("default", "none", 16);
    ui().SetFontRasterizer(&fonts);
    Canvas& canvas = MakeCanvas();
    Text& text = MakeRect(canvas.sceneObject(), "Label", {0, 0}, {400, 100}).AddComponent<Text>();
    text.text = "Hello";
    text.fontSize = 20;  // boxes 10 wide, 20 tall
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {0, 1, 0, 1};

    auto calls = DrawCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].quad.destination, (Rect{960 - 25, 540 - 10, 50, 20}));
    EXPECT_EQ(calls[0].quad.tint, (Color{0, 1, 0, 1}));
    text.color = {1, 0, 0, 0.5f};  // colour changes reuse the white texture
    DrawCalls();
    DrawCalls();
    // Three draws and two colours so far, yet one rasterisation: the colour travels in the quad's
    // tint. A new string does need a new texture, three boxes or 30 pixels wide.
    EXPECT_EQ(fonts.renderCount, 1);
    text.text = "Bye";
    calls = DrawCalls();
    EXPECT_EQ(fonts.renderCount, 2);
    EXPECT_EQ(calls[0].quad.destination.width, 30.0f);
}

TEST_F(UIDraw, TextFollowsTheCanvasScaleInPixels) {
    NullFontRasterizer fonts;
    ui().SetFontRasterizer(&fonts);
    // Halves the window and the device together, so the canvas scale and the drawing surface
    // agree. The base fixture puts the screen size back afterwards.
    Screen::width = 960;
    Screen::height = 540;
    device.SetSize(960, 540);
    Canvas& canvas = MakeCanvas();
    Text& text = MakeRect(canvas.sceneObject(), "Label", {0, 0}, {400, 100}).AddComponent<Text>();
    text.text = "ab";
    text.fontSize = 20;  // 10 pixels at half scale
    auto calls = DrawCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The label's 400x100 units are 200x50 pixels around {480, 270}, so its top-left corner is
    // {380, 245}. The text starts there, two boxes of 5 pixels wide and 10 tall.
    EXPECT_EQ(calls[0].quad.destination, (Rect{380, 245, 10, 10}));
}

}  // namespace
