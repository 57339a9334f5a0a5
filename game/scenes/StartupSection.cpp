#include "game/scenes/StartupSection.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/LoadingBar.h"
#include "game/core/SaveBasicInfo.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/startup/GameManager.h"
#include "game/startup/IntroPreStart.h"
#include "game/startup/NewGameConfirmTab.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kNight = Color::FromBytes(16, 24, 38);

// What a new character is given: the farm and gathering tools (their codes are fixed by the game).
const std::vector<PlayerStatsManager::StartingItem> kStartingItems = {
    {350, 1}, {354, 1}, {353, 1}, {355, 1}, {352, 1}, {351, 1}, {8027, 5},
};

template <typename T>
ObjectRef<T> Ref(T* component) {
    return ObjectRef<T>(component);
}

/// The new-game intro: a night-blue screen, the story text and the fox trotting below it.
void BuildIntro(SceneObject& overlay, IntroPreStart& intro) {
    SceneObject& panel = UiFactory::Fill(overlay, "IntroPanel");
    UiFactory::ColourImage(panel, kNight);
    SceneObject& textObject = UiFactory::Rect(panel, "IntroText", kCentre, {0, 60}, {900, 300});
    textObject.AddComponent<CanvasGroup>();
    Text& text = UiFactory::PlainText(textObject, 26, UiFactory::kCream);

    SceneObject& bunny = UiFactory::Rect(panel, "IntroBunny", kCentre, {0, -170}, {128, 128});
    bunny.AddComponent<CanvasGroup>();
    auto& image = bunny.AddComponent<UIImage>();
    image.raycastTarget = false;
    auto& animation = bunny.AddComponent<UISpriteAnimation>();
    animation.m_Image = &image;
    animation.m_Speed = 0.12f;
    for (int i = 0; i < 4; ++i) {
        animation.m_SpriteArray.push_back(UiFactory::Sprite(("fox/walk_side_" + std::to_string(i)).c_str()));
    }
    intro.introGO = &panel;
    intro.introText = &text;
    intro.bunnyLoadingAnimGO = &bunny;
    panel.SetActive(false);
}

/// The saving overlay: a dimmed screen with the loading bar's text and bar.
SceneObject& BuildSavingOverlay(SceneObject& overlay) {
    SceneObject& parent = UiFactory::Fill(overlay, "LoadingParent");
    UiFactory::ColourImage(parent, {0, 0, 0, 0.55f});
    SceneObject& panel = UiFactory::Rect(parent, "LoadingPanel", kCentre, {0, 0}, {520, 140});
    UiFactory::SkinImage(panel, "ui/dark_panel");
    auto& bar = panel.AddComponent<LoadingBar>();
    SceneObject& label = UiFactory::Rect(panel, "LoadingText", kCentre, {0, 28}, {480, 44});
    Text& text = UiFactory::PlainText(label, 24, UiFactory::kCream);
    SceneObject& frame = UiFactory::Rect(panel, "LoadingBarFrame", kCentre, {0, -26}, {440, 32});
    UiFactory::SkinImage(frame, "ui/bar_frame");
    UIImage& fill = UiFactory::FillBar(frame, "LoadingBarFill", "ui/bar_fill_xp", {424, 18});
    fill.fillAmount = 0.0f;
    bar.loadingText = &text;
    bar.loadingFill = &fill;
    parent.SetActive(false);
    return parent;
}

/// The thank-you panel of a new game, closed by its own button.
SceneObject& BuildThankYouTab(SceneObject& canvas) {
    SceneObject& tab = UiFactory::Rect(canvas, "ThankYouTab", kCentre, {0, 175}, {700, 200});
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "ThankYouTitle", "ThankYou.Title", {0.5f, 1}, {0, -20}, {640, 44}, 28,
                     UiFactory::kInk);
    UiFactory::Label(tab, "ThankYouText", "ThankYou.Text", kCentre, {0, 0}, {640, 70}, 20, UiFactory::kInk);
    ObjectRef<SceneObject> self(tab);
    UiFactory::Button(tab, "ThankYouClose", "Buttons.Close", {0.5f, 0}, {0, 14}, {180, 50}, [self] {
        if (SceneObject* t = self.Get()) t->SetActive(false);
    });
    tab.SetActive(false);
    return tab;
}

