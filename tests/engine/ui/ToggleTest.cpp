/*
 * Clicks toggles through simulated pointer frames and checks their state, their check mark and
 * their notifications. The builder gives a box a child image as its graphic and a listener that
 * appends the name with + or - to one shared list, so a single comparison covers both what was
 * reported and in which order. Positions are offsets from the canvas centre, so {0, 0} is clicked
 * at pixel {960, 540}.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using uitest::UIScene;

namespace {

class UIToggle : public UIScene {
protected:
    Toggle& MakeToggle(SceneObject& parent, const std::string& name, Vec2 position) {
        UIImage& box = MakeImage(parent, name, position, {50, 50});
        Toggle& toggle = box.sceneObject().AddComponent<Toggle>();
        toggle.graphic = &MakeImage(box.sceneObject(), "Check", {0, 0}, {30, 30});
        toggle.onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
        return toggle;
    }
    std::vector<std::string> changes;
};

TEST_F(UIToggle, ClickFlipsItAndShowsTheCheckMark) {
    Toggle& music = MakeToggle(MakeCanvas().sceneObject(), "Music", {0, 0});
    Graphic& check = *music.graphic;
    Frame();
    EXPECT_EQ(check.CrossFadeAlpha(), 0.0f);
    Click({960, 540});
    EXPECT_TRUE(music.IsOn());
    EXPECT_EQ(check.CrossFadeAlpha(), 1.0f);
    Click({960, 540});
    EXPECT_FALSE(music.IsOn());
    // A silent set turns the toggle on again but must leave the list at the two entries from the
    // clicks.
    music.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"Music+", "Music-"}));
}

TEST_F(UIToggle, GroupKeepsExactlyOneOn) {
    SceneObject& root = MakeCanvas().sceneObject();
    ToggleGroup& group = root.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle(root, "A", {-100, 0});
    Toggle& b = MakeToggle(root, "B", {100, 0});
    a.SetIsOn(true);
    a.SetGroup(&group);
    b.SetGroup(&group);
    Frame();
    changes.clear();
    // B's centre is 960 + 100 = 1060. One click changes both toggles, and A reports off before B
    // reports on.
    Click({1060, 540});
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
    Click({1060, 540});  // the only one on cannot be switched off
    EXPECT_TRUE(b.IsOn());
    group.allowSwitchOff = true;
    Click({1060, 540});
    EXPECT_FALSE(b.IsOn());
    EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
