// Navigating a panel without the pointer: steps between its controls, Submit, Cancel, the
// topmost panel, the focus frame, and the held direction's repeat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationPanel.h"

using namespace engine;
using uitest::UIScene;

namespace {

// Builds panels of buttons, feeds them one navigation input per frame and records by name which
// buttons were clicked and which panels were cancelled.
class UINavigation : public UIScene {
protected:
    /// A panel with a 3 x 2 grid of buttons named "B<row><column>", 200 apart.
    NavigationPanel& MakePanel(Canvas& canvas, const std::string& name, Vec2 centre) {
        UIImage& panel = MakeImage(canvas.sceneObject(), name, centre, {700, 500});
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                const std::string id = name + "B" + std::to_string(row) + std::to_string(column);
                // Columns lie at x = -200, 0 and 200, rows at y = 100 and -100. Canvas y grows
                // upwards, so row 0 is the upper one.
                UIImage& image = MakeImage(panel.sceneObject(), id,
                                           {-200.0f + 200.0f * column, 100.0f - 200.0f * row}, {120, 80});
                // The id is captured by value, since the local string is gone by the time a click
                // arrives.
                image.sceneObject().AddComponent<Button>().onClick.AddListener(
                    [this, id] { clicks.push_back(id); });
            }
        }
        auto& navigation = panel.sceneObject().AddComponent<NavigationPanel>();
        navigation.onCancel.AddListener([this, name] { cancels.push_back(name); });
        return navigation;
    }

    // Runs one frame with a single navigation input. The direction has y upwards, like canvas
    // positions.
    void Step(Vec2 direction, bool submit = false, bool cancel = false) {
        UIInput input;
        input.navigate = direction;
        input.submit = submit;
        input.cancel = cancel;
        ui().SetInput(input);
        Frame();
    }

    // Gives the selected object's name, or an empty string when nothing is selected, so that a
    // failed expectation prints a name and not a pointer.
    std::string Selected() {
        SceneObject* s = ui().CurrentSelected();
        return s ? s->Name() : "";
    }

    std::vector<std::string> clicks;
    std::vector<std::string> cancels;
};

constexpr Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

TEST_F(UINavigation, StepsMoveToTheNearestControlInTheirDirectionAndSubmitPresses) {
    Canvas& canvas = MakeCanvas();
    MakePanel(canvas, "P", {0, 0});
    Frame();
    Step(kRight);  // the first step brings the focus to the top-left control
    EXPECT_EQ(Selected(), "PB00");
    struct Move {
        Vec2 direction;
        const char* to;
    };
    // The steps do not wrap around: a third step right stays on PB02, and a step up from the top
    // row stays on PB01.
    const Move moves[] = {{kRight, "PB01"}, {kRight, "PB02"}, {kRight, "PB02"}, {kDown, "PB12"},
                          {kLeft, "PB11"},  {kUp, "PB01"},    {kUp, "PB01"}};
    for (const Move& m : moves) {
        Step(m.direction);
        EXPECT_EQ(Selected(), m.to);
    }
    Step({}, true);
    EXPECT_EQ(clicks, std::vector<std::string>{"PB01"});
    Step({}, false, true);
    EXPECT_EQ(cancels, std::vector<std::string>{"P"});
}

TEST_F(UINavigation, TheTopmostPanelTakesTheStepsAndItsChosenFirstControl) {
    Canvas& canvas = MakeCanvas();
    MakePanel(canvas, "Below", {0, 0});
    // This panel is created later under the same canvas, so it is the one on top. It overlaps the
    // other, shifted by 100, and a step has to stay among its own buttons even where one from
    // below is near.
    NavigationPanel& top = MakePanel(canvas, "Above", {100, 0});
    // Replaces the default entry point, the top-left control, with the lower middle button.
    top.firstSelected = scene.Find("AboveB11");
    Frame();
    Step({}, true);  // Submit with nothing selected only brings the focus in
    EXPECT_EQ(Selected(), "AboveB11");
    EXPECT_TRUE(clicks.empty());
    Step(kLeft);
    EXPECT_EQ(Selected(), "AboveB10");
    Step({}, false, true);
    EXPECT_EQ(cancels, std::vector<std::string>{"Above"});
    top.sceneObject().SetActive(false);  // closed: the panel below takes over
    // The selection went away with the closed panel, so this step enters the lower panel at its
    // first control and does not move down a row.
    Step(kDown);
    EXPECT_EQ(Selected(), "BelowB00");
}

