// The inventory panel as the player uses it: opening it by key and button, the bag's pages, the
// inspect panel of a selected slot, and moving stacks by dragging them with the mouse.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ColorContrast.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIImage.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// These codes are looked up in the game's loaded catalogue, so the texts, prices and stack limits
// expected below follow its entries and change with them.
constexpr int kSmallPotion = 10;
constexpr int kLargePotion = 12;
constexpr int kPie = 42;
constexpr int kWoodenSword = 100;
constexpr int kStoneSword = 102;  // level 2
constexpr int kLeatherCap = 200;
constexpr int kPlanks = 8000;
constexpr int kAxe = 350;
constexpr int kBait = 8027;

// A panel that cannot be found counts as closed, so a false result proves little by itself. The
// tests that toggle the panel therefore expect a true result as well.
bool PanelOpen(InventoryTestGame& game) {
    SceneObject* panel = game.h->Find("InventoryTab");
    return panel && panel->ActiveInHierarchy();
}

/// The panel opened and its open animation played out.
void OpenPanel(InventoryTestGame& game) {
    // The manager is called directly, so tests of other behaviour do not depend on the key or the
    // button that opens the panel.
    game.Inv().OpenInventory();
    game.h->Step(0.5f);
}

// The centre is taken from the object's rectangle at the moment of the call, which is why the drag
// tests let the panel finish opening first.
Vec2 Centre(InventoryTestGame& game, const std::string& name) {
    SceneObject* object = game.h->Find(name);
    EXPECT_NE(object, nullptr) << name;
    return RectTransformUtility::ScreenRect(*object->rectTransform()).Center();
}

/// Presses the mouse on one object, moves it over another in a few steps and lets go.
void Drag(InventoryTestGame& game, const std::string& from, const std::string& to) {
    InputSystem& input = game.h->Runtime().System<InputSystem>();
    // Both ends are read before the button goes down, so the path stays fixed whatever the drag
    // itself does to the panel.
    const Vec2 a = Centre(game, from);
    const Vec2 b = Centre(game, to);
    input.InjectMouseMove(a);
    // This frame lets the pointer arrive over the source before the press, so that the press lands
    // on that object.
    game.h->StepFrames(1);
    input.InjectMouseButton(MouseButton::Left, true);
    game.h->StepFrames(1);
    // The fraction runs from 1/6 to 6/6, so the last step lands exactly on the target. For a
    // target 60 units to the right, the pointer stops at 10, 20, 30, 40, 50 and 60.
    for (int i = 1; i <= 6; ++i) {
        input.InjectMouseMove(a + (b - a) * (static_cast<float>(i) / 6.0f));
        game.h->StepFrames(1);
    }
    // The pointer already had a frame over the target, so the release is handled there, in the
    // frame that follows.
    input.InjectMouseButton(MouseButton::Left, false);
    game.h->StepFrames(1);
}

// The number is the bag index that game.Bag(i) takes, counted from 0. It is not the slot's
// slotNumber, which is counted over the whole inventory and starts the bag at kFirstBagSlot.
std::string BagSlotName(int i) {
    return "BagSlot" + std::to_string(i);
}

}  // namespace

// ---- Opening, closing, pages ------------------------------------------------------------------

TEST(InventoryPanel, TheIKeyAndTheButtonOpenAndCloseIt) {
    InventoryTestGame game;
    ASSERT_FALSE(PanelOpen(game));
    game.h->PressKey(Key::I);
    EXPECT_TRUE(PanelOpen(game));
    EXPECT_TRUE(UIManager::instance->isTabOpen);
    // The opening animation gets time to finish, so that the second press acts on a settled panel.
    game.h->Step(0.5f);
    game.h->PressKey(Key::I);
    EXPECT_FALSE(PanelOpen(game));

    // A click that fails ends the test here, because the checks after it would then say nothing
    // about the button.
    ASSERT_TRUE(game.h->Click("InventoryButton"));
    EXPECT_TRUE(PanelOpen(game));
    game.h->Step(0.5f);
    ASSERT_TRUE(game.h->Click("InventoryCloseButton"));
    EXPECT_FALSE(PanelOpen(game));
    EXPECT_FALSE(UIManager::instance->isTabOpen);
}

