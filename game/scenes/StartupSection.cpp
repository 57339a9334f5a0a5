/*
 * Builds the start-up interface and hands its pieces to managers that are already in the scene.
 * BuildStartupSection looks the managers up, then calls the helpers above it; each helper creates
 * its objects and returns the root or writes pointers into a manager's fields. The intro, the
 * saving overlay and the two first-start panels are built hidden, to be shown later at run time.
 * Button listeners capture no raw pointers: they reach a manager through its instance, or an
 * object through an ObjectRef, and test the result when pressed. The managers, the splash image
 * and the new-game question must therefore exist before this section runs.
 */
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
#include "game/core/Enums.h"
#include "game/core/LoadingBar.h"
#include "game/core/SaveBasicInfo.h"
#include "game/progression/ClassSlot.h"
#include "game/progression/PickPlayerTextureManager.h"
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

using namespace anchors;
// The first-start panels, in canvas units from the top: under the HUD's top row, the thank-you
// panel, and the new-character panel below it, so that both fit a wide phone's short canvas.
constexpr float kThankYouTop = 72;
constexpr float kThankYouHeight = 170;
// 72 + 170 + 12 = 254, so a change to the thank-you panel's top or height moves this one too. With
// its height of 320 the new-character panel ends 574 units below the top.
constexpr float kNewCharacterTop = kThankYouTop + kThankYouHeight + 12;
constexpr Color kNight = Color::FromBytes(16, 24, 38);

// What a new character is given: the farm and gathering tools (their codes are fixed by the game),
// and a few carrot and potato seeds so that the first crops can be planted at once.
const std::vector<PlayerStatsManager::StartingItem> kStartingItems = {
    {350, 1}, {354, 1}, {353, 1}, {355, 1}, {352, 1}, {351, 1}, {8027, 5}, {5000, 3}, {5001, 3},
};

// Wraps a component for capture by a listener. The listener asks Get() at the moment of the press
// and does nothing on null, so it may outlive the component.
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
    // The animation draws into the image on its own object, so both components must be on this
    // object before they are linked.
    animation.m_Image = &image;
    animation.m_Speed = 0.12f;
    // Loads fox/walk_side_0 to fox/walk_side_3 in walking order; the frame count is fixed here, so
    // another frame needs a new limit as well as a new sprite.
    for (int i = 0; i < 4; ++i) {
        animation.m_SpriteArray.push_back(UiFactory::Sprite(("fox/walk_side_" + std::to_string(i)).c_str()));
    }
    intro.introGO = &panel;
    intro.introText = &text;
    intro.bunnyLoadingAnimGO = &bunny;
    // Hidden last, once the pointers are handed over. GameManager asks for the intro just for a
    // new game, so with an existing save this panel stays unseen.
    panel.SetActive(false);
}

/// The saving overlay: a dimmed screen with the loading bar's text and bar.
SceneObject& BuildSavingOverlay(SceneObject& overlay) {
    // The full-screen parent is what gets shown and hidden; the panel with the LoadingBar is its
    // child and follows it. Callers keep the parent, not the bar.
    SceneObject& parent = UiFactory::Fill(overlay, "LoadingParent");
    UiFactory::ColourImage(parent, {0, 0, 0, 0.55f});
    SceneObject& panel = UiFactory::Rect(parent, "LoadingPanel", kCentre, {0, 0}, {520, 140});
    UiFactory::SkinImage(panel, "ui/dark_panel");
    auto& bar = panel.AddComponent<LoadingBar>();
    SceneObject& label = UiFactory::Rect(panel, "LoadingText", kCentre, {0, 28}, {480, 44});
    Text& text = UiFactory::PlainText(label, 24, UiFactory::kCream);
    SceneObject& frame = UiFactory::Rect(panel, "LoadingBarFrame", kCentre, {0, -26}, {440, 32});
    UiFactory::SkinImage(frame, "ui/bar_frame");
    // The fill is 424 by 18 inside a 440 by 32 frame, which leaves a border of 8 units at the
    // sides and 7 above and below.
    UIImage& fill = UiFactory::FillBar(frame, "LoadingBarFill", "ui/bar_fill_xp", {424, 18});
    // Starts empty, so the first showing does not flash a full bar before progress is set.
    fill.fillAmount = 0.0f;
    bar.loadingText = &text;
    bar.loadingFill = &fill;
    parent.SetActive(false);
    return parent;
}

