/*
 * Builds the inventory window as a tree of scene objects and hands the manager references to the
 * parts it must update. BuildInventoryPanel sizes the slot table first, then calls one block
 * builder after another; the builders share the InventoryManager and write slots into its table by
 * number. Bag and worn slots go through Slot, which calls the exported BuildInventorySlot. Clicks
 * travel the other way: listeners on the manager's buttons look up InventoryManager::instance when
 * pressed and call one of its operations. BuildInfoTab makes the separate help window, which must
 * exist before the panel because the header's info button points at it.
 */
#include "game/scenes/InventoryPanelBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/items/DragController.h"
#include "game/items/DragItemObject.h"
#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/BagQuantityLabel.h"
#include "game/ui/InfoButton.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

// ---- Look and layout ------------------------------------------------------------------------
// Positions are canvas units from the top-left corner of the panel (y grows downwards as a
// negative offset), unless a block says otherwise.

using namespace anchors;
// Sized to sit between the HUD's top row (name, menu buttons) and its bottom row (skill bar,
// inventory button), clear of the health and coin icons on the left.
constexpr Vec2 kPanelSize{1140.0f, 576.0f};
// Measured from the canvas centre, so the panel sits 4 units above the middle.
constexpr Vec2 kPanelOffset{0.0f, 4.0f};
// Worn slots are 104 units apart, so with a size of 80 they leave a gap of 24; a larger slot eats
// into that gap.
constexpr float kWornSlot = 80.0f;
constexpr float kBagSlot = 76.0f;
constexpr float kBagGap = 8.0f;
// The same picture size serves both kinds of slot: it leaves a margin of 16 in a worn slot (80)
// and 14 in a bag slot (76).
constexpr float kIcon = 48.0f;  // a 16-px icon drawn at three times its size
// Left edges of the panel's three columns. The three worn slots end at 28 + 2 * 104 + 80 = 316,
// short of the bag at 352, and the inspect panel is 330 wide, so it ends at 792 + 330 = 1122,
// inside the panel's 1140. Widening one column means checking the next.
constexpr float kLeftX = 28.0f;
constexpr float kBagX = 352.0f;
constexpr float kInspectX = 792.0f;
// The picture of an empty slot. The manager gets it as blankSprite and each slot as blankImage, so
// all of them show the same thing when no item is there.
constexpr const char* kBlank = "icon/trans";
// The catalogue codes of wood and stone, whose counters show the bag's contents.
constexpr int kStoneItemCode = 6000;
// BuildItemsSection looks up the same two codes for the wood and stone templates, so a change in
// the catalogue has to be made in both places.
constexpr int kWoodItemCode = 6001;

/// A slot's picture: blank until an item is shown in it.
UIImage& Icon(SceneObject& parent, const std::string& name, float size) {
    // Anchored to the parent's centre, so a picture stays in the middle whatever the size of the
    // slot or frame around it.
    return UiFactory::Icon(parent, name, UiFactory::Sprite(kBlank), kCentre, {0, 0}, {size, size});
}

/// A skinned button that calls an inventory operation.
Button& ActionButton(SceneObject& parent, const std::string& name, const std::string& key, Vec2 anchor,
                     Vec2 position, Vec2 size, void (*action)(InventoryManager&)) {
    // The button stores only the function pointer and finds the manager at each click, so nothing
    // here depends on the manager outliving the button; without a manager the click does nothing.
    Button& button = UiFactory::Button(parent, name, key, anchor, position, size, [action] {
        if (InventoryManager* i = InventoryManager::instance.Get()) action(*i);
    });
    // The caption is a child object made by the factory. Both the child and its text are tested,
    // so a button built without them just keeps its own look.
    if (auto* label = button.sceneObject().FindChild("Label")) {
        if (Text* text = label->GetComponent<Text>()) text->fontSize = 18;
    }
    return button;
}

// ---- Slots ----------------------------------------------------------------------------------

struct SlotRole {
    // Bag slots are built with {true, false}, and equipment, potion and food slots with {false,
    // true}.
    bool isBagSlot = false;
    bool isUnequipable = false;
};

