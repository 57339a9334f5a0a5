/*
 * Drives the interface's event system with simulated pointer, key and text input and checks who
 * receives what. The tests build images, buttons and recorders on a canvas, move the pointer frame
 * by frame through the UIScene helpers, then look at the topmost hit, click counters, tints or the
 * shared journal. Picking comes first because hover, clicks, drags and drops all depend on which
 * object is on top at a pixel. Later tests cover input arriving through InputSystem and keyboard
 * submit on the selected button.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EventRecorder.h"
#include "UITestScene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::EventRecorder;
using uitest::UIScene;

namespace {

// Compares whole entries, so "SlotA.BeginDrag" does not count as "SlotA.Drag".
bool Has(const std::vector<std::string>& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

// The reference canvas at the reference window: canvas (x, y) is pixel (x, 1080 - y), and a
// child at anchored position (0, 0) is centred on pixel (960, 540).
constexpr Vec2 kCentre{960, 540};

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class UIRaycast : public UIScene {};

TEST_F(UIRaycast, LaterSiblingIsOnTop) {
    Canvas& canvas = MakeCanvas();
    UIImage& below = MakeImage(canvas.sceneObject(), "Below", {0, 0}, {200, 200});
    UIImage& above = MakeImage(canvas.sceneObject(), "Above", {50, 0}, {200, 200});
    EXPECT_EQ(ui().RaycastTopmost(kCentre), &above.sceneObject());
    // Pixel x is 880. Below covers 860 to 1060 and Above 910 to 1110, so only Below is hit.
    EXPECT_EQ(ui().RaycastTopmost(kCentre + Vec2{-80, 0}), &below.sceneObject());  // only Below there
    // Hiding, showing and reordering have to affect the very next raycast, as no frame runs in
    // between.
    above.sceneObject().SetActive(false);
    EXPECT_EQ(ui().RaycastTopmost(kCentre), &below.sceneObject());
    above.sceneObject().SetActive(true);
    below.sceneObject().SetAsLastSibling();
    EXPECT_EQ(ui().RaycastTopmost(kCentre), &below.sceneObject());
}

TEST_F(UIRaycast, ChildrenAreAboveTheirParent) {
    Canvas& canvas = MakeCanvas();
    UIImage& panel = MakeImage(canvas.sceneObject(), "Panel", {0, 0}, {400, 400});
    UIImage& icon = MakeImage(panel.sceneObject(), "Icon", {0, 0}, {50, 50});
    // All three images cover the centre. Panel is moved behind this one in sibling order and so
    // lies above it, and Icon lies above Panel as its child.
    MakeImage(canvas.sceneObject(), "Earlier", {0, 0}, {10, 10}).sceneObject().SetAsLastSibling();
    panel.sceneObject().SetAsLastSibling();
    EXPECT_EQ(ui().RaycastTopmost(kCentre), &icon.sceneObject());
}

TEST_F(UIRaycast, IgnoresNonTargetsAndGroupsThatDoNotBlock) {
    Canvas& canvas = MakeCanvas();
    UIImage& back = MakeImage(canvas.sceneObject(), "Back", {0, 0}, {300, 300});
    UIImage& decoration = MakeImage(canvas.sceneObject(), "Decoration", {0, 0}, {300, 300});
    // Decoration lies over Back with the same size, so the ray has to pass through it to reach
    // Back.
    decoration.raycastTarget = false;
    SceneObject& group = MakeRect(canvas.sceneObject(), "Ghost", {0, 0}, {300, 300});
    CanvasGroup& ghost = group.AddComponent<CanvasGroup>();
    // Set on the parent only; GhostImage keeps its own raycastTarget, so the group's flag has to
    // reach down to its children.
    ghost.blocksRaycasts = false;
    MakeImage(group, "GhostImage", {0, 0}, {300, 300});
    EXPECT_EQ(ui().RaycastTopmost(kCentre), &back.sceneObject());

    ghost.blocksRaycasts = true;
    EXPECT_EQ(ui().RaycastTopmost(kCentre)->Name(), "GhostImage");
}

TEST_F(UIRaycast, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    // Created first but given the higher order, so creation order alone would pick the wrong
    // canvas.
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& bottom = MakeCanvas("Bottom", 0);
    MakeImage(top.sceneObject(), "TopImage", {0, 0}, {100, 100});
    MakeImage(bottom.sceneObject(), "BottomImage", {0, 0}, {100, 100});
    EXPECT_EQ(ui().RaycastTopmost(kCentre)->Name(), "TopImage");
    // -1 is below the other canvas's 0, and the change counts from the next raycast.
    top.sortingOrder = -1;
    EXPECT_EQ(ui().RaycastTopmost(kCentre)->Name(), "BottomImage");
}

TEST_F(UIRaycast, ClippedPartsAndCollapsedPanelsAreNotHit) {
    Canvas& canvas = MakeCanvas();
    UIImage& back = MakeImage(canvas.sceneObject(), "Back", {0, 0}, {600, 600});
    SceneObject& viewport = MakeRect(canvas.sceneObject(), "Viewport", {0, 0}, {100, 100});
    viewport.AddComponent<RectMask2D>();
    MakeImage(viewport, "Long", {0, 0}, {100, 500});
    EXPECT_EQ(ui().RaycastTopmost(kCentre)->Name(), "Long");
    // Pixel y is 690. Long reaches from 290 to 790 and would be hit there, but the mask on its
    // parent ends at 590.
    EXPECT_EQ(ui().RaycastTopmost(kCentre + Vec2{0, 150}), &back.sceneObject());  // outside the mask

    // A panel at scale 0 (the start of its opening tween) covers nothing.
    viewport.transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(ui().RaycastTopmost(kCentre), &back.sceneObject());
}

TEST_F(UIRaycast, PointerOverUIOnlyOverTargets) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.sceneObject(), "Panel", {0, 0}, {100, 100});
    // The second argument tells whether the button is held; false only hovers.
    PointerFrame(kCentre, false);
    EXPECT_TRUE(ui().IsPointerOverUI());
    PointerFrame({10, 10}, false);
    EXPECT_FALSE(ui().IsPointerOverUI());
}

class UIButton : public UIScene {
protected:
    Button& MakeButton(SceneObject& parent, const std::string& name, Vec2 position, int& clicks) {
        UIImage& image = MakeImage(parent, name, position, {160, 60});
        Button& button = image.sceneObject().AddComponent<Button>();
        // The listener holds a reference to the caller's counter, which must stay alive for as
        // long as the button can be clicked.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(UIButton, ClickRunsListenersOnlyWhenInteractable) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas.sceneObject(), "Play", {0, 0}, clicks);
    Frame();
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButton, NonInteractableGroupStopsClicksButStillBlocksWhatIsBelow) {
    Canvas& canvas = MakeCanvas();
    int behindClicks = 0, clicks = 0;
    MakeButton(canvas.sceneObject(), "Behind", {0, 0}, behindClicks);
    SceneObject& panel = MakeRect(canvas.sceneObject(), "Panel", {0, 0}, {400, 400});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    // The button inside keeps its own interactable flag; the group above it is what turns the
    // click away.
    group.interactable = false;
    MakeButton(panel, "Inside", {0, 0}, clicks);
    Frame();
    Click(kCentre);
    EXPECT_EQ(clicks, 0);
    // The click is swallowed and does not fall through to the button at the same pixel underneath.
    EXPECT_EQ(behindClicks, 0);
    group.interactable = true;
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButton, ClickNeedsDownAndUpOnTheSameButton) {
    Canvas& canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(canvas.sceneObject(), "A", {-200, 0}, a);
    MakeButton(canvas.sceneObject(), "B", {200, 0}, b);
    Frame();
    // A is centred on pixel x 760 and B on 1160, each 160 wide, so the release happens well
    // outside the button that was pressed.
    PointerFrame(kCentre + Vec2{-200, 0}, true);
    PointerFrame(kCentre + Vec2{200, 0}, false);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // Leaving and coming back before the release still clicks.
    PointerFrame(kCentre + Vec2{-200, 0}, true);
    // Still held, 200 pixels below a button only 60 high. That is far past the 10-pixel drag
    // threshold, and the click must come all the same.
    PointerFrame(kCentre + Vec2{-205, 200}, true);
    PointerFrame(kCentre + Vec2{-200, 0}, false);
    EXPECT_EQ(a, 1);
}

TEST_F(UIButton, ClickOnAChildLabelBubblesToTheButton) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas.sceneObject(), "Ok", {0, 0}, clicks);
    Text& label = MakeRect(button.sceneObject(), "Label", {0, 0}, {100, 40}).AddComponent<Text>();
    label.text = "OK";
    Frame();
    // The label covers the middle 100x40 of the button and takes the hit, so without bubbling the
    // button would get no click there.
    EXPECT_EQ(ui().RaycastTopmost(kCentre), &label.sceneObject());
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButton, TintFollowsHoverPressAndDisable) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas.sceneObject(), "Tinted", {0, 0}, clicks);
    // With no fade the tint reaches its new colour within one frame; otherwise the checks would
    // read a colour in between.
    button.colors.fadeDuration = 0.0f;
    button.colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    button.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button.colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    // The image is looked up through its Graphic base, which carries both the tint and the colour.
    Graphic& graphic = *button.sceneObject().GetComponent<Graphic>();
    Frame();
    EXPECT_EQ(graphic.CrossFadeTint(), Color::White());
    PointerFrame(kCentre, false);
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Highlighted);
    EXPECT_EQ(graphic.CrossFadeTint(), button.colors.highlightedColor);
    PointerFrame(kCentre, true);
    EXPECT_EQ(graphic.CrossFadeTint(), button.colors.pressedColor);
    // The pointer is released but stays on the button, so the disabled tint that follows has to
    // win over the highlighted one.
    PointerFrame(kCentre, false);
    button.interactable = false;
    Frame();
    EXPECT_EQ(graphic.CrossFadeTint(), button.colors.disabledColor);
    // The tint multiplies the colour without replacing it.
    EXPECT_EQ(graphic.color, Color::White());
}

class UIDragDrop : public UIScene {};

TEST_F(UIDragDrop, DraggedElementGetsBeginDragEndAndTheTargetGetsTheDrop) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> journal;
    UIImage& slotA = MakeImage(canvas.sceneObject(), "SlotA", {-300, 0}, {100, 100});
    UIImage& slotB = MakeImage(canvas.sceneObject(), "SlotB", {300, 0}, {100, 100});
    auto& a = slotA.sceneObject().AddComponent<EventRecorder>(journal);
    auto& b = slotB.sceneObject().AddComponent<EventRecorder>(journal);
    Frame();
    // The recorder adds up Drag events only. For its sum to reach the full 600 units, the stretch
    // moved before the drag began must also arrive in a Drag event.
    DragPointer(kCentre + Vec2{-300, 0}, kCentre + Vec2{300, 0}, 6);

    // Single entries are looked up because the recorders also write Enter, Exit, Down and Up, and
    // the number of Drag entries depends on the steps taken.
    EXPECT_TRUE(Has(journal, "SlotA.BeginDrag"));
    EXPECT_TRUE(Has(journal, "SlotA.Drag"));
    EXPECT_TRUE(Has(journal, "SlotA.EndDrag"));
    EXPECT_TRUE(Has(journal, "SlotB.Drop"));
    EXPECT_FALSE(Has(journal, "SlotB.BeginDrag"));
    EXPECT_FALSE(Has(journal, "SlotA.Drop"));
    // Once a press has turned into a drag, its release no longer counts as a click.
    EXPECT_FALSE(Has(journal, "SlotA.Click"));
    EXPECT_EQ(b.droppedFrom, &slotA.sceneObject());
    // Drop comes before the dragged element's end of drag.
    auto drop = std::find(journal.begin(), journal.end(), "SlotB.Drop");
    // A missing end of drag would give journal.end() and let the comparison pass, so the order
    // check relies on the presence checks above.
    auto end = std::find(journal.begin(), journal.end(), "SlotA.EndDrag");
    EXPECT_LT(drop, end);
    // The drag moved 600 pixels right at scale 1: 600 canvas units.
    EXPECT_NEAR(a.totalCanvasDelta.x, 600.0f, 1e-3f);
    EXPECT_NEAR(a.totalCanvasDelta.y, 0.0f, 1e-3f);
}

TEST_F(UIDragDrop, DropFindsTheSlotUnderADraggedIconThatIgnoresThePointer) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> journal;
    UIImage& slot = MakeImage(canvas.sceneObject(), "Slot", {-300, 0}, {100, 100});
    UIImage& target = MakeImage(canvas.sceneObject(), "Target", {300, 0}, {100, 100});
    slot.sceneObject().AddComponent<EventRecorder>(journal);
    target.sceneObject().AddComponent<EventRecorder>(journal);
    // The dragged picture follows the pointer on top of everything but is no raycast target.
    UIImage& icon = MakeImage(canvas.sceneObject(), "DragIcon", {300, 0}, {120, 120});
    // The icon is the last sibling, already placed at the drop point and larger than the slot, so
    // as a raycast target it would take the drop itself.
    icon.raycastTarget = false;
    Frame();
    DragPointer(kCentre + Vec2{-300, 0}, kCentre + Vec2{300, 0});
    EXPECT_TRUE(Has(journal, "Target.Drop"));
}

TEST_F(UIDragDrop, SmallMovementsStayAClick) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> journal;
    // The recorder handles clicks and drags alike, so only the distance moved decides which of the
    // two it gets.
    MakeImage(canvas.sceneObject(), "Slot", {0, 0}, {100, 100}).sceneObject().AddComponent<EventRecorder>(journal);
    Frame();
    DragPointer(kCentre, kCentre + Vec2{6, 0});  // under the 10-pixel threshold
    EXPECT_TRUE(Has(journal, "Slot.Click"));
    EXPECT_FALSE(Has(journal, "Slot.BeginDrag"));
}

TEST_F(UIDragDrop, EnterAndExitFollowTheHoveredObjectAndItsParents) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> journal;
    UIImage& panel = MakeImage(canvas.sceneObject(), "Panel", {0, 0}, {600, 300});
    panel.sceneObject().AddComponent<EventRecorder>(journal);
    UIImage& left = MakeImage(panel.sceneObject(), "Left", {-150, 0}, {100, 100});
    left.sceneObject().AddComponent<EventRecorder>(journal);
    UIImage& right = MakeImage(panel.sceneObject(), "Right", {150, 0}, {100, 100});
    right.sceneObject().AddComponent<EventRecorder>(journal);
    Frame();
    PointerFrame(kCentre + Vec2{-150, 0}, false);
    // The whole journal is compared, which fixes the order too: the hovered object comes first,
    // then its parent.
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Enter", "Panel.Enter"}));
    journal.clear();
    PointerFrame(kCentre + Vec2{150, 0}, false);  // the panel stays hovered
    // Panel is a parent of both the old and the new object, so it gets neither Exit nor Enter.
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Exit", "Right.Enter"}));
    journal.clear();
    PointerFrame({5, 5}, false);
    // Exits run from the inside out, in the same order as the enters.
    EXPECT_EQ(journal, (std::vector<std::string>{"Right.Exit", "Panel.Exit"}));
}

}  // namespace

namespace {

class UIInputSystemFeed : public uitest::UIScene {};

TEST_F(UIInputSystemFeed, MouseAndKeysReachTheInterfaceThroughTheInputSystem) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    MakeImage(canvas.sceneObject(), "Ok", {0, 0}, {100, 100}).sceneObject().AddComponent<Button>().onClick.AddListener(
        [&] { ++clicks; });
    InputSystem& input = runtime.System<InputSystem>();
    // Input goes in at the InputSystem here, so the test also covers its translation into
    // interface input. The point is the centre of the button.
    input.InjectMouseMove({960, 540});
    input.InjectMouseButton(MouseButton::Left, true);
    // A frame runs between press and release so that the interface sees the button held before it
    // sees it let go.
    Frame();
    input.InjectMouseButton(MouseButton::Left, false);
    input.InjectText("hé");
    input.InjectKey(Key::Backspace, true);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui().IsPointerOverUI());
    // Backspace arrives as a control character in the same string as the typed text, behind it, so
    // the order of typing and deleting is kept.
    EXPECT_EQ(ui().CurrentInput().text, "hé\b");
}

}  // namespace

namespace {

class UISelection : public uitest::UIScene {};

TEST_F(UISelection, ReturnSubmitsTheSelectedButtonButAClickLeavesNoFocus) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeImage(canvas.sceneObject(), "Ok", {0, 0}, {100, 100}).sceneObject().AddComponent<Button>();
    button.onClick.AddListener([&] { ++clicks; });
    UIInput enter;
    // Submit is the only field set, so a further click can only come from the key and not from the
    // pointer.
    enter.submit = true;

    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    // The mouse click must not leave the button selected, or the submit that follows would run the
    // listener a second time.
    EXPECT_EQ(ui().CurrentSelected(), nullptr);
    ui().SetInput(enter);
    Frame();
    EXPECT_EQ(clicks, 1);

    button.Select();
    // Select takes effect at once, with no frame in between.
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);
    ui().SetInput(enter);
    Frame();
    EXPECT_EQ(clicks, 2);
    PointerFrame({5, 5}, true);  // a press elsewhere takes the focus away
    // The focus is gone on the press itself, before any release.
    EXPECT_EQ(ui().CurrentSelected(), nullptr);
}

}  // namespace
