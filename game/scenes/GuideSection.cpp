/*
 * Builds the assistant guide, the tutorial panel and the question whether to keep tutorials on,
 * and connects them to their managers. Each one is a full-screen dimmed tab with a panel on it;
 * its parts are stored in the manager's fields and the tab is left inactive for the manager to
 * show. Button callbacks look up the manager through its static instance at each press instead of
 * capturing it. The guide is built in any case, the tutorial parts only when the scene has a
 * TutorialDialogueManager, and the links to the GameManager only when one is found.
 */
#include "game/scenes/GuideSection.h"

#include "engine/app/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/guide/AssistantGuide.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/scenes/HudSlots.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/startup/GameManager.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
constexpr Color kGold = Color::FromBytes(255, 214, 92);

// For text without a locale key, whose content is set later through the pointer the manager keeps;
// fixed wording goes through UiFactory::Label with a key instead.
Text& AddText(SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
              Color colour) {
    return UiFactory::PlainText(UiFactory::Rect(parent, name, anchor, position, size), fontSize, colour);
}

/// A dimmed screen that catches the clicks meant for what lies below, with a panel on it.
SceneObject& DimmedPanel(SceneObject& canvas, const char* name, const char* panelName, Vec2 size) {
    SceneObject& tab = UiFactory::Fill(canvas, name);
    UiFactory::ColourImage(tab, {0.0f, 0.0f, 0.0f, 0.45f});
    SceneObject& panel = UiFactory::Rect(tab, panelName, kCentre, {0, 0}, size);
    UiFactory::SkinImage(panel, "ui/panel");
    // Returns the whole tab, because that is what gets shown and hidden. Callers find the panel
    // again by panelName and dereference the result at once, so the name must be the same in both
    // places.
    return tab;
}

// ---- The tutorial panel ---------------------------------------------------------------------

/// Header (title and the "completed" banner), the icon in its frame, the body, and the close
/// and done buttons.
void BuildTutorialPanel(SceneObject& canvas, TutorialDialogueManager& tutorials) {
    SceneObject& tab = DimmedPanel(canvas, "TutorialTab", "TutorialPanel", {720, 340});
    SceneObject& panel = *tab.FindChild("TutorialPanel");
    SceneObject& header = UiFactory::Rect(panel, "TutorialHeader", kTop, {0, -16}, {660, 56});
    tutorials.tutorialNameText =
        &AddText(header, "TutorialName", kCentre, {0, 0}, {520, 50}, 30, UiFactory::kInk);
    // The banner is centred in the header just like the title, so the two overlap whenever both
    // are visible.
    SceneObject& banner = UiFactory::Rect(header, "TutorialCompleted", kCentre, {0, 0}, {300, 44});
    banner.AddComponent<CanvasGroup>();
    UiFactory::Label(banner, "TutorialCompletedText", "Tutorials.Completed", kCentre, {0, 0}, {300, 44}, 28,
                     kGold);
    tutorials.tutorialCompleted = &banner;

    SceneObject& frame = UiFactory::Rect(panel, "TutorialIconFrame", {0, 0.5f}, {30, 6}, {112, 112});
    UiFactory::SkinImage(frame, "ui/slot").raycastTarget = false;
    auto& icon = UiFactory::Rect(frame, "TutorialIcon", kCentre, {0, 0}, {88, 88}).AddComponent<UIImage>();
    // Lets icons of any proportions fit the 88 by 88 square without being stretched.
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    tutorials.tutorialIconImage = &icon;

    Text& body = AddText(panel, "TutorialText", {1, 0.5f}, {-30, 6}, {520, 180}, 20, UiFactory::kInk);
    body.alignment = TextAnchor::MiddleLeft;
    tutorials.tutorialText = &body;

    // The close and done buttons share one position and size, so showing both would stack them.
    // The manager gets a pointer to each object and can switch between them.
    tutorials.closeButton =
        &UiFactory::Button(panel, "TutorialCloseButton", "Tutorials.Close", {0.5f, 0}, {0, 18}, {220, 56},
                           [] {
                               if (auto* t = TutorialDialogueManager::instance.Get()) t->CloseTabButton();
                           })
             .sceneObject();
    tutorials.doneButton =
        &UiFactory::Button(panel, "TutorialDoneButton", "Tutorials.Completed", {0.5f, 0}, {0, 18}, {220, 56},
                           [] {
                               if (auto* t = TutorialDialogueManager::instance.Get()) t->TutorialCompleted();
                           })
             .sceneObject();
    // The manager gets the dimmed tab rather than the inner panel, so that the dimming and the
    // click catching come and go with it.
    tutorials.tutorialPanelGO = &tab;
    // No step navigation here: the tutorial opens by itself during play, and the keys that walk
    // must keep walking. The gamepad's cursor reaches its button.
    tab.SetActive(false);
}

