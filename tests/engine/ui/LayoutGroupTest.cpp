/*
 * Checks where the layout groups put and size their children, and how a content size fitter
 * follows the result. The fixture builds one group with equal children. Its measuring helpers run
 * a layout pass before they read, so a test can change a setting and see the effect in the next
 * expectation. Tests that read the transforms directly have to run that pass or a frame
 * themselves.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UIScene;

namespace {

class UILayoutGroup : public UIScene {
protected:
    /// A group object of `size` at the canvas centre with `count` children of `childSize`.
    template <typename Group>
    Group& MakeGroup(Vec2 size, int count, Vec2 childSize) {
        Canvas& canvas = MakeCanvas();
        group_ = &MakeRect(canvas.sceneObject(), "Group", {0, 0}, size);
        Group& group = group_->AddComponent<Group>();
        for (int i = 0; i < count; ++i) MakeRect(*group_, "Child" + std::to_string(i), {0, 0}, childSize);
        return group;
    }
    /// The child's top-left corner relative to the group's top-left corner, x right, y down.
    Vec2 Offset(int child) {
        ui().UpdateLayout();
        Rect g = RectTransformUtility::CanvasRect(*group_->rectTransform());
        Rect c = RectTransformUtility::CanvasRect(*group_->Child(child)->rectTransform());
        // Canvas rects have their y at the bottom edge and grow upwards, so the top edges are
        // compared and the sign is turned. With the group's top at 50 and the child's at 45, the
        // offset is 5 downwards.
        return {c.x - g.x, (g.y + g.height) - (c.y + c.height)};
    }
    Vec2 ChildSize(int child) {
        ui().UpdateLayout();
        return group_->Child(child)->rectTransform()->Size();
    }

    SceneObject* group_ = nullptr;
};

TEST_F(UILayoutGroup, HorizontalPlacesChildrenInARowWithPaddingAndSpacing) {
    auto& group = MakeGroup<HorizontalLayoutGroup>({500, 100}, 3, {100, 50});
    // Padding is given as left, right, top, bottom: the 10 moves the row right and the 5 moves it
    // down.
    group.padding = {10, 0, 5, 0};
    group.spacing = 20;
    EXPECT_EQ(Offset(0), (Vec2{10, 5}));
    // 10 padding + 100 width + 20 spacing = 130; the next child comes another 120 further on.
    EXPECT_EQ(Offset(1), (Vec2{130, 5}));
    EXPECT_EQ(Offset(2), (Vec2{250, 5}));

    group.childAlignment = TextAnchor::MiddleCenter;  // block of 340 in 490, child 50 in 95
    // Across, (490 - 340) / 2 = 75 plus the left padding of 10 gives 85. Down, (95 - 50) / 2 =
    // 22.5 plus the top padding of 5 gives 27.5.
    EXPECT_EQ(Offset(0), (Vec2{85, 27.5f}));
    EXPECT_EQ(Offset(2), (Vec2{325, 27.5f}));
}

TEST_F(UILayoutGroup, SkipsInactiveAndIgnoredChildren) {
    auto& group = MakeGroup<HorizontalLayoutGroup>({500, 100}, 4, {100, 50});
    group.spacing = 10;
    group_->Child(0)->SetActive(false);
    group_->Child(1)->AddComponent<LayoutElement>().ignoreLayout = true;
    group_->Child(1)->rectTransform()->SetAnchoredPosition({7, 7});
    // The hidden and the ignored child take up neither width nor spacing, so the third child
    // starts the row and the fourth follows at 100 + 10.
    EXPECT_EQ(Offset(2), (Vec2{0, 0}));
    EXPECT_EQ(Offset(3), (Vec2{110, 0}));
    EXPECT_EQ(group_->Child(1)->rectTransform()->AnchoredPosition(), (Vec2{7, 7}));  // left alone
}

TEST_F(UILayoutGroup, VerticalStacksDownwardsAndCanSizeChildren) {
    auto& group = MakeGroup<VerticalLayoutGroup>({300, 400}, 3, {100, 40});
    group.spacing = 10;
    group.padding = {20, 20, 0, 0};
    EXPECT_EQ(Offset(0), (Vec2{20, 0}));
    EXPECT_EQ(Offset(1), (Vec2{20, 50}));
    EXPECT_EQ(Offset(2), (Vec2{20, 100}));
    group.childControlWidth = true;  // force-expand across: full inner width
    // 300 less 20 on either side is 260. The height stays at 40 because just the width is
    // controlled so far.
    EXPECT_EQ(ChildSize(1), (Vec2{260, 40}));
    group.childControlHeight = true;  // force-expand along: equal shares of 400 - 20
    EXPECT_NEAR(ChildSize(1).y, 380.0f / 3.0f, 1e-3f);
    // Two shares of 126.67, each followed by a spacing of 10, lie above the third child: about
    // 273.33.
    EXPECT_NEAR(Offset(2).y, 2 * (380.0f / 3.0f + 10), 1e-3f);
}

TEST_F(UILayoutGroup, GridFillsRowsOfCells) {
    auto& grid = MakeGroup<GridLayoutGroup>({340, 400}, 7, {30, 30});
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    // 350 / 110 is rounded down to 3 columns, and 7 cells in rows of 3 need 3 rows, the last one
    // partly filled.
    EXPECT_EQ(grid.GridShape(7), (std::pair<int, int>{3, 3}));  // (340 + 10) / 110 columns
    EXPECT_EQ(Offset(0), (Vec2{0, 0}));
    // Index 4 is row 1, column 1, one step of 100 + 10 each way. Index 6 starts row 2, at 220
    // down.
    EXPECT_EQ(Offset(4), (Vec2{110, 110}));
    EXPECT_EQ(Offset(6), (Vec2{0, 220}));
    // The cell size replaces the children's own 30 x 30.
    EXPECT_EQ(ChildSize(6), (Vec2{100, 100}));

    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    // With two columns index 3 is row 1, column 1; with three it would have been at {0, 110}.
    EXPECT_EQ(Offset(3), (Vec2{110, 110}));
    grid.childAlignment = TextAnchor::UpperCenter;  // the 210-wide block centred in 340
    // (340 - 210) / 2 = 65 on either side.
    EXPECT_EQ(Offset(0), (Vec2{65, 0}));
}

TEST_F(UILayoutGroup, ContentSizeFitterGrowsWithTheList) {
    auto& list = MakeGroup<VerticalLayoutGroup>({300, 10}, 5, {300, 40});
    list.spacing = 10;
    list.padding = {0, 0, 5, 5};
    auto& fitter = group_->AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui().UpdateLayout();
    // Five children of 40, four gaps of 10 and the padding of 5 + 5 make 250. The width keeps its
    // 300 because just the vertical fit is set.
    EXPECT_EQ(group_->rectTransform()->Size(), (Vec2{300, 250}));
    MakeRect(*group_, "Extra", {0, 0}, {300, 40});
    ui().UpdateLayout();
    // One more child adds its 40 and a gap of 10.
    EXPECT_EQ(group_->rectTransform()->Size().y, 300.0f);
}

TEST_F(UILayoutGroup, ChangesToWhatTakesPartShowOnTheNextLayout) {
    // The parts of a layout are remembered between frames; each kind of change to the tree must
    // make them be looked for again.
    auto& list = MakeGroup<VerticalLayoutGroup>({300, 10}, 3, {300, 40});
    auto& fitter = group_->AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui().UpdateLayout();
    EXPECT_EQ(group_->rectTransform()->Size().y, 120.0f);

    group_->Child(0)->SetActive(false);
    EXPECT_EQ(Offset(1), (Vec2{0, 0})) << "a hidden child leaves the column";
    EXPECT_EQ(group_->rectTransform()->Size().y, 80.0f);

    group_->Child(0)->SetActive(true);
    // This child is last already, so its place does not change; the next line moves the first one
    // behind it. Child and Offset go by the current sibling order, so index 2 below means the
    // moved child.
    group_->Child(2)->SetAsLastSibling();
    group_->Child(0)->SetAsLastSibling();  // order now 1, 2, 0
    EXPECT_EQ(Offset(2), (Vec2{0, 80}));

    fitter.SetEnabled(false);
    // The hand-set height has to survive the layout pass, which shows that the fitter took no
    // part. Enabling it again brings back 3 x 40 = 120.
    group_->rectTransform()->SetSize({300, 10});
    ui().UpdateLayout();
    EXPECT_EQ(group_->rectTransform()->Size().y, 10.0f) << "a disabled fitter no longer sizes";
    fitter.SetEnabled(true);
    ui().UpdateLayout();
    EXPECT_EQ(group_->rectTransform()->Size().y, 120.0f);

    list.SetEnabled(false);
    group_->Child(1)->rectTransform()->SetAnchoredPosition({3, 3});
    ui().UpdateLayout();
    EXPECT_EQ(group_->Child(1)->rectTransform()->AnchoredPosition(), (Vec2{3, 3}))
        << "a disabled group places nothing";
    Destroy(group_->Child(1));
    list.SetEnabled(true);
    runtime.Step(1.0f / 60.0f);  // the destroyed child goes at the end of the frame
    EXPECT_EQ(Offset(0), (Vec2{0, 0}));
    // The child that was third at 80 moves up to 40, into the place of the destroyed one.
    EXPECT_EQ(Offset(1), (Vec2{0, 40}));
}

}  // namespace