/// The new-character panel: the name field, the four class looks (the beast master chosen)
/// and the done button.
SceneObject& BuildNewCharacterPanel(SceneObject& canvas, PlayerStatsManager& stats) {
    SceneObject& panel = UiFactory::Rect(canvas, "NewGamePlayerData", kCentre, {0, -130}, {700, 340});
    UiFactory::SkinImage(panel, "ui/panel");
    UiFactory::Label(panel, "NewCharacterTitle", "NewCharacter.Title", {0.5f, 1}, {0, -16}, {640, 44}, 28,
                     UiFactory::kInk);

    SceneObject& field = UiFactory::Rect(panel, "NameField", {0.5f, 1}, {0, -70}, {420, 56});
    UiFactory::SkinImage(field, "ui/slot");
    auto& input = field.AddComponent<InputField>();
    input.characterLimit = 24;
    SceneObject& typed = UiFactory::Rect(field, "Text", kCentre, {0, 0}, {390, 44});
    Text& typedText = UiFactory::PlainText(typed, 24, UiFactory::kCream);
    LocalizedText& placeholder = UiFactory::Label(field, "Placeholder", "NewCharacter.NamePlaceholder",
                                                  kCentre, {0, 0}, {390, 44}, 22, {1, 1, 1, 0.55f});
    input.textComponent = &typedText;
    input.placeholder = placeholder.GetComponent<Text>();
    input.onValueChanged.AddListener([ref = Ref(&stats)](const std::string& name) {
        if (PlayerStatsManager* s = ref.Get()) s->GetPlayerNameInput(name);
    });
    stats.playerPlaceholderText = placeholder.GetComponent<Text>();

    UiFactory::Label(panel, "ClassTitle", "NewCharacter.ChooseClass", kCentre, {0, 30}, {640, 30}, 20,
                     UiFactory::kInk);
    const char* classes[] = {"beastmaster", "swashbuckler", "sorcerer", "bard"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& slot = UiFactory::Rect(panel, std::string("ClassSlot") + std::to_string(i), kCentre,
                                            {-165.0f + 110.0f * i, -28}, {84, 84});
        UiFactory::SkinImage(slot, i == 0 ? "ui/selected_slot" : "ui/slot");
        SceneObject& portrait = UiFactory::Rect(slot, "Portrait", kCentre, {0, 0}, {64, 64});
        auto& picture = portrait.AddComponent<UIImage>();
        picture.sprite = UiFactory::Sprite((std::string("player/") + classes[i] + "/portrait").c_str());
        picture.raycastTarget = false;
    }
    UiFactory::Button(panel, "DoneButton", "Buttons.Done", {0.5f, 0}, {0, 14}, {200, 54},
                      [ref = Ref(&stats)] {
                          if (PlayerStatsManager* s = ref.Get()) s->CompletePlayerNameEditing();
                      });
    panel.SetActive(false);
    return panel;
}

/// The save, quit and new-game buttons in the top-right corner, and the character's name.
void BuildMenuButtons(SceneObject& canvas, GameManager& game, NewGameConfirmTab* newGameQuestion,
                      PlayerStatsManager& stats) {
    ObjectRef<GameManager> gameRef(game);
    UiFactory::Button(canvas, "SaveButton", "Menu.Save", {1, 1}, {-16, -16}, {150, 48}, [gameRef] {
        if (GameManager* g = gameRef.Get()) g->SaveGame();
    });
    UiFactory::Button(canvas, "QuitButton", "Menu.Quit", {1, 1}, {-174, -16}, {150, 48}, [gameRef] {
        if (GameManager* g = gameRef.Get()) g->QuitGame();
    });
    if (newGameQuestion) {
        UiFactory::Button(canvas, "NewSaveButton", "Menu.NewGame", {1, 1}, {-332, -16}, {150, 48},
                          [ref = Ref(newGameQuestion)] {
                              if (NewGameConfirmTab* q = ref.Get()) q->Open();
                          });
    }
    SceneObject& nameObject = UiFactory::Rect(canvas, "PlayerNameText", {0, 1}, {16, -16}, {320, 44});
    UiFactory::SkinImage(nameObject, "ui/dark_panel");
    SceneObject& nameLabel = UiFactory::Fill(nameObject, "Name");
    Text& name = UiFactory::PlainText(nameLabel, 24, UiFactory::kCream);
    stats.playerNameText = &name;
}

}  // namespace

void BuildStartupSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    auto* game = FindManager<GameManager>(scene, GameManager::kHostName);
    auto* stats = FindManager<PlayerStatsManager>(scene, PlayerStatsManager::kHostName);
    auto* save = FindManager<SaveBasicInfo>(scene, SaveBasicInfo::kHostName);
    if (!game || !stats) return;

    auto& intro = game->sceneObject().AddComponent<IntroPreStart>();
    game->introPreStart = &intro;
    game->thankYouTab = &BuildThankYouTab(builder.canvas);
    stats->newGamePlayerDataGO = &BuildNewCharacterPanel(builder.canvas, *stats);
    stats->newSaveItemArr = kStartingItems;
    SceneObject* question = builder.canvas.FindChild(NewGameConfirmTab::kHostName);
    BuildMenuButtons(builder.canvas, *game, question ? question->GetComponent<NewGameConfirmTab>() : nullptr,
                     *stats);
    BuildIntro(builder.overlayCanvas, intro);
    SceneObject& saving = BuildSavingOverlay(builder.overlayCanvas);
    game->LoadingParentGO = &saving;
    game->startupNoticeKey = builder.context.startupNoticeKey;
    if (save) {
        save->loadingBarGO = &saving;
        if (SceneObject* splash = builder.overlayCanvas.FindChild("SplashImage")) {
            save->splashImage = splash->GetComponent<UIImage>();
        }
    }
}

}  // namespace game