/// Whether to keep tutorials on: two answers that set the guide option.
SceneObject& BuildTutorialsQuestion(SceneObject& canvas, TutorialDialogueManager& tutorials) {
    SceneObject& tab = DimmedPanel(canvas, "TutorialsQuestionTab", "TutorialsQuestionPanel", {600, 260});
    SceneObject& panel = *tab.FindChild("TutorialsQuestionPanel");
    UiFactory::Label(panel, "TutorialsQuestion", "Tutorials.KeepQuestion", kCentre, {0, 40}, {540, 110}, 24,
                     UiFactory::kInk);
    Button& keep = UiFactory::Button(panel, "KeepTutorialsButton", "Tutorials.Keep", kCentre, {-130, -74},
                                     {220, 56}, [] {
                                         if (auto* t = TutorialDialogueManager::instance.Get())
                                             t->AnswerTutorialsQuestion(true);
                                     });
    // Names the keep button for step navigation but passes no callback, unlike the guide's tab,
    // whose callback closes it: the question is left to its two answers.
    UiFactory::Navigable(tab, &keep.sceneObject(), nullptr);
    UiFactory::Button(panel, "TurnOffTutorialsButton", "Tutorials.TurnOff", kCentre, {130, -74}, {220, 56},
                      [] {
                          if (auto* t = TutorialDialogueManager::instance.Get())
                              t->AnswerTutorialsQuestion(false);
                      });
    tutorials.tutorialsQuestionTabGO = &tab;
    tab.SetActive(false);
    // Returned as well as stored, since the caller also gives this tab to the game manager.
    return tab;
}

// Turns each tutorial's icon name into a sprite pointer borrowed from the atlas. An unknown name
// gets the atlas's Missing sprite, so tutorialIcon is not null for any entry afterwards. It covers
// only the tutorials already in the list, so the list must be filled before this runs.
void ResolveTutorialIcons(TutorialDialogueManager& tutorials) {
    // Asks for the current runtime without testing for one, so this section can be built with
    // tutorials only while a runtime exists.
    SpriteAtlas& atlas = Runtime::Current().System<RenderSystem>().Atlas();
    for (TutorialSO& tutorial : tutorials.tutorialsListArr) {
        const Sprite* icon = atlas.Find(tutorial.tutorialIconName);
        tutorial.tutorialIcon = icon ? icon : &atlas.Missing();
    }
}

// ---- The assistant guide ----------------------------------------------------------------------

void BuildAssistantGuide(PlayerBaseBuilder& builder, GameManager* game) {
    auto& guide = builder.scene.CreateObject(AssistantGuide::kHostName).AddComponent<AssistantGuide>();
    SceneObject& tab = DimmedPanel(builder.canvas, "AssistantGuideTab", "AssistantGuidePanel", {760, 400});
    SceneObject& panel = *tab.FindChild("AssistantGuidePanel");
    UiFactory::Label(panel, "AssistantGuideTitle", "Guide.Title", kTop, {0, -18}, {600, 44}, 30,
                     UiFactory::kInk);
    const char* pages[][2] = {{"GuideTabOne", "Guide.PageOne"}, {"GuideTabTwo", "Guide.PageTwo"}};
    for (const auto& [name, key] : pages) {
        // Both pages fill the same place and are left active here; the guide receives a pointer to
        // each. The page named "GuideTabOne" goes to guideTabOne and any other name to
        // guideTabTwo, so a third row in the table would overwrite the second page's pointer.
        SceneObject& page = UiFactory::Rect(panel, name, kCentre, {0, 0}, {680, 220});
        UiFactory::Label(page, std::string(name) + "Text", key, kCentre, {0, 0}, {680, 220}, 22,
                         UiFactory::kInk);
        (std::string(name) == "GuideTabOne" ? guide.guideTabOne : guide.guideTabTwo) = &page;
    }
    UiFactory::Button(panel, "AssistantGuideClose", "Guide.Close", {0.5f, 0}, {0, 18}, {200, 56}, [] {
        if (auto* g = AssistantGuide::Instance.Get()) g->CloseAssitantTab();
    });
    // Gives step navigation the same closing action as the close button, so both ways out go
    // through CloseAssitantTab.
    UiFactory::Navigable(tab, nullptr, [] {
        if (auto* g = AssistantGuide::Instance.Get()) g->CloseAssitantTab();
    });
    guide.assitantGuideGO = &tab;
    tab.SetActive(false);

    // The guide button shows while the guide option is on (the game manager shows and hides it).
    // Below the save button, clear of the skill bar and the touch controls.
    Button& button = UiFactory::Button(builder.canvas, "GuideButton", "Guide.Button", {1, 1},
                                       HudSlotPosition(HudSlot::Guide), kHudButtonSize, [] {
                                           if (auto* g = AssistantGuide::Instance.Get()) g->OpenAssitantTab();
                                       });
    // Without a game manager the button is still built and opens the guide; it is just not handed
    // over for showing and hiding.
    if (game) game->guideButtonGO = &button.sceneObject();
}

}  // namespace

void BuildGuideSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    // May be null; both places that use it test for that.
    GameManager* game = FindManager<GameManager>(scene, GameManager::kHostName);
    BuildAssistantGuide(builder, game);
    if (auto* tutorials = FindManager<TutorialDialogueManager>(scene, TutorialDialogueManager::kHostName)) {
        ResolveTutorialIcons(*tutorials);
        // Over every panel: the tab that asked for a tutorial may be raised above its siblings.
        BuildTutorialPanel(builder.overlayCanvas, *tutorials);
        SceneObject& question = BuildTutorialsQuestion(builder.overlayCanvas, *tutorials);
        if (game) game->toggleTutorialsQuestionTabGO = &question;
    }
}

}  // namespace game