/// The thank-you panel of a new game, closed by its own button. It sits under the top HUD row,
/// and the new-character panel right under it, so that both show whole at once.
SceneObject& BuildThankYouTab(SceneObject& canvas) {
    SceneObject& tab =
        UiFactory::Rect(canvas, "ThankYouTab", kTop, {0, -kThankYouTop}, {600, kThankYouHeight});
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "ThankYouTitle", "ThankYou.Title", kTop, {0, -10}, {560, 40}, 28, UiFactory::kInk);
    UiFactory::Label(tab, "ThankYouText", "ThankYou.Text", kTop, {0, -44}, {560, 62}, 18, UiFactory::kInk);
    // The close listener is stored inside a child of this tab, so it takes a reference that can be
    // tested rather than the tab's address.
    ObjectRef<SceneObject> self(tab);
    UiFactory::Button(tab, "ThankYouClose", "Buttons.Close", {0.5f, 0}, {0, 12}, {180, 48}, [self] {
        if (SceneObject* t = self.Get()) t->SetActive(false);
    });
    tab.SetActive(false);
    return tab;
}

/// One class entry: a button whose normal state shows the class's portrait and whose selected
/// state shows the class walking in place on a gold frame.
void BuildClassSlot(SceneObject& panel, PickPlayerTextureManager& classes, ClassType type, Vec2 position) {
    // The number ties the pieces together: it picks the sprite folder, makes the object's name
    // unique within the panel and is what the ClassSlot later selects by.
    const int classNum = ToInt(type);
    const std::string folder =
        std::string("player/") + PickPlayerTextureManager::ClassSpriteFolder(classNum) + "/";
    SceneObject& entry =
        UiFactory::Rect(panel, std::string("ClassSlot") + std::to_string(classNum), kTop, position, {80, 80});
    // Fully transparent, yet it is the entry's pointer target. The images above it turn
    // raycastTarget off so that a press anywhere on the 80 by 80 entry reaches this one, in the
    // normal and the selected state alike.
    UIImage& hitArea = UiFactory::ColourImage(entry, {1, 1, 1, 0});

    SceneObject& normal = UiFactory::Fill(entry, "NormalBg");
    UiFactory::SkinImage(normal, "ui/slot").raycastTarget = false;
    SceneObject& portrait = UiFactory::Rect(normal, "Portrait", kCentre, {0, 0}, {64, 64});
    auto& picture = portrait.AddComponent<UIImage>();
    picture.sprite = UiFactory::Sprite((folder + "portrait").c_str());
    picture.raycastTarget = false;

    SceneObject& selected = UiFactory::Fill(entry, "SelectedBg");
    UiFactory::SkinImage(selected, "ui/selected_slot").raycastTarget = false;
    // At 88 units the figure is larger than the 80-unit entry and is raised by 6, so it
    // deliberately overlaps the frame's edge.
    SceneObject& figure = UiFactory::Rect(selected, "Figure", kCentre, {0, 6}, {88, 88});
    auto& figureImage = figure.AddComponent<UIImage>();
    figureImage.raycastTarget = false;
    auto& walk = figure.AddComponent<UISpriteAnimation>();
    walk.m_Image = &figureImage;
    walk.m_Speed = 0.15f;
    for (int i = 0; i < 4; ++i) {
        walk.m_SpriteArray.push_back(UiFactory::Sprite((folder + "walk_down_" + std::to_string(i)).c_str()));
    }
    // The first walking frame doubles as the still picture and, below, as the slot's default
    // sprite. It must be read after the loop, because front() needs a filled array.
    figureImage.sprite = walk.m_SpriteArray.front();
    // Every entry starts in its normal state; normalBg stays active and the slot gets both objects
    // so that it can swap them.
    selected.SetActive(false);

    auto& slot = entry.AddComponent<ClassSlot>();
    slot.classNum = classNum;
    slot.classImage = &figureImage;
    slot.defaultSprite = figureImage.sprite;
    slot.selectedBg = &selected;
    slot.normalBg = &normal;
    slot.spriteAnimation = &walk;

    auto& button = entry.AddComponent<Button>();
    button.targetGraphic = &hitArea;
    button.onClick.AddListener([ref = Ref(&slot)] {
        if (ClassSlot* s = ref.Get()) s->SelectClass();
    });
    // The list is filled in the order of the calls, so it matches the left-to-right order on the
    // panel and not the numeric order of the class types.
    classes.allClassesGO.push_back(&slot);
    if (type == ClassType::BeastMaster) classes.beastMasterGO = &entry;
}

