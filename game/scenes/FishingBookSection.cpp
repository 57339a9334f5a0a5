/*
 * Loads the fish pages, looks up their pictures and builds a paged panel whose slots are made once
 * and reused for each page. FishingBookManager holds the pages, the slots and the texts, and the
 * buttons reach it through its instance when pressed. The slot count must be set before the panel
 * is built, and the panel must exist before it is registered with the UIManager and made
 * navigable.
 */
#include "game/scenes/FishingBookSection.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/fishing/FishListSO.h"
#include "game/fishing/FishUI.h"
#include "game/fishing/FishingBookManager.h"
#include "game/fishing/FishingManager.h"
#include "game/scenes/HudSlots.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
constexpr Vec2 kTabSize{1040, 600};
// Columns and rows fix both the grid's shape and the number of fish on a page. At 5 by 2 the grid
// is 5 * 180 + 4 * 16 = 964 wide and 396 tall, which leaves room for the row of buttons below it.
constexpr int kColumns = 5;
constexpr int kRows = 2;
constexpr Vec2 kSlotSize{180, 190};
constexpr float kSlotGap = 16.0f;

// Turns the sprite names read from data into sprites. It changes the record it is given, so each
// separate copy of a fish has to be passed through it.
void ResolveSprites(FishSO& fish) {
    fish.fishFoundSprite = UiFactory::Sprite(fish.fishFoundSpriteName.c_str());
    fish.fishNotFoundSprite = UiFactory::Sprite(fish.fishNotFoundSpriteName.c_str());
}

/// One slot: a frame (its own image), the fish's name (first child) and picture (second child).
FishUI& BuildSlot(SceneObject& grid, int slotNum) {
    // Slots run left to right, then down. Slot 7 is column 2, row 1, and lands at x 2 * 196 = 392,
    // y -206.
    const int column = slotNum % kColumns;
    const int row = slotNum / kColumns;
    SceneObject& object =
        UiFactory::Rect(grid, "FishSlot" + std::to_string(slotNum), kTopLeft,
                        {column * (kSlotSize.x + kSlotGap), -row * (kSlotSize.y + kSlotGap)}, kSlotSize);
    auto& fishUI = object.AddComponent<FishUI>();
    fishUI.fishSlotNum = slotNum;
    UIImage& frame = UiFactory::SkinImage(object, "ui/slot");
    frame.raycastTarget = false;
    fishUI.slotImage = &frame;
    fishUI.fishNameText = &UiFactory::PlainText(object, "FishName", {0.5f, 0}, {0, 8}, {kSlotSize.x - 12, 44},
                                                17, UiFactory::kCream);
    fishUI.fishImage = &UiFactory::Icon(object, "FishImage", nullptr, kTop, {0, -14}, {112, 112});
    return fishUI;
}

// Builds the hidden panel and stores its texts, slots and page buttons in the book.
// numOfFishInPage must be set by then, as it decides how many slots are made.
SceneObject& BuildBook(SceneObject& canvas, FishingBookManager& book) {
    SceneObject& tab = UiFactory::Rect(canvas, "FishingBookTab", kCentre, {0, 10}, kTabSize);
    UiFactory::SkinImage(tab, "ui/panel");
    book.pageNameText =
        &UiFactory::PlainText(tab, "FishPageTitle", kTop, {0, -18}, {600, 44}, 30, UiFactory::kInk);
    book.fishFoundText = &UiFactory::PlainText(tab, "FishFoundText", kTopLeft, {24, -18}, {260, 44}, 20,
                                               UiFactory::kInk, TextAnchor::MiddleLeft);
    UiFactory::Button(tab, "FishingBookClose", "Buttons.Close", {1, 1}, {-20, -18}, {150, 48}, [] {
        if (FishingBookManager* b = FishingBookManager::instance.Get()) b->CloseTab();
    });
    const Vec2 gridSize{kColumns * kSlotSize.x + (kColumns - 1) * kSlotGap,
                        kRows * kSlotSize.y + (kRows - 1) * kSlotGap};
    SceneObject& grid = UiFactory::Rect(tab, "FishSlots", kTop, {0, -80}, gridSize);
    // Slots are appended in number order, so with an array that starts empty a slot's index equals
    // its fishSlotNum.
    for (int i = 0; i < book.numOfFishInPage; ++i) book.fishUIArr.push_back(&BuildSlot(grid, i));
    book.backButton =
        &UiFactory::Button(tab, "FishBookBack", "Fishing.Book.Back", {0, 0}, {24, 48}, {150, 48}, [] {
            if (FishingBookManager* b = FishingBookManager::instance.Get()) b->PreviousPage();
        });
    book.nextButton =
        &UiFactory::Button(tab, "FishBookNext", "Fishing.Book.Next", {1, 0}, {-24, 48}, {150, 48}, [] {
            if (FishingBookManager* b = FishingBookManager::instance.Get()) b->NextPage();
        });
    book.pageNumText =
        &UiFactory::PlainText(tab, "FishPageNum", {0.5f, 0}, {0, 52}, {300, 40}, 22, UiFactory::kInk);
    UiFactory::Label(tab, "FishBookKeyHint", "Fishing.Book.KeyHint", {0.5f, 0}, {0, 12},
                     {kTabSize.x - 60, 26}, 16, UiFactory::kInk);
    tab.SetActive(false);
    return tab;
}

}  // namespace

void BuildFishingBookSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    auto& book = scene.CreateObject(FishingBookManager::kHostName).AddComponent<FishingBookManager>();
    // Set before BuildBook, whose slot loop runs up to this number.
    book.numOfFishInPage = kColumns * kRows;
    book.fishPagesArr =
        FishListSO::Load(builder.context.dataDir + "/design/fish.json", builder.nameChecks).pages;
    // Both loops go by reference; with copies the sprites would be lost and the book's own records
    // left without pictures.
    for (FishPageSO& page : book.fishPagesArr) {
        for (FishSO& fish : page.fishInPageArr) ResolveSprites(fish);
    }
    // The fishing manager's own records of the fish get their pictures too.
    if (auto* fishing = FindManager<FishingManager>(scene, FishingManager::kHostName)) {
        for (FishSO& fish : fishing->allFishSOArr) ResolveSprites(fish);
    }
    SceneObject& tab = BuildBook(builder.canvas, book);
    book.fishBookGO = &tab;
    // The UIManager is optional here: without one the panel still exists and the HUD button still
    // calls the book directly.
    if (auto* ui = FindManager<UIManager>(scene, UIManager::kHostName)) ui->fishingBookTab = &tab;
    // Reached with the d-pad and keys too; Cancel closes it like its button.
    UiFactory::Navigable(tab, &book.nextButton->sceneObject(), [] {
        if (FishingBookManager* b = FishingBookManager::instance.Get()) b->CloseTab();
    });
    // Placed on the canvas and not in the panel, so that it can be pressed while the book is
    // closed.
    UiFactory::Button(builder.canvas, "FishingBookButton", "Fishing.Book.Button", {1, 1},
                      HudSlotPosition(HudSlot::FishingBook), kHudButtonSize, [] {
                          if (FishingBookManager* b = FishingBookManager::instance.Get()) b->ToggleTab();
                      });
}

}  // namespace game