// Adds to the shared slot look what belongs to the player's own inventory: the main inventory
// type, the role flags and dragging. A slot built directly with BuildInventorySlot gets none of
// these flags set and must set them itself.
InventorySlot& Slot(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float size,
                    int slotNumber, SlotRole role) {
    InventorySlot& slot =
        BuildInventorySlot(parent, name, anchor, position, size, slotNumber, InventoryType::MainInventory);
    slot.isBagSlot = role.isBagSlot;
    slot.isUnequipable = role.isUnequipable;
    slot.isDragable = true;
    return slot;
}

// ---- Blocks of the panel --------------------------------------------------------------------

void BuildHeader(SceneObject& panel, InventoryManager& inventory, SceneObject& infoTab) {
    // Anchored to the top centre. The text is left for the manager, which reaches it through
    // tabText.
    Text& title = UiFactory::PlainText(panel, "InventoryTitle", {0.5f, 1}, {0, -14}, {640, 40}, 28,
                                       UiFactory::kInk, TextAnchor::MiddleCenter);
    inventory.tabText = &title;
    ActionButton(panel, "InventoryCloseButton", "Buttons.Close", {1, 1}, {-16, -12}, {130, 44},
                 [](InventoryManager& i) { i.CloseInventory(); });

    // The click callback is left empty because the InfoButton component below is given the button
    // itself, along with the text key and the tab to write to.
    Button& info =
        UiFactory::Button(panel, "InventoryInfoButton", "Info.Button", kTopLeft, {16, -12}, {44, 44}, {});
    auto& infoButton = info.sceneObject().AddComponent<InfoButton>();
    infoButton.key = "Info.Inventory";
    infoButton.infoTab = &infoTab;
    infoButton.button = &info;
}

// Fills the left column from top to bottom: three equipment slots, five lines of statistics, then
// a row of potions and a row of food. Each slot is stored twice, in allInventorySlots under its
// number and in the field or list for its kind, and both must refer to the same object. The slot
// table must already have its full size, since entries are assigned by index and not appended.
void BuildWornColumn(SceneObject& panel, InventoryManager& inventory) {
    using namespace InventoryLayout;
    auto& slots = inventory.allInventorySlots;
    UiFactory::Label(panel, "EquipmentLabel", "Inventory.Equipment", kTopLeft, {kLeftX, -66}, {288, 30}, 20,
                     UiFactory::kInk);
    // The captions and the fields below are matched by position and follow the slot numbers:
    // kMeleeWeaponSlot, then the ranged weapon at + 1 and the armour at + 2. Reordering one list
    // means reordering the other and the numbers in InventoryLayout.
    const char* captions[] = {"Inventory.Melee", "Inventory.Range", "Inventory.ArmorSlot"};
    ObjectRef<InventorySlot>* worn[] = {&inventory.meleeWeaponSlot, &inventory.rangeWeaponSlot,
                                        &inventory.armorSlot};
    for (int i = 0; i < 3; ++i) {
        const float x = kLeftX + 104.0f * static_cast<float>(i);
        const int number = kMeleeWeaponSlot + i;
        InventorySlot& slot = Slot(panel, "EquipmentSlot" + std::to_string(i), kTopLeft, {x, -100}, kWornSlot,
                                   number, {false, true});
        slots[static_cast<size_t>(number)] = &slot;
        *worn[i] = &slot;
        UiFactory::Label(panel, std::string("EquipmentCaption") + std::to_string(i), captions[i], kTopLeft,
                         {x - 10, -182}, {kWornSlot + 20, 22}, 14, UiFactory::kInk);
    }
    // Five lines, 22 units apart, starting at -208. The last one starts at -296 and ends at -318,
    // just above the potion label at -322, so a sixth line would run into it.
    ObjectRef<Text>* stats[] = {&inventory.meleeWeaponAttackPower, &inventory.meleeWeaponAttackSpeed,
                                &inventory.rangeWeaponAttackPower, &inventory.rangeWeaponAttackSpeed,
                                &inventory.armorAmount};
    for (int i = 0; i < 5; ++i) {
        *stats[i] = &UiFactory::PlainText(panel, "WornStat" + std::to_string(i), kTopLeft,
                                          {kLeftX + 8, -208.0f - 22.0f * static_cast<float>(i)}, {280, 22},
                                          16, UiFactory::kInk, TextAnchor::MiddleLeft);
    }

    // One row of three quick-use slots. The first number and the list differ between potions and
    // food, and the layout is shared.
    struct Row {
        const char* label;
        const char* name;
        int first;
        float y;
        std::vector<ObjectRef<InventorySlot>>* list;
    };
    for (const Row& row :
         {Row{"Inventory.Potions", "PotionSlot", kFirstPotionSlot, -322, &inventory.potionsSlots},
          Row{"Inventory.Food", "FoodSlot", kFirstFoodSlot, -438, &inventory.foodSlots}}) {
        UiFactory::Label(panel, std::string(row.name) + "Label", row.label, kTopLeft, {kLeftX, row.y},
                         {288, 26}, 18, UiFactory::kInk);
        // Slots start 28 units under their label. For food that is -438 - 28 = -466, and with a
        // size of 80 the row ends at -546, inside the panel's height of 576.
        for (int i = 0; i < 3; ++i) {
            const int number = row.first + i;
            InventorySlot& slot =
                Slot(panel, row.name + std::to_string(i), kTopLeft,
                     {kLeftX + 104.0f * static_cast<float>(i), row.y - 28}, kWornSlot, number, {false, true});
            slots[static_cast<size_t>(number)] = &slot;
            // Appended in slot order, so entry i of the list is slot number first + i.
            row.list->emplace_back(slot);
        }
    }
}