/// The new-character panel: the name field, the four classes with the chosen one's name, and
/// the done button.
SceneObject& BuildNewCharacterPanel(SceneObject& canvas, PlayerStatsManager& stats,
                                    PickPlayerTextureManager* classes) {
    // The rows are stacked by hand, measured from the top: title 12 to 56, name field 60 to 112,
    // class heading 116 to 144, entries 146 to 226, class name 228 to 256. The last 64 units hold
    // the done button, so a taller row means moving all those below it.
    SceneObject& panel =
        UiFactory::Rect(canvas, "NewGamePlayerData", kTop, {0, -kNewCharacterTop}, {640, 320});
    UiFactory::SkinImage(panel, "ui/panel");
    UiFactory::Label(panel, "NewCharacterTitle", "NewCharacter.Title", kTop, {0, -12}, {600, 44}, 28,
                     UiFactory::kInk);

    SceneObject& field = UiFactory::Rect(panel, "NameField", kTop, {0, -60}, {420, 52});
    UiFactory::SkinImage(field, "ui/slot");
    auto& input = field.AddComponent<InputField>();
    input.characterLimit = 24;
    SceneObject& typed = UiFactory::Rect(field, "Text", kCentre, {0, 0}, {390, 42});
    Text& typedText = UiFactory::PlainText(typed, 24, UiFactory::kCream);
    LocalizedText& placeholder = UiFactory::Label(field, "Placeholder", "NewCharacter.NamePlaceholder",
                                                  kCentre, {0, 0}, {390, 42}, 22, {1, 1, 1, 0.55f});
    // The field needs both texts: one shows what is typed, the other is the hint for an empty
    // field. They share the same rectangle.
    input.textComponent = &typedText;
    input.placeholder = placeholder.GetComponent<Text>();
    // Passes on each change of the text as it happens; the done button sends no name itself and
    // relies on what the stats manager has received here.
    input.onValueChanged.AddListener([](const std::string& name) {
        if (PlayerStatsManager* s = PlayerStatsManager::instance.Get()) s->GetPlayerNameInput(name);
    });
    // The stats manager gets the same placeholder text as the input field, so a change by either
    // shows in the same place.
    stats.playerPlaceholderText = placeholder.GetComponent<Text>();

    UiFactory::Label(panel, "ClassTitle", "NewCharacter.ChooseClass", kTop, {0, -116}, {600, 28}, 20,
                     UiFactory::kInk);
    // Without the class manager the panel still works as a name form: the entries and the class
    // name are left out, the heading and the done button stay.
    if (classes) {
        constexpr ClassType kOrder[] = {ClassType::BeastMaster, ClassType::Swashbuckler, ClassType::Sorcerer,
                                        ClassType::Bard};
        // The entries' centres fall at -165, -55, 55 and 165, symmetric about the panel's middle;
        // at 80 units wide they stand 30 apart.
        for (int i = 0; i < 4; ++i) BuildClassSlot(panel, *classes, kOrder[i], {-165.0f + 110.0f * i, -146});
        SceneObject& name = UiFactory::Rect(panel, "ClassName", kTop, {0, -228}, {600, 28});
        classes->classNameText = &UiFactory::PlainText(name, 22, UiFactory::kInk);
    }
    UiFactory::Button(panel, "DoneButton", "Buttons.Done", {0.5f, 0}, {0, 10}, {200, 50}, [] {
        if (PlayerStatsManager* s = PlayerStatsManager::instance.Get()) s->CompletePlayerNameEditing();
    });
    panel.SetActive(false);
    return panel;
}

