// The first start's layout: the thank-you and new-character panels both show whole, apart
// from each other and from the HUD, and the touch layout's joystick sits in the bottom-left
// corner clear of them all, on a 16:9 screen and on a wider phone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "harness/GameHarness.h"

using namespace engine;
using namespace game;

namespace {

/// Seconds from a first start until the new-character panel shows (the intro lasts 12 s).
constexpr float kNewCharacterPanelSeconds = 12.2f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Sets the window size for one game and puts the old one back.
struct WindowSize {
    int savedWidth = Screen::width;
    int savedHeight = Screen::height;
    WindowSize(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }
    ~WindowSize() {
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }
};

struct Layout {
    const char* platform;
    int width, height;
};

std::string Describe(const Layout& layout) {
    return std::string(layout.platform) + " " + std::to_string(layout.width) + "x" +
           std::to_string(layout.height);
}

/// A first start in this layout, played until the new-character panel shows.
struct FirstStart {
    WindowSize window;
    std::unique_ptr<GameHarness> h;
    explicit FirstStart(const Layout& layout) : window(layout.width, layout.height) {
        GameHarness::Options options;
        options.platform = layout.platform;
        h = std::make_unique<GameHarness>(options);
        h->Step(kNewCharacterPanelSeconds);
    }
};

/// Adds `object`, or, for a bare container that draws nothing itself, its drawn children, when
/// shown and overlapping `area`; `piece` itself is skipped.
void AddCovering(const SceneObject& object, const SceneObject& piece, const Rect& area,
                 std::vector<std::string>& covering) {
    if (&object == &piece || !object.ActiveInHierarchy() || !object.rectTransform()) return;
    if (!object.GetComponent<Graphic>()) {
        for (const auto& child : object.Children()) AddCovering(*child, piece, area, covering);
        return;
    }
    if (Overlap(area, RectTransformUtility::ScreenRect(*object.rectTransform())))
        covering.push_back(object.Name());
}

/// The names of the shown pieces of the named piece's canvas that cover part of it.
std::vector<std::string> PiecesOver(GameHarness& h, const std::string& name) {
    SceneObject* piece = h.Find(name);
    EXPECT_TRUE(piece && piece->ActiveInHierarchy()) << name << " is not shown";
    if (!piece || !piece->Parent()) return {"(no " + name + ")"};
    SceneObject* canvas = piece->Parent();
    while (!canvas->GetComponent<Canvas>() && canvas->Parent()) canvas = canvas->Parent();
    const Rect area = RectTransformUtility::ScreenRect(*piece->rectTransform());
    std::vector<std::string> covering;
    for (const auto& child : canvas->Children()) AddCovering(*child, *piece, area, covering);
    return covering;
}

const Layout kLayouts[] = {{"PC", 1280, 720}, {"Android", 1280, 720}, {"Android", 1600, 720}};

}  // namespace

TEST(FirstStartLayout, TheThankYouAndNewCharacterPanelsShowApartAndClearOfTheHud) {
    for (const Layout& layout : kLayouts) {
        FirstStart start(layout);
        for (const char* panel : {"ThankYouTab", "NewGamePlayerData"}) {
            EXPECT_EQ(PiecesOver(*start.h, panel), std::vector<std::string>{})
                << panel << ", " << Describe(layout);
            const Rect area = RectTransformUtility::ScreenRect(*start.h->Find(panel)->rectTransform());
            EXPECT_TRUE(area.y >= 0 && area.y + area.height <= layout.height)
                << panel << " fits, " << Describe(layout);
        }
    }
}

TEST(FirstStartLayout, TheJoystickSitsBottomLeftClearOfEveryPanelAndHudElement) {
    for (const Layout& layout : kLayouts) {
        if (std::string(layout.platform) == "PC") continue;  // no touch controls
        FirstStart start(layout);
        EXPECT_EQ(PiecesOver(*start.h, "Joystick"), std::vector<std::string>{}) << Describe(layout);
        const Rect stick = RectTransformUtility::ScreenRect(*start.h->Find("Joystick")->rectTransform());
        EXPECT_LT(stick.x + stick.width, layout.width / 2.0f) << "in the left half, " << Describe(layout);
        EXPECT_GT(stick.y, layout.height / 2.0f) << "in the bottom half (window pixels grow downwards)";
    }
}