// Builds every bag page at the same place, one over another, with a button for each; which page
// shows is decided by EnableSpecificInventoryTab. The page buttons and the pages go into two lists
// in the same order, so one page index serves both. The resource counters and the drag hint sit
// below the pages and do not change with them.
void BuildBag(SceneObject& panel, InventoryManager& inventory) {
    using namespace InventoryLayout;
    // Unpicked page buttons a little dimmer than the picked one, their labels still readable.
    inventory.emptyColor = Color::FromBytes(196, 188, 178);
    inventory.pickedColor = Color::White();
    for (int page = 0; page < kBagPageCount; ++page) {
        SceneObject& button = UiFactory::Rect(panel, "BagTabButton" + std::to_string(page), kTopLeft,
                                              {kBagX + 146.0f * static_cast<float>(page), -62}, {120, 42});
        // The picture is a child of the button and is made before the label, so the label is drawn
        // over it.
        SceneObject& tint = UiFactory::Fill(button, "Tint");
        UIImage& image = UiFactory::SkinImage(tint, "ui/button_normal");
        auto& click = button.AddComponent<Button>();
        click.targetGraphic = &image;
        // The page number is captured by value, because the loop variable is gone by the time of a
        // click.
        click.onClick.AddListener([page] {
            if (InventoryManager* i = InventoryManager::instance.Get()) i->EnableSpecificInventoryTab(page);
        });
        LocalizedText& label = UiFactory::Label(button, "Label", "Inventory.Tab", kCentre, {0, 0}, {120, 42},
                                                18, UiFactory::kInk);
        // Pages count from 0 in the code and from 1 on screen, so page 0 is labelled with a 1.
        label.suffix = " " + std::to_string(page + 1);
        inventory.inventoryTabsButtons.emplace_back(button);

        // There is one gap fewer than there are cells: two columns would take 2 * 76 + 8 = 160.
        // The rectangle has to match the grid settings below, or the cells would not fill it
        // exactly.
        const float width = kBagColumns * kBagSlot + (kBagColumns - 1) * kBagGap;
        const float height = kBagRows * kBagSlot + (kBagRows - 1) * kBagGap;
        SceneObject& grid = UiFactory::Rect(panel, "BagPage" + std::to_string(page), kTopLeft, {kBagX, -118},
                                            {width, height});
        auto& layout = grid.AddComponent<GridLayoutGroup>();
        layout.cellSize = {kBagSlot, kBagSlot};
        layout.spacing = {kBagGap, kBagGap};
        layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = kBagColumns;
        for (int i = 0; i < kBagSlotsPerPage; ++i) {
            // Numbers run on from page to page: the first slot of page 1 is kFirstBagSlot +
            // kBagSlotsPerPage. The object's name leaves out kFirstBagSlot, so names count from
            // BagSlot0 across all pages.
            const int number = kFirstBagSlot + page * kBagSlotsPerPage + i;
            // The position is zero because the grid layout places the slot.
            InventorySlot& slot = Slot(grid, "BagSlot" + std::to_string(number - kFirstBagSlot), kTopLeft,
                                       {0, 0}, kBagSlot, number, {true, false});
            inventory.allInventorySlots[static_cast<size_t>(number)] = &slot;
            inventory.bagSlots.emplace_back(slot);
        }
        inventory.inventoryTabsArr.emplace_back(grid);
    }

    // The resource counters and a hint below the bag.
    struct Counter {
        // A row of the table below: the picture, the manager's field for the text, and where the
        // number comes from.
        const char* icon;
        ObjectRef<Text>* text;
        int bagItemCode;  // the wood and stone counters show what the bag holds; -1: the stored count
    };
    const Counter counters[] = {{"item/material/wood", &inventory.woodAmountText, kWoodItemCode},
                                {"item/material/stone", &inventory.stoneAmountText, kStoneItemCode},
                                {"item/key/bronze", &inventory.keysAmountText, -1}};
    for (int i = 0; i < 3; ++i) {
        const float x = kBagX + 146.0f * static_cast<float>(i);
        SceneObject& holder =
            UiFactory::Rect(panel, "Counter" + std::to_string(i), kTopLeft, {x, -458}, {120, 40});
        // Only a backdrop, so it does not take pointer hits.
        UiFactory::SkinImage(holder, "ui/dark_panel").raycastTarget = false;
        UiFactory::Icon(holder, "Icon", UiFactory::Sprite(counters[i].icon), {0, 0.5f}, {6, 0}, {32, 32});
        Text& amount = UiFactory::PlainText(holder, "Amount", {1, 0.5f}, {-10, 0}, {70, 32}, 18,
                                            UiFactory::kCream, TextAnchor::MiddleRight);
        *counters[i].text = &amount;
        // Wood and stone get a component that is told which item to show. Code -1 fails this test,
        // so the key counter stays a plain text that is reached through keysAmountText.
        if (counters[i].bagItemCode >= 0) {
            auto& live = amount.sceneObject().AddComponent<BagQuantityLabel>();
            live.itemCode = counters[i].bagItemCode;
            live.label = &amount;
        }
    }
    UiFactory::Label(panel, "DragHint", "Inventory.DragHint", kTopLeft, {kBagX - 8, -512}, {428, 48}, 15,
                     UiFactory::kInk);
}