TEST_F(UINavigation, DisabledAndHiddenControlsAreSkipped) {
    Canvas& canvas = MakeCanvas();
    MakePanel(canvas, "P", {0, 0});
    scene.Find("PB01")->GetComponent<Button>()->interactable = false;
    scene.Find("PB12")->SetActive(false);
    Frame();
    // The first step enters at PB00; the second passes over the disabled PB01 and lands on PB02.
    Step(kRight);
    Step(kRight);
    EXPECT_EQ(Selected(), "PB02") << "past the disabled one";
    Step(kDown);
    EXPECT_EQ(Selected(), "PB02") << "nothing below it, and the one below-left is a step to the left";
    // Back past PB01 to PB00, which does have a control straight below it.
    Step(kLeft);
    Step(kDown);
    EXPECT_EQ(Selected(), "PB10");
}

TEST_F(UINavigation, AFocusFrameShowsAroundAControlReachedByStepsUntilThePointerIsPressed) {
    Canvas& canvas = MakeCanvas();
    MakePanel(canvas, "P", {0, 0});
    Frame();
    // Counts the fills in the focus frame's colour. Each call draws into a new device, so earlier
    // draws are not counted again.
    auto frameFills = [this] {
        NullRenderDevice device(1920, 1080);
        ui().Draw(device);
        int fills = 0;
        for (const auto& c : device.Calls()) {
            if (c.type == NullRenderDevice::Call::Type::FillRect && c.color == Color::FromBytes(255, 214, 75))
                ++fills;
        }
        return fills;
    };
    EXPECT_EQ(frameFills(), 0);
    Step(kRight);
    // The frame is made of four filled rectangles.
    EXPECT_EQ(frameFills(), 4);
    // Pressed in a screen corner, outside the panel: the press itself hides the frame, whatever is
    // under the pointer.
    PointerFrame({5, 5}, true);
    EXPECT_EQ(frameFills(), 0);
}

TEST_F(UINavigation, AHeldDirectionStepsOnceThenRepeats) {
    Canvas& canvas = MakeCanvas();
    MakePanel(canvas, "P", {0, 0});
    InputSystem& input = runtime.System<InputSystem>();
    InputAction navigate("Navigate", InputActionType::PassThrough, "Vector2");
    navigate.AddBinding("<Gamepad>/dpad");
    navigate.Enable();
    // The UI now keeps using the address of this local action until the actions are replaced. The
    // other two slots stay empty because the test needs just a direction.
    ui().SetNavigationActions({&navigate, nullptr, nullptr});
    Frame();
    input.InjectGamepadButton(0, GamepadButton::DpadDown, true);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 60; ++frame) {  // one second held
        Frame();
        // Records changes of selection and not frames. Repeats after PB10 leave no trace, since
        // nothing lies below it.
        if (seen.empty() || seen.back() != Selected()) seen.push_back(Selected());
    }
    // The first step enters at the top left, the repeat after 0.4 s goes down a row.
    EXPECT_EQ(seen, (std::vector<std::string>{"PB00", "PB10"}));
    input.InjectGamepadButton(0, GamepadButton::DpadDown, false);
    // A frame without any direction ends the first hold, so the next press steps at once and
    // starts its own repeat delay.
    Frame();
    std::vector<float> stepTimes;
    input.InjectGamepadButton(0, GamepadButton::DpadRight, true);
    // 48 frames are 0.8 s, room for the immediate step to PB11 and the repeat to PB12 about 0.4 s
    // later. Being at the end of the row, PB12 absorbs any further repeat.
    for (int frame = 0; frame < 48; ++frame) {
        Frame();
        if (Selected() != seen.back()) {
            seen.push_back(Selected());
            stepTimes.push_back(frame / 60.0f);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"PB00", "PB10", "PB11", "PB12"}));
    // Stops here if a step is missing, because the next line indexes both times.
    ASSERT_EQ(stepTimes.size(), 2u);
    // Steps can fall only on whole frames, so the measured gap may be off by about one frame of
    // 1/60 s.
    EXPECT_NEAR(stepTimes[1] - stepTimes[0], UISystem::kNavigationRepeatDelay, 1.5f / 60.0f);
    // The action is destroyed at the end of this test while the UI lives on, so its pointer has to
    // be taken back first.
    ui().SetNavigationActions({});
}

}  // namespace