TEST(InventoryPanel, TheGamepadsNorthAndSelectButtonsOpenAndCloseIt) {
    InventoryTestGame game;
    InputSystem& input = game.h->Runtime().System<InputSystem>();
    // Each button makes a full round of opening and closing, so the second one starts from a
    // closed panel again.
    for (GamepadButton button : {GamepadButton::North, GamepadButton::Select}) {
        input.InjectGamepadButton(1, button, true);
        game.h->StepFrames(1);
        // The button is let go for a frame, so that the press that closes the panel counts as a
        // new one and not as the same button still held.
        input.InjectGamepadButton(1, button, false);
        game.h->StepFrames(1);
        EXPECT_TRUE(PanelOpen(game)) << static_cast<int>(button);
        game.h->Step(0.5f);
        input.InjectGamepadButton(1, button, true);
        game.h->StepFrames(1);
        input.InjectGamepadButton(1, button, false);
        game.h->StepFrames(1);
        EXPECT_FALSE(PanelOpen(game)) << static_cast<int>(button);
    }
}

TEST(InventoryPanel, OpeningShowsTheFirstPageWithNothingSelected) {
    InventoryTestGame game;
    // A selected stack and another page are set up before the panel opens. The first page and the
    // empty selection checked below must then come from opening it, not from the state of a fresh
    // game.
    game.Put(game.Bag(0), kPlanks, 2);
    game.Select(game.Bag(0));
    game.Inv().EnableSpecificInventoryTab(2);
    OpenPanel(game);
    // The value -1 stands for no selected slot.
    EXPECT_EQ(game.Inv().selectedSlotNum, -1);
    EXPECT_FALSE(game.Bag(0).isSelected);
    // Opening also clears the inspect texts. Clicking an empty slot in an open panel does not, as
    // SelectingAnEmptySlotClearsTheSelectionButKeepsTheInspectPanel shows.
    EXPECT_EQ(game.Inv().itemInspectName->text, "");
    EXPECT_TRUE(game.h->Find("BagPage0")->ActiveInHierarchy());
    EXPECT_FALSE(game.Inv().destoryItemUITab->ActiveInHierarchy());
}

TEST(InventoryPanel, EachPageButtonShowsItsPageAndTitle) {
    InventoryTestGame game;
    OpenPanel(game);
    // The panel opens on page 0, so that page comes last. In this order each click has to change
    // the page, and none can pass by leaving things as they were.
    for (int page : {1, 2, 0}) {
        ASSERT_TRUE(game.h->Click("BagTabButton" + std::to_string(page)));
        // All three pages are checked after each click, so an old page that stays visible or keeps
        // its tint is caught too.
        for (int other = 0; other < 3; ++other) {
            SceneObject* grid = game.Inv().inventoryTabsArr[other].Get();
            EXPECT_EQ(grid->ActiveInHierarchy(), other == page) << page << "/" << other;
            // The colour that marks the picked page sits on the button's first child, not on the
            // button itself.
            const UIImage* tint = game.Inv().inventoryTabsButtons[other]->Child(0)->GetComponent<UIImage>();
            EXPECT_EQ(tint->color, other == page ? game.Inv().pickedColor : game.Inv().emptyColor);
        }
        // The title counts pages from 1, so page 2 is shown as 3.
        EXPECT_EQ(game.Inv().tabText->text, Localize("Inventory.Backpack") + " (" +
                                                Localize("Inventory.Tab") + ": " + std::to_string(page + 1) +
                                                ")");
    }
    // A slot on the last page is reached through its page.
    game.Put(game.Bag(45), kPlanks, 3);
    // The loop ended on page 0, so the last page has to be shown before its slot can be clicked.
    ASSERT_TRUE(game.h->Click("BagTabButton2"));
    ASSERT_TRUE(game.h->Click(BagSlotName(45)));
    EXPECT_EQ(game.Inv().selectedSlotNum, game.Bag(45).slotNumber);
}

// ---- Selection and the inspect panel ----------------------------------------------------------