// Builds the dark box that describes the selected item, and under it the six action buttons. The
// manager receives a reference to each text and to the picture. The buttons are children of the
// panel and not of the box, so their positions count from the panel's corner while the texts count
// from the box's.
void BuildInspect(SceneObject& panel, InventoryManager& inventory) {
    SceneObject& inspect = UiFactory::Rect(panel, "InspectPanel", kTopLeft, {kInspectX, -62}, {330, 380});
    UiFactory::SkinImage(inspect, "ui/dark_panel");
    SceneObject& frame = UiFactory::Rect(inspect, "InspectIconFrame", kTopLeft, {16, -16}, {80, 80});
    UiFactory::SkinImage(frame, "ui/slot").raycastTarget = false;
    inventory.itemInspectImage = &Icon(frame, "InspectIcon", 64);
    inventory.itemInspectName = &UiFactory::PlainText(inspect, "InspectName", kTopLeft, {108, -18}, {220, 30},
                                                      20, UiFactory::kCream, TextAnchor::MiddleLeft);
    inventory.itemInspectRarityText =
        &UiFactory::PlainText(inspect, "InspectRarity", kTopLeft, {108, -54}, {220, 24}, 16,
                              UiFactory::kCream, TextAnchor::MiddleLeft);
    inventory.itemInspectDescription =
        &UiFactory::PlainText(inspect, "InspectDescription", kTopLeft, {16, -108}, {308, 96}, 15,
                              UiFactory::kCream, TextAnchor::UpperLeft);
    // Fields and object names are matched by position. The lines are 26 units apart, the last at
    // -206 - 78 = -284, which leaves room for the value line at -328.
    ObjectRef<Text>* lines[] = {&inventory.itemAPText, &inventory.itemASText, &inventory.itemArmorText,
                                &inventory.itemLevelReqText};
    const char* names[] = {"InspectAttackPower", "InspectAttackSpeed", "InspectArmor", "InspectLevelReq"};
    for (int i = 0; i < 4; ++i) {
        *lines[i] =
            &UiFactory::PlainText(inspect, names[i], kTopLeft, {16, -206.0f - 26.0f * static_cast<float>(i)},
                                  {300, 24}, 16, UiFactory::kCream, TextAnchor::MiddleLeft);
    }
    inventory.itemValueText =
        &UiFactory::PlainText(inspect, "InspectValue", kTopLeft, {16, -328}, {300, 26}, 17,
                              Color::FromBytes(255, 214, 90), TextAnchor::MiddleLeft);

    // The operation is a plain function pointer, so the lambdas in the table cannot capture
    // anything and work only on the manager they are passed.
    struct Action {
        const char* name;
        const char* key;
        void (*run)(InventoryManager&);
    };
    const Action actions[] = {
        {"EquipButton", "Inventory.Equip", [](InventoryManager& i) { i.EquipItem(-1); }},
        {"UnequipButton", "Inventory.Unequip", [](InventoryManager& i) { i.UnEquipItem(); }},
        // Using from the panel stores the result, as the quick-use buttons do.
        {"UseButton", "Inventory.Use",
         [](InventoryManager& i) {
             // Read before UseItem, so the test below depends on what was selected at the click,
             // whatever the use does to the selection. With no slot selected the quick slots are
             // left alone, but the inventory is still saved.
             InventorySlot* used = i.SlotAt(i.selectedSlotNum);
             i.UseItem();
             if (used) {
                 i.UpdateSelectedFoodQuickSlot();
                 i.UpdateSelectedPotionQuickSlot();
             }
             i.SaveInventory();
         }},
        {"SellButton", "Inventory.Sell", [](InventoryManager& i) { i.SellItem(); }},
        {"DropButton", "Inventory.Drop", [](InventoryManager& i) { i.DropItem(); }},
        {"DestroyButton", "Inventory.Destroy", [](InventoryManager& i) { i.OpenDestroyItemTab(); }},
    };
    // Two rows of three. Button 4, for example, has 4 % 3 = 1, so it stands at x = 792 + 112 = 904
    // in the lower row. The third column ends at 1016 + 106 = 1122, level with the inspect box.
    for (int i = 0; i < 6; ++i) {
        const float x = kInspectX + 112.0f * static_cast<float>(i % 3);
        const float y = i < 3 ? -454.0f : -506.0f;
        ActionButton(panel, actions[i].name, actions[i].key, kTopLeft, {x, y}, {106, 46}, actions[i].run);
    }
}