/// The save, quit and new-game buttons in the top-right corner, and the character's name.
void BuildMenuButtons(SceneObject& canvas, NewGameConfirmTab* newGameQuestion, PlayerStatsManager& stats) {
    // The three buttons are placed from the right edge at -16, -174 and -332: each step of 158 is
    // a width of 150 and a gap of 8.
    UiFactory::Button(canvas, "SaveButton", "Menu.Save", {1, 1}, {-16, -16}, {150, 48}, [] {
        if (GameManager* g = GameManager::instance.Get()) g->SaveGame();
    });
    UiFactory::Button(canvas, "QuitButton", "Menu.Quit", {1, 1}, {-174, -16}, {150, 48}, [] {
        if (GameManager* g = GameManager::instance.Get()) g->QuitGame();
    });
    // With no question to confirm the choice there is no new-game button, so a save cannot be
    // dropped from here unasked.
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
    // The game and stats managers are needed by nearly every step below, so without either nothing
    // at all is built. The save manager, the class manager and the question are optional and are
    // tested where they are used.
    if (!game || !stats) return;

    // Placed on the GameManager's own object, which is also where its Start looks if the reference
    // is unset.
    auto& intro = game->sceneObject().AddComponent<IntroPreStart>();
    game->introPreStart = &intro;
    // The thank-you notice and the new-character panel show together and are navigated as one.
    SceneObject& startPanels = UiFactory::Fill(builder.canvas, "StartPanels");
    SceneObject& thankYou = BuildThankYouTab(startPanels);
    auto* classes = FindManager<PickPlayerTextureManager>(scene, PickPlayerTextureManager::kHostName);
    SceneObject& newCharacter = BuildNewCharacterPanel(startPanels, *stats, classes);
    game->thankYouTab = &thankYou;
    stats->newGamePlayerDataGO = &newCharacter;
    // Cancelling hides the thank-you tab alone; the new-character panel stays, since it is
    // finished with its done button.
    UiFactory::Navigable(startPanels, newCharacter.FindChild("NameField"),
                         [ref = ObjectRef<SceneObject>(thankYou)] {
                             if (SceneObject* tab = ref.Get()) tab->SetActive(false);
                         });
    stats->newSaveItemArr = kStartingItems;
    // Found by name under the canvas, so the question must have been added earlier; otherwise null
    // is passed on and its button is skipped.
    SceneObject* question = builder.canvas.FindChild(NewGameConfirmTab::kHostName);
    BuildMenuButtons(builder.canvas, question ? question->GetComponent<NewGameConfirmTab>() : nullptr,
                     *stats);
    BuildIntro(builder.overlayCanvas, intro);
    SceneObject& saving = BuildSavingOverlay(builder.overlayCanvas);
    // The game manager and the save manager share this one overlay, so either can show or hide it
    // for both.
    game->LoadingParentGO = &saving;
    // An empty key means there is no notice, and the start sequence then ends without an alert.
    game->startupNoticeKey = builder.context.startupNoticeKey;
    if (save) {
        save->loadingBarGO = &saving;
        if (SceneObject* splash = builder.overlayCanvas.FindChild("SplashImage")) {
            save->splashImage = splash->GetComponent<UIImage>();
        }
    }
}

}  // namespace game
