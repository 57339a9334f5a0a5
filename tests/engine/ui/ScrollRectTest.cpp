/*
 * Scrolls a tall content object inside a smaller view by wheel, by drag and by normalized
 * position, and checks that it stops at both ends. The tests read the content's anchored y, which
 * equals the distance scrolled down from the top. The last two put elements into the content, to
 * see that a drag does not click them and that the view clips them.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using uitest::UIScene;

namespace {

constexpr Vec2 kCentre{960, 540};

/// A 300x200 scroll view at the canvas centre whose content (anchored to the top, full width)
/// is `contentHeight` tall.
class UIScrollRect : public UIScene {
protected:
    ScrollRect& MakeScrollView(float contentHeight) {
        Canvas& canvas = MakeCanvas();
        UIImage& view = MakeImage(canvas.sceneObject(), "View", {0, 0}, {300, 200});
        ScrollRect& scroll = view.sceneObject().AddComponent<ScrollRect>();
        scroll.horizontal = false;
        content_ = &view.sceneObject().CreateChild("Content");
        RectTransform& rect = content_->AddRectTransform();
        // Both anchors lie on the view's top edge and span its width, so a width delta of 0 means
        // full width. With the pivot at the top as well, anchored y is 0 at the top of the list
        // and grows as it scrolls down.
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, contentHeight};
        scroll.content = content_;
        return scroll;
    }
    float ContentY() { return content_->rectTransform()->AnchoredPosition().y; }

    SceneObject* content_ = nullptr;
};

TEST_F(UIScrollRect, WheelScrollsAndStopsAtBothEnds) {
    ScrollRect& scroll = MakeScrollView(1000);
    scroll.scrollSensitivity = 20;
    Frame();
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);  // at the top
    PointerFrame(kCentre, false, {0, -1});  // towards the user: further down the list
    EXPECT_FLOAT_EQ(ContentY(), 20.0f);
    // The content can move 1000 - 200 = 800. The position counts from 1 at the top to 0 at the
    // bottom, so 20 down is 780 / 800.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 780.0f / 800.0f, 1e-5f);
    // Five notches of 20 would move it 100 back, but just 20 are left before the top.
    PointerFrame(kCentre, false, {0, 5});  // far past the top
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    PointerFrame(kCentre, false, {0, -100});  // far past the bottom
    EXPECT_FLOAT_EQ(ContentY(), 800.0f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(UIScrollRect, NormalizedPositionMovesTheContent) {
    ScrollRect& scroll = MakeScrollView(1000);
    Frame();
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentY(), 800.0f);
    scroll.SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) x 800 = 600.
    EXPECT_FLOAT_EQ(ContentY(), 600.0f);
    scroll.SetVerticalNormalizedPosition(7.0f);  // clamped to the top
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(UIScrollRect, DragFollowsThePointerWithinTheLimits) {
    ScrollRect& scroll = MakeScrollView(1000);
    Frame();
    DragPointer(kCentre, kCentre + Vec2{40, -100});  // up 100 pixels; sideways is ignored
    EXPECT_FLOAT_EQ(ContentY(), 100.0f);
    EXPECT_FLOAT_EQ(content_->rectTransform()->AnchoredPosition().x, 0.0f);
    // Pointer y grows downwards. From 100, a drag of 300 down would end at -200, so the content
    // stops at 0.
    DragPointer(kCentre, kCentre + Vec2{0, 300});  // down past the top
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(UIScrollRect, ShortContentRestsAtTheTop) {
    // 120 of content in a view of 200 leaves no distance to scroll, so neither the drag nor a
    // position set from code may move it.
    ScrollRect& scroll = MakeScrollView(120);
    Frame();
    DragPointer(kCentre, kCentre + Vec2{0, -80});
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    content_->rectTransform()->SetAnchoredPosition({0, -50});
    Frame();  // clamped by the frame's layout pass
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    // With nothing to scroll the position reads 0, although the content rests at the top, where a
    // longer list would read 1.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
}

TEST_F(UIScrollRect, DraggingAListDoesNotClickTheButtonUnderThePointer) {
    MakeScrollView(1000);
    int clicks = 0;
    UIImage& entry = MakeImage(*content_, "Entry", {0, -50}, {300, 100});
    // Anchored to the content's top edge, the centre at -50 puts the 100-high entry in the first
    // 100 pixels of the list.
    entry.rectTransform().anchorMin = entry.rectTransform().anchorMax = {0.5f, 1.0f};  // first in the list
    entry.sceneObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Frame();
    Vec2 onEntry = RectTransformUtility::ScreenRect(*entry.sceneObject().rectTransform()).Center();
    // The pointer goes down and comes up within 30 pixels, a distance short enough to mistake for
    // a click on a 100-high entry.
    DragPointer(onEntry, onEntry + Vec2{0, -30});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(ContentY(), 30.0f);
    // The entry has moved up by 30 with the content, so its place on screen is worked out again.
    Click(RectTransformUtility::ScreenRect(*entry.sceneObject().rectTransform()).Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIScrollRect, ContentOutsideTheViewportIsClipped) {
    MakeScrollView(1000);
    UIImage& far = MakeImage(*content_, "Far", {0, -700}, {300, 100});
    ui().UpdateLayout();
    Vec2 farCentre = RectTransformUtility::ScreenRect(*far.sceneObject().rectTransform()).Center();
    EXPECT_NE(ui().RaycastTopmost(farCentre), &far.sceneObject());
    auto elements = ui().CollectElements();
    auto it = std::find_if(elements.begin(), elements.end(), [&](const UIElement& e) { return e.graphic == &far; });
    // An element outside the view is still collected; it carries the clip rectangle that cuts it
    // off.
    ASSERT_NE(it, elements.end());
    ASSERT_TRUE(it->clip.has_value());
    // The clip is the view itself in pixels: 960 - 150 = 810 and 540 - 100 = 440.
    EXPECT_EQ(*it->clip, (Rect{810, 440, 300, 200}));
}

}  // namespace