// Builds the chooser that asks which of three quick slots an item should go to. Its holder fills
// the panel, so offsets are the panel's own, and it is built after the bag so that it draws over
// it. The entries are siblings of the background and are made after it, which keeps them on top.
// Cancel leaves through DeactivateQuickSwapImages.
void BuildQuickSwap(SceneObject& panel, InventoryManager& inventory) {
    SceneObject& holder = UiFactory::Fill(panel, "QuickSwapTab");
    inventory.QuickSwapTabGO = &holder;
    SceneObject& background =
        UiFactory::Rect(holder, "QuickSwapBackground", kTopLeft, {kBagX - 20, -140}, {452, 250});
    UIImage& backgroundImage = UiFactory::SkinImage(background, "ui/dark_panel");
    inventory.quickSwapBgImage = &backgroundImage;
    UiFactory::Label(background, "QuickSwapTitle", "Inventory.ChooseSlot", {0.5f, 1}, {0, -14}, {420, 50}, 18,
                     UiFactory::kCream);
    ActionButton(background, "QuickSwapCancel", "Inventory.Cancel", {0.5f, 0}, {0, 14}, {150, 42},
                 [](InventoryManager& i) { i.DeactivateQuickSwapImages(); });
    // Entries start at x = 378, 508 and 638 and are 88 wide, so they lie within the background,
    // which runs from 332 to 784.
    for (int i = 0; i < 3; ++i) {
        SceneObject& entry =
            UiFactory::Rect(holder, "QuickSwapEntry" + std::to_string(i), kTopLeft,
                            {kBagX + 26.0f + 130.0f * static_cast<float>(i), -206}, {88, 88});
        UIImage& entryImage = UiFactory::SkinImage(entry, "ui/slot");
        auto& button = entry.AddComponent<Button>();
        button.targetGraphic = &entryImage;
        // Passes the entry's index, 0 to 2, to the same EquipItem that the Equip button calls with
        // -1.
        button.onClick.AddListener([i] {
            if (InventoryManager* inv = InventoryManager::instance.Get()) inv->EquipItem(i);
        });
        // The three lists grow together, one entry each per turn, so index i means the same entry
        // in all of them.
        inventory.gameObjectbgImage.emplace_back(entryImage);
        inventory.quickSlotsImageArr.emplace_back(Icon(entry, "Icon", kIcon));
        inventory.quickSlotsQuantityTextArr.emplace_back(UiFactory::PlainText(
            entry, "Quantity", {1, 0}, {-9, 7}, {74, 22}, 17, UiFactory::kCream, TextAnchor::LowerRight));
    }
}