TEST(InventoryPanel, TheWoodAndStoneCountersShowWhatTheBagHolds) {
    InventoryTestGame game;
    OpenPanel(game);
    // The woodAmount field is separate from the text on the panel. It is noted here to show that
    // adding and removing wood in the bag moves only the text.
    const int stored = game.Inv().woodAmount;
    EXPECT_EQ(game.Add(6001, 7), 7);  // wood
    EXPECT_EQ(game.Add(6000, 3), 3);  // stone
    game.h->StepFrames(1);
    EXPECT_EQ(game.Inv().woodAmountText->text, "7");
    EXPECT_EQ(game.Inv().stoneAmountText->text, "3");
    // Of the 7 wood added above, 5 are taken away, so the text must read 2 after the next frame.
    game.Inv().ReduceItemQuantityInInventoryBag(6001, 5);
    game.h->StepFrames(1);
    EXPECT_EQ(game.Inv().woodAmountText->text, "2");
    EXPECT_EQ(game.Inv().woodAmount, stored);  // the stored counter is left as it was
}

TEST(InventoryPanel, TheInspectPanelShowsWhatTheSelectedSlotHolds) {
    struct Case {
        int code;
        int quantity;
        std::string ap, as, armor, level, price, rarity;
    };
    InventoryTestGame game;  // first: the expected texts are read from the game's loaded tables
    const auto level = [](int n) { return Localize("ItemInspect.LevelReq") + ": " + std::to_string(n); };
    // A negative total leaves the bracket out. For example, price(25, 75) ends in "25 (75)" for
    // three pies at 25 each, while price(10, -1) ends in "10" for a single potion.
    const auto price = [](int unit, int total) {
        std::string text = Localize("ItemInspect.SellPrice") + ": " + std::to_string(unit);
        if (total >= 0) text += " (" + std::to_string(total) + ")";
        return text;
    };
    const auto rarity = [](const char* r, const char* t) {
        return Localize(std::string("ItemRarity.") + r) + " (" + Localize(std::string("ItemType.") + t) + ")";
    };
    // The order matters: the axe follows the stone sword, so its empty speed, armour and level
    // texts show that the lines filled for the sword are cleared. A stack shows the total of unit
    // price and quantity, such as 5 baits at 2 giving 10.
    const Case cases[] = {
        {kSmallPotion, 1, "", "",
         Localize("ItemInspect.Restore") + " 20 " + Localize("ItemInspect.AmountOfHP"), level(0),
         price(10, -1), rarity("Common", "Potion")},
        {kPie, 3, "", "",
         Localize("ItemInspect.IncreaseMeleeAP") + " 3 " + Localize("ItemInspect.For") + " 180 " +
             Localize("ItemInspect.Seconds"),
         level(0), price(25, 75), rarity("Uncommon", "Food")},
        {kStoneSword, 1, Localize("ItemInspect.AttackPower") + ": 7",
         Localize("ItemInspect.AttackSpeed") + ": 3", Localize("ItemInspect.Armor") + ": 0", level(2),
         price(25, -1), rarity("Common", "MeleeWeapon")},
        {kAxe, 1, "(" + Localize("Farming.General.Tool") + ")", "", "", "", price(8, -1),
         rarity("Common", "Material")},
        {kBait, 5, "", "", "", "", price(2, 10), rarity("Common", "Material")},
    };
    for (const Case& c : cases) {
        const ItemDef& item = game.Def(c.code);
        game.Put(game.Bag(0), c.code, c.quantity);
        // The slot is selected again after each new item, and the texts are read with no frame in
        // between, so selecting must fill the panel at once.
        game.Select(game.Bag(0));
        InventoryManager& inv = game.Inv();
        EXPECT_EQ(inv.itemInspectImage->sprite, item.itemSprite) << c.code;
        EXPECT_EQ(inv.itemInspectName->text, Localize(item.localNameKey)) << c.code;
        EXPECT_EQ(inv.itemInspectDescription->text, Localize(item.localDescKey)) << c.code;
        EXPECT_EQ(inv.itemAPText->text, c.ap) << c.code;
        EXPECT_EQ(inv.itemASText->text, c.as) << c.code;
        EXPECT_EQ(inv.itemArmorText->text, c.armor) << c.code;
        EXPECT_EQ(inv.itemLevelReqText->text, c.level) << c.code;
        EXPECT_EQ(inv.itemValueText->text, c.price) << c.code;
        EXPECT_EQ(inv.itemInspectRarityText->text, c.rarity) << c.code;
    }
}