// The second step of destroying an item: the Destroy button under the inspect box only opens this
// question, and the item is destroyed from the confirm button here. The two buttons are 170 wide
// and centred 100 to either side, which leaves 30 between them.
void BuildDestroyQuestion(SceneObject& panel, InventoryManager& inventory) {
    SceneObject& tab = UiFactory::Fill(panel, "DestroyItemTab");
    UiFactory::ColourImage(tab, {0.0f, 0.0f, 0.0f, 0.45f});  // catches clicks meant for the panel
    SceneObject& box = UiFactory::Rect(tab, "DestroyItemPanel", kCentre, {0, 0}, {480, 210});
    UiFactory::SkinImage(box, "ui/panel");
    UiFactory::Label(box, "DestroyQuestion", "Inventory.DestroyQuestion", {0.5f, 1}, {0, -22}, {430, 90}, 22,
                     UiFactory::kInk);
    ActionButton(box, "DestroyConfirmButton", "Inventory.Destroy", {0.5f, 0}, {-100, 20}, {170, 50},
                 [](InventoryManager& i) { i.DestrotItem(); });
    ActionButton(box, "DestroyCancelButton", "Inventory.Cancel", {0.5f, 0}, {100, 20}, {170, 50},
                 [](InventoryManager& i) { i.CloseDestroyItemTab(); });
    inventory.destoryItemUITab = &tab;
}

// Builds the picture that stands for an item while it is dragged. One object serves every slot and
// is handed to the manager as dragItemGO. It has to stay invisible to the pointer, both as a group
// and as an image, and it is built last so that it draws over the rest of the panel.
void BuildDragPicture(SceneObject& panel, InventoryManager& inventory) {
    SceneObject& picture = UiFactory::Rect(panel, "DragItem", kCentre, {0, 0}, {56, 56});
    auto& group = picture.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;  // drops must find the slot under the picture
    group.interactable = false;
    auto& image = picture.AddComponent<UIImage>();
    image.sprite = UiFactory::Sprite(kBlank);
    image.preserveAspect = true;
    image.raycastTarget = false;
    UiFactory::PlainText(picture, "Quantity", {1, 0}, {4, -2}, {60, 22}, 16, UiFactory::kCream,
                         TextAnchor::LowerRight);
    picture.AddComponent<DragItemObject>();
    inventory.dragItemGO = &picture;
}

}  // namespace

// Builds one slot with its button, picture, highlight frame and quantity text, and links them to
// the InventorySlot component. It does not enter the slot in any manager's table; the caller does
// that with the returned reference. The quantity is made last so that it draws over the picture
// and the frame.
InventorySlot& BuildInventorySlot(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                  float size, int slotNumber, InventoryType inventoryType) {
    SceneObject& object = UiFactory::Rect(parent, name, anchor, position, {size, size});
    object.SetTag("InventorySlot");
    UIImage& background = UiFactory::SkinImage(object, "ui/slot");
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &background;

    auto& slot = object.AddComponent<InventorySlot>();
    slot.slotNumber = slotNumber;
    slot.inventoryType = inventoryType;
    slot.blankImage = UiFactory::Sprite(kBlank);
    slot.itemImage = &Icon(object, "Icon", kIcon);

    SceneObject& frame = UiFactory::Fill(object, "Highlight");
    UIImage& highlight = UiFactory::SkinImage(frame, "ui/frame");
    // Only the border is drawn, so the item's picture shows through the frame. The frame starts
    // disabled, as a new slot is not selected.
    highlight.fillCenter = false;
    highlight.raycastTarget = false;
    highlight.SetEnabled(false);
    slot.selectedImage = &highlight;

    Text& quantity =
        // Light on the slot's dark well, where a dark number would vanish.
        UiFactory::PlainText(object, "Quantity", {1, 0}, {-9, 7}, {size - 14, 22}, 17, UiFactory::kCream,
                             TextAnchor::LowerRight);
    slot.itemQuantityText = &quantity;

    // The listener keeps an ObjectRef and tests it at each click, so a click does nothing once the
    // slot is gone.
    button.onClick.AddListener([ref = ObjectRef<InventorySlot>(slot)] {
        if (InventorySlot* s = ref.Get()) s->SelectItem();
    });
    return slot;
}