TEST(InventoryPanel, TheRarityColoursTheTextAndTheSlotsHighlight) {
    struct Case {
        int code;
        Color colour;
    };
    const Case cases[] = {
        {kSmallPotion, Color::FromBytes(59, 217, 174)},  // Common
        {kLargePotion, Color::FromBytes(30, 40, 220)},   // Rare
        {kPie, Color::FromBytes(79, 195, 84)},           // Uncommon
    };
    InventoryTestGame game;
    for (const Case& c : cases) {
        game.Put(game.Bag(1), c.code, 1);
        game.Select(game.Bag(1));
        // The text reads on the inspect panel: the rarity's colour, lightened where it must be.
        EXPECT_EQ(game.Inv().itemInspectRarityText->color,
                  ColorContrast::ReadableOn(c.colour, UiFactory::kDarkPanelFace))
            << c.code;
        // The highlight keeps the plain rarity colour, whereas the text's colour goes through
        // ReadableOn for the panel behind it.
        const UIImage* highlight = game.Bag(1).selectedImage.Get();
        EXPECT_EQ(highlight->color, c.colour) << c.code;
        EXPECT_TRUE(highlight->Enabled());
    }
}

TEST(InventoryPanel, SelectingAnEmptySlotClearsTheSelectionButKeepsTheInspectPanel) {
    InventoryTestGame game;
    OpenPanel(game);
    game.Put(game.Bag(2), kPlanks, 4);
    ASSERT_TRUE(game.h->Click(BagSlotName(2)));
    ASSERT_EQ(game.Inv().selectedSlotNum, game.Bag(2).slotNumber);
    ASSERT_TRUE(game.Bag(2).selectedImage->Enabled());

    // Slot 3 is empty, so the click drops the selection of slot 2 without moving it, and neither
    // highlight stays on.
    ASSERT_TRUE(game.h->Click(BagSlotName(3)));
    EXPECT_EQ(game.Inv().selectedSlotNum, -1);
    EXPECT_FALSE(game.Bag(2).isSelected);
    EXPECT_FALSE(game.Bag(2).selectedImage->Enabled());
    EXPECT_FALSE(game.Bag(3).selectedImage->Enabled());
    // The panel still describes the planks although no slot is selected, so its text cannot be
    // used to tell whether a selection exists.
    EXPECT_EQ(game.Inv().itemInspectName->text, Localize("Items.Planks.Name"));

    game.Inv().EquipItem(-1);  // nothing is selected: nothing happens
    EXPECT_EQ(game.Bag(2).itemQuantity, 4);
}

// ---- Drag and drop ----------------------------------------------------------------------------

TEST(InventoryDrag, DroppingOnAnEmptySlotMovesTheWholeStack) {
    InventoryTestGame game;
    game.Put(game.Bag(0), kPlanks, 13);
    OpenPanel(game);
    Drag(game, BagSlotName(0), BagSlotName(7));
    EXPECT_TRUE(game.Bag(0).isEmpty);
    EXPECT_EQ(game.Bag(7).itemCode, kPlanks);
    EXPECT_EQ(game.Bag(7).itemQuantity, 13);
    // The saved values are read without any explicit save, which shows that the drop itself stores
    // both slots. The emptied one is stored with code -1.
    EXPECT_EQ(game.SavedQuantity(game.Bag(7).slotNumber), 13);
    EXPECT_EQ(game.SavedCode(game.Bag(0).slotNumber), -1);
    EXPECT_FALSE(game.Inv().isDragActive);
    // The picture carried by the pointer must go back to the blank sprite once the drag is over.
    EXPECT_EQ(game.Inv().dragItemGO->GetComponent<UIImage>()->sprite, game.Inv().blankSprite);
}

TEST(InventoryDrag, OntoAStackOfTheSameItemItMergesUpToTheLimit) {
    InventoryTestGame game;
    game.Put(game.Potion(0), kSmallPotion, 15);
    game.Put(game.Bag(4), kSmallPotion, 8);
    OpenPanel(game);
    Drag(game, BagSlotName(4), "PotionSlot0");
    // The limit is 20, so of the 8 dragged potions 5 join the 15 already there and 3 stay in the
    // bag.
    EXPECT_EQ(game.Potion(0).itemQuantity, 20);
    EXPECT_EQ(game.Bag(4).itemQuantity, 3);
    EXPECT_EQ(game.Bag(4).itemCode, kSmallPotion);

    Drag(game, BagSlotName(4), "PotionSlot0");  // full: 20 and 3 stay
    EXPECT_EQ(game.Potion(0).itemQuantity, 20);
    EXPECT_EQ(game.Bag(4).itemQuantity, 3);
}

TEST(InventoryDrag, OntoADifferentItemOrTheSameSwordTheTwoSwap) {
    InventoryTestGame game;
    // The two quantities differ, 6 and 1, so the checks can tell that each quantity travels with
    // its own item.
    game.Put(game.Bag(0), kPlanks, 6);
    game.Put(game.Bag(1), kAxe, 1);
    game.Put(game.Bag(2), kWoodenSword, 1);
    game.Put(game.Bag(3), kWoodenSword, 1);
    OpenPanel(game);
    Drag(game, BagSlotName(0), BagSlotName(1));
    EXPECT_EQ(game.Bag(0).itemCode, kAxe);
    EXPECT_EQ(game.Bag(0).itemQuantity, 1);
    EXPECT_EQ(game.Bag(1).itemCode, kPlanks);
    EXPECT_EQ(game.Bag(1).itemQuantity, 6);

    // Both slots hold the same code, so a swap looks like no change. What counts is that they do
    // not merge into a stack of 2 and an empty slot.
    Drag(game, BagSlotName(2), BagSlotName(3));
    EXPECT_EQ(game.Bag(2).itemQuantity, 1) << "equipment never stacks";
    EXPECT_EQ(game.Bag(3).itemQuantity, 1);
    EXPECT_EQ(game.Bag(3).itemCode, kWoodenSword);
}

TEST(InventoryDrag, DraggingAWeaponOntoTheWornSlotWearsIt) {
    InventoryTestGame game;
    game.Put(game.Bag(0), kWoodenSword, 1);
    game.Put(game.Bag(1), kStoneSword, 1);
    game.Put(game.Bag(2), kLeatherCap, 1);
    OpenPanel(game);
    Drag(game, BagSlotName(0), "EquipmentSlot0");
    EXPECT_EQ(game.Melee().itemCode, kWoodenSword);
    EXPECT_TRUE(game.Bag(0).isEmpty);
    EXPECT_NE(
        game.Inv().meleeWeaponAttackPower->text.find(std::to_string(game.Def(kWoodenSword).attackPower)),
        std::string::npos);

    // The worn slots take only their kind, and only what the character's level allows.
    Drag(game, BagSlotName(1), "EquipmentSlot0");
    // The stone sword needs level 2. A refused drop must leave both slots as they were, with no
    // half of a swap carried out.
    EXPECT_EQ(game.Melee().itemCode, kWoodenSword);
    EXPECT_EQ(game.Bag(1).itemCode, kStoneSword);
    EXPECT_TRUE(game.Alerted("Alerts.NotHighEnoughLevel"));
    // The cap is equipment too, but of another kind, so the weapon slot refuses it.
    Drag(game, BagSlotName(2), "EquipmentSlot0");
    EXPECT_EQ(game.Melee().itemCode, kWoodenSword);
    EXPECT_EQ(game.Bag(2).itemCode, kLeatherCap);
    // This slot is empty, so the refusal can only come from the kind of item and not from a lack
    // of room.
    Drag(game, BagSlotName(2), "PotionSlot1");
    EXPECT_TRUE(game.Potion(1).isEmpty);
    EXPECT_EQ(game.Bag(2).itemCode, kLeatherCap);
}

TEST(InventoryDrag, NothingMovesOffTheSlotsOrWhileAGamepadDrives) {
    InventoryTestGame game;
    game.Put(game.Bag(0), kPlanks, 6);
    OpenPanel(game);
    Drag(game, BagSlotName(0), "InspectPanel");
    EXPECT_EQ(game.Bag(0).itemQuantity, 6);
    // A stack dropped on its own slot must neither merge with itself, which would give 12, nor be
    // emptied.
    Drag(game, BagSlotName(0), BagSlotName(0));
    EXPECT_EQ(game.Bag(0).itemQuantity, 6);
    EXPECT_FALSE(game.Inv().isDragActive);

    // The mouse is driven exactly as before, so only this flag can keep the stack in place. It is
    // not reset, so drags that should work belong above this line.
    PlayerMovement::instance->isControllerEnabled = true;
    Drag(game, BagSlotName(0), BagSlotName(5));
    EXPECT_EQ(game.Bag(0).itemQuantity, 6);
    EXPECT_TRUE(game.Bag(5).isEmpty);
}