SceneObject& BuildInventoryPanel(SceneObject& canvas, InventoryManager& inventory, SceneObject& infoTab) {
    // Must come before the block builders, which assign slots by number into this table. The other
    // lists are appended to and are not cleared here, so the manager should arrive with them
    // empty.
    inventory.allInventorySlots.assign(InventoryLayout::kSlotCount, {});
    inventory.blankSprite = UiFactory::Sprite(kBlank);

    SceneObject& panel = UiFactory::Rect(canvas, "InventoryTab", kCentre, kPanelOffset, kPanelSize);
    UiFactory::SkinImage(panel, "ui/panel");  // also keeps clicks off the world below
    inventory.inventoryParentGO = &panel;

    BuildHeader(panel, inventory, infoTab);
    // The holder fills the panel, so the column's offsets still count from the panel's corner,
    // while other code can find the whole column by its name.
    BuildWornColumn(UiFactory::Fill(panel, kWornColumnName), inventory);
    // Where a side panel (the storage chest's) lies over the worn column, drawn under the
    // chooser, the destroy question and the dragged picture.
    UiFactory::Fill(panel, kSidePanelAreaName);
    BuildBag(panel, inventory);
    BuildInspect(panel, inventory);
    BuildQuickSwap(panel, inventory);
    BuildDestroyQuestion(panel, inventory);
    BuildDragPicture(panel, inventory);
    // Read after BuildBag has filled the list. An empty list has no front element, so it is tested
    // first, and the panel is then made navigable without a starting slot.
    InventorySlot* firstBagSlot = inventory.bagSlots.empty() ? nullptr : inventory.bagSlots.front().Get();
    // Cancel closes the panel as Escape does, and like Escape it does nothing under the splash.
    UiFactory::Navigable(panel, firstBagSlot ? &firstBagSlot->sceneObject() : nullptr, [] {
        // Without a player there is no splash to check, and the panel closes.
        const PlayerMovement* player = PlayerMovement::instance.Get();
        if (player && player->IsSplashShowing()) return;
        if (InventoryManager* i = InventoryManager::instance.Get()) i->CloseInventory();
    });
    return panel;
}

// Builds the shared help window. The order in which the title, close button and text are made
// fixes their child indices, which the info buttons rely on, so anything new belongs after the
// text. Closing only hides the window, so it can be shown again.
SceneObject& BuildInfoTab(SceneObject& canvas) {
    SceneObject& tab = UiFactory::Rect(canvas, "InfoTab", kCentre, {0, 0}, {720, 380});
    UiFactory::SkinImage(tab, "ui/panel");
    tab.AddComponent<DragController>();  // can be pushed aside to see the panel it explains
    UiFactory::Label(tab, "InfoTitle", "Info.Title", {0.5f, 1}, {0, -18}, {660, 40}, 26, UiFactory::kInk);
    // Captured in place of the local reference so that the close button can check that the window
    // still exists.
    ObjectRef<SceneObject> self(tab);
    UiFactory::Button(tab, "InfoCloseButton", "Buttons.Close", {0.5f, 0}, {0, 16}, {170, 50}, [self] {
        if (SceneObject* t = self.Get()) t->SetActive(false);
    });
    UiFactory::PlainText(tab, "InfoText", kCentre, {0, 10}, {660, 230}, 18, UiFactory::kInk,
                         TextAnchor::MiddleCenter);
    tab.SetActive(false);
    return tab;
}

}  // namespace game
