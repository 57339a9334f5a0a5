/*
 * Builds the people of the home island and the panels through which the player talks, trades and
 * gives gifts. The residents share one dialogue panel and one shop: these are built once, their
 * references are gathered in SharedPanels and copied into each resident, and their buttons ask at
 * the moment of the press which resident is current. Walkers share a smaller panel, while the
 * assistant and the gem dealer have panels of their own. Texts, goods and positions come from the
 * shops file and from named spots on the island's map. The entry function's order matters, because
 * later steps read what earlier ones stored in the managers.
 */
#include "game/scenes/ResidentsSection.h"

#include <map>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/farming/RepTimer.h"
#include "game/items/InventoryManager.h"
#include "game/residents/CheckInRange.h"
#include "game/residents/CloseAllVendorsTabs.h"
#include "game/residents/DiamondsVendor.h"
#include "game/residents/NPC_Assistant.h"
#include "game/residents/NpcDialogue.h"
#include "game/residents/NpcPatrol.h"
#include "game/residents/ReputationManager.h"
#include "game/residents/ResidentQuestCall.h"
#include "game/residents/ResidentsFeedback.h"
#include "game/residents/ResidentsListSO.h"
#include "game/residents/VendorItemSlot.h"
#include "game/scenes/HudSlots.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/scenes/WorldBubbleBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
// With two pages this gives twelve shop slots, numbered 0 to 11 across the pages.
constexpr int kSlotsPerPage = 6;
constexpr int kShopPages = 2;
/// A resident's solid body at its feet, and the wider area in which the character is beside it.
constexpr Vec2 kBodySize{0.6f, 0.35f};
// PlaceBody centres this area 0.4 above the feet, so it runs from 0.8 below them to 1.6 above, and
// 1.3 to either side.
constexpr Vec2 kReachSize{2.6f, 2.4f};
// Height of the bubbles over a body's origin, shared by residents, walkers, the assistant and the
// gem dealer.
constexpr float kBubbleUp = 2.1f;
/// The saved-game suffix of the shared gift cooldown.
constexpr const char* kGiftCooldownKey = "ReputationGift";

// The resident being dealt with now, or null when CloseAllVendorsTabs does not exist or has none.
// The panel buttons call this when pressed rather than keeping a resident from build time, which
// is what lets one panel serve them all.
NpcDialogue* Current() {
    CloseAllVendorsTabs* vendors = CloseAllVendorsTabs::instance.Get();
    return vendors ? vendors->Current() : nullptr;
}

// Turns a method of NpcDialogue into a button action on whichever resident is current; with no
// current resident the press does nothing.
void WithCurrent(void (NpcDialogue::*action)()) {
    if (NpcDialogue* npc = Current()) (npc->*action)();
}

/// The shared panels every resident fills when it is talked to.
struct SharedPanels {
    // This object is not attached to the scene. It is filled by the two panel builders and read by
    // BuildResident, so both builders must have run before the first resident is made.
    NpcDialogue refs;  // a holder of the references copied into each resident
    // Points at the inspect panel inside CloseAllVendorsTabs. It has to be set before
    // BuildShopPanel, which dereferences it without a check.
    VendorInspectPanel* inspect = nullptr;
    // Set by BuildShopPanel, then listed among the vendor tabs by the entry function.
    SceneObject* shop = nullptr;
};

// ---- The dialogue panel ------------------------------------------------------------------

void OpenQuestOrSayNone() {
    // The alert appears when there is a current resident but no quest tab could be opened for it.
    // With no current resident the press stays silent.
    NpcDialogue* npc = Current();
    if (npc && !OpenResidentQuestTab(*npc)) residents::WorldAlert("Residents.NoQuest");
}

// Builds the panel once and records its parts in refs. Portrait, name, title and line are left
// without content here, since they belong to whichever resident is talking.
void BuildDialoguePanel(SceneObject& canvas, NpcDialogue& refs) {
    SceneObject& panel = UiFactory::Rect(canvas, "ResidentDialogue", kBottom, {0, 24}, {860, 230});
    UiFactory::SkinImage(panel, "ui/panel");
    SceneObject& frame = UiFactory::Rect(panel, "PortraitFrame", kTopLeft, {22, -24}, {128, 128});
    UiFactory::SkinImage(frame, "ui/slot").raycastTarget = false;
    refs.portraitImage = &UiFactory::Icon(frame, "ResidentPortrait", nullptr, kCentre, {0, 0}, {112, 112});
    refs.nameText =
        &UiFactory::PlainText(panel, "ResidentName", kTopLeft, {16, -156}, {140, 30}, 20, UiFactory::kInk);
    refs.titleText =
        &UiFactory::PlainText(panel, "ResidentTitle", kTopLeft, {16, -186}, {140, 26}, 15, UiFactory::kInk);
    refs.dialogueText = &UiFactory::PlainText(panel, "ResidentLine", kTopLeft, {172, -22}, {660, 110}, 20,
                                              UiFactory::kInk, TextAnchor::UpperLeft);
    // The next, close, trade, gift and quest buttons are stored as scene objects, so a resident
    // can show or hide a whole button. Skip is not stored, so NpcDialogue gets no reference to it.
    refs.nextLineGO =
        &UiFactory::Button(panel, "ResidentNextLine", "Residents.Next", {1, 1}, {-16, -136}, {130, 44}, [] {
             WithCurrent(&NpcDialogue::NextLineButton);
         }).sceneObject();
    UiFactory::Button(panel, "ResidentSkip", "Residents.Skip", {1, 1}, {-156, -136}, {110, 44},
                      [] { WithCurrent(&NpcDialogue::Skip); });
    refs.closeDialogueBut =
        &UiFactory::Button(panel, "ResidentDialogueClose", "Buttons.Close", {1, 0}, {-16, 14}, {130, 44}, [] {
             WithCurrent(&NpcDialogue::CloseDialogueTab);
         }).sceneObject();
    // One parent for the three action buttons, so they can be switched together as well as singly.
    // They start at 0, 172 and 344 and are 160 wide, ending at 504 within the 520 of the row.
    SceneObject& actions = UiFactory::Rect(panel, "ResidentActions", {0, 0}, {172, 14}, {520, 44});
    refs.vendorButtonsParentGO = &actions;
    refs.shopButtonGO =
        &UiFactory::Button(actions, "ResidentShopButton", "Residents.Trade", {0, 0}, {0, 0}, {160, 44}, [] {
             WithCurrent(&NpcDialogue::OpenVendorTab);
         }).sceneObject();
    // Gifts are handled by ReputationManager and not by the resident, so WithCurrent does not fit:
    // the action needs both the manager and the current resident, and does nothing if either is
    // missing.
    refs.repButtonGO =
        &UiFactory::Button(actions, "ResidentGiftButton", "Residents.Gifts", {0, 0}, {172, 0}, {160, 44}, [] {
             ReputationManager* reputation = ReputationManager::instance.Get();
             NpcDialogue* npc = Current();
             if (reputation && npc) reputation->UpdateHandInRepTab(*npc, true);
         }).sceneObject();
    refs.questButtonGO = &UiFactory::Button(actions, "ResidentQuestButton", "Residents.Quest", {0, 0},
                                            {344, 0}, {160, 44}, OpenQuestOrSayNone)
                              .sceneObject();
    refs.dialogueGO = &panel;
    // The next-line button is read from refs right here, so this call has to come after the button
    // was stored.
    UiFactory::Navigable(panel, refs.nextLineGO.Get(), [] { WithCurrent(&NpcDialogue::CloseDialogueTab); });
    panel.SetActive(false);
}

// ---- The shop panel ----------------------------------------------------------------------

Text& InspectLine(SceneObject& parent, const std::string& name, float y, int size = 16) {
    // One line of the inspect area, with y counted from its top. The rows are 20 apart, at -104,
    // -124, -144 and -164; the last one, 24 high, ends exactly at the area's height of 188.
    return UiFactory::PlainText(parent, name, kTopLeft, {14, y}, {370, 24}, size, UiFactory::kCream,
                                TextAnchor::MiddleLeft);
}

// Fills the panel record that belongs to CloseAllVendorsTabs. There is one such record for all
// shops, so its contents always describe the item inspected last.
void BuildInspect(SceneObject& shop, VendorInspectPanel& inspect) {
    SceneObject& area = UiFactory::Rect(shop, "ShopInspect", kTopLeft, {18, -312}, {404, 188});
    UiFactory::SkinImage(area, "ui/dark_panel");
    // Set before the image below, which starts out with this sprite.
    inspect.blankSprite = UiFactory::Sprite("icon/trans");
    inspect.itemInspectImage =
        &UiFactory::Icon(area, "ShopInspectImage", inspect.blankSprite, kTopLeft, {12, -12}, {56, 56});
    inspect.itemNameText = &UiFactory::PlainText(area, "ShopInspectName", kTopLeft, {80, -10}, {310, 28}, 18,
                                                 UiFactory::kCream, TextAnchor::MiddleLeft);
    inspect.itemRarityText = &UiFactory::PlainText(area, "ShopInspectRarity", kTopLeft, {80, -40}, {310, 24},
                                                   15, UiFactory::kCream, TextAnchor::MiddleLeft);
    inspect.itemDescriptionText =
        &UiFactory::PlainText(area, "ShopInspectDescription", kTopLeft, {14, -68}, {376, 34}, 14,
                              UiFactory::kCream, TextAnchor::UpperLeft);
    inspect.itemValueText = &InspectLine(area, "ShopInspectPrice", -104);
    inspect.itemAPText = &InspectLine(area, "ShopInspectAttackPower", -124);
    inspect.itemASText = &InspectLine(area, "ShopInspectAttackSpeed", -144);
    inspect.itemArmorText = &InspectLine(area, "ShopInspectArmor", -164);
    // Shares the price's height of -104 but starts at x 200, so the price text should stay short
    // enough not to run into it.
    inspect.itemLevelReqText =
        &UiFactory::PlainText(area, "ShopInspectLevel", kTopLeft, {200, -104}, {190, 24}, 16,
                              UiFactory::kCream, TextAnchor::MiddleLeft);
}

// Builds the one shop all vendors use. The slots and tab buttons are created here without goods or
// prices; those depend on the resident whose shop is opened.
void BuildShopPanel(SceneObject& canvas, SharedPanels& shared) {
    NpcDialogue& refs = shared.refs;
    // Over the equipment side of the bag's panel, so the bag and its sell button stay in view.
    SceneObject& shop = UiFactory::Rect(canvas, "ResidentShop", {0, 0.5f}, {88, 10}, {440, 560});
    UiFactory::SkinImage(shop, "ui/panel");
    refs.vendorGOParent = &shop;
    shared.shop = &shop;
    refs.storeNameText =
        &UiFactory::PlainText(shop, "ShopTitle", kTopLeft, {18, -14}, {290, 36}, 22, UiFactory::kInk);
    Button& close = UiFactory::Button(shop, "ShopClose", "Buttons.Close", {1, 1}, {-14, -12}, {110, 40}, [] {
        if (CloseAllVendorsTabs* vendors = CloseAllVendorsTabs::instance.Get()) vendors->CloseVendorTab();
    });
    // The parent of both pages. The pages fill the same rectangle, so they are alternatives, and
    // the tab buttons below pass a page number to choose between them.
    SceneObject& goods = UiFactory::Rect(shop, "ShopGoods", kTopLeft, {18, -60}, {404, 200});
    refs.vendorItemsGO = &goods;
    for (int page = 0; page < kShopPages; ++page) {
        SceneObject& pageGO =
            UiFactory::Rect(goods, "ShopPage" + std::to_string(page), kTopLeft, {0, 0}, {404, 200});
        refs.vendorTabsArr.emplace_back(&pageGO);
        for (int i = 0; i < kSlotsPerPage; ++i) {
            // Numbers run on across pages and positions start again on each page. Slot 4 of page 1
            // is number 1 * 6 + 4 = 10 and stands at x = (4 % 3) * 136 = 136, y = -(4 / 3) * 100 =
            // -100, with 4 / 3 cut to 1 by integer division.
            const int slotNum = page * kSlotsPerPage + i;
            SceneObject& slotGO = UiFactory::Rect(
                pageGO, "VendorSlot" + std::to_string(slotNum), kTopLeft,
                {static_cast<float>(i % 3) * 136, -static_cast<float>(i / 3) * 100}, {124, 92});
            UiFactory::SkinImage(slotGO, "ui/slot");
            auto& slot = slotGO.AddComponent<VendorItemSlot>();
            slot.vendorSlotNum = slotNum;
            slot.itemImage = &UiFactory::Icon(slotGO, "Icon", nullptr, kTop, {0, -8}, {52, 52});
            slot.itemCostText =
                &UiFactory::PlainText(slotGO, "Cost", kBottom, {0, 4}, {110, 24}, 16, UiFactory::kCream);
            // The listener goes straight to its own slot through an ObjectRef, so it needs no
            // current resident to be found first and does nothing once the slot is gone.
            slotGO.AddComponent<Button>().onClick.AddListener([ref = ObjectRef<VendorItemSlot>(slot)] {
                if (VendorItemSlot* s = ref.Get()) s->SelectSlot();
            });
            // Slots are appended in the order of their numbers, so an index in vendorSlots equals
            // the slot's vendorSlotNum. Building the pages in another order would break that
            // match.
            refs.vendorSlots.emplace_back(&slot);
        }
    }
    // Page numbers count from 0 in the code but from 1 in the text keys, so page 0 is labelled by
    // Residents.Page1. The buttons are appended in page order, parallel to vendorTabsArr.
    for (int page = 0; page < kShopPages; ++page) {
        Button& tab = UiFactory::Button(shop, "ShopTab" + std::to_string(page),
                                        "Residents.Page" + std::to_string(page + 1), kTopLeft,
                                        {18.0f + page * 70.0f, -266}, {60, 40}, [page] {
                                            // The page is captured by value, because the loop
                                            // variable is gone by the time of the press.
                                            if (NpcDialogue* npc = Current())
                                                npc->EnableSpecificVendorTab(page);
                                        });
        refs.vendorTabsButtons.emplace_back(&tab.sceneObject());
    }
    refs.tabText =
        &UiFactory::PlainText(shop, "ShopTabText", kTopLeft, {170, -266}, {140, 40}, 16, UiFactory::kInk);
    // Has to run before the lookup on the next line, which finds the area by the name BuildInspect
    // gives it.
    BuildInspect(shop, *shared.inspect);
    refs.inspectVendorItemTabGO = shop.FindChild("ShopInspect");
    UiFactory::Button(shop, "ShopBuyButton", "Residents.Buy", kBottom, {0, 8}, {180, 44},
                      [] { WithCurrent(&NpcDialogue::BuyItem); });
    // Taking front() needs at least one slot, so neither the page count nor the slots per page may
    // drop to zero.
    UiFactory::Navigable(shop,
                         refs.vendorSlots.front()->sceneObject().GetComponent<Button>()
                             ? &refs.vendorSlots.front()->sceneObject()
                             : nullptr,
                         [] {
                             // Closing goes through CloseAllVendorsTabs, as with the close button,
                             // and not through the resident.
                             if (CloseAllVendorsTabs* vendors = CloseAllVendorsTabs::instance.Get())
                                 vendors->CloseVendorTab();
                         });
    (void)close;
    // Starts hidden; the trade button of the dialogue panel leads here through OpenVendorTab.
    shop.SetActive(false);
}

// ---- Reputation: the hand-in panel and the tab -------------------------------------------

ReputationMeterUI BuildMeter(SceneObject& parent, const std::string& name, Vec2 at, float heartSize,
                             const Sprite* emptyHeart) {
    // Builds a row of hearts with a bar below and returns the references by value for the caller
    // to store. For a heart size of 30 the hearts start 32 apart, the bar lies 36 below the top,
    // and the row is 64 high.
    ReputationMeterUI meter;
    SceneObject& row = UiFactory::Rect(parent, name, kTopLeft, at,
                                       {ReputationManager::kMaxHearts * (heartSize + 2), heartSize + 34});
    // Hearts are appended from left to right and all begin empty, so index 0 is the first heart to
    // look at when filling the row from the left.
    for (int i = 0; i < ReputationManager::kMaxHearts; ++i) {
        meter.heartsSprites.emplace_back(&UiFactory::Icon(row, "Heart" + std::to_string(i), emptyHeart,
                                                          kTopLeft, {i * (heartSize + 2), 0},
                                                          {heartSize, heartSize}));
    }
    // The width leaves out the gap after the last heart, so the bar ends level with that heart.
    SceneObject& bar = UiFactory::Rect(row, "Bar", kTopLeft, {0, -(heartSize + 6)},
                                       {ReputationManager::kMaxHearts * (heartSize + 2) - 2, 22});
    UiFactory::SkinImage(bar, "ui/dark_panel").raycastTarget = false;
    // The fill is 8 units narrower and 8 lower than the bar (14 against 22), which leaves a rim of
    // 4 all round when it is full.
    meter.repFillImg = &UiFactory::FillBar(bar, "Fill", "ui/bar_fill_xp",
                                           {ReputationManager::kMaxHearts * (heartSize + 2) - 10, 14});
    meter.repStatsText =
        &UiFactory::PlainText(bar, "Stats", kCentre, {0, 0}, {200, 22}, 14, UiFactory::kCream);
    return meter;
}

// Builds the panel for giving gifts to one resident and stores its widgets in the reputation
// manager. The manager's empty-heart sprite must already be set, since the meter is built with it.
void BuildHandInPanel(SceneObject& canvas, ReputationManager& reputation, RepTimer& timer) {
    SceneObject& panel = UiFactory::Rect(canvas, "ReputationHandIn", kCentre, {0, 60}, {640, 380});
    UiFactory::SkinImage(panel, "ui/panel");
    UiFactory::Label(panel, "HandInTitle", "Reputation.HandInTitle", kTop, {0, -12}, {400, 34}, 24,
                     UiFactory::kInk);
    reputation.NPCImage = &UiFactory::Icon(panel, "HandInPortrait", nullptr, kTopLeft, {24, -56}, {80, 80});
    reputation.NPCNameText = &UiFactory::PlainText(panel, "HandInName", kTopLeft, {116, -56}, {300, 28}, 20,
                                                   UiFactory::kInk, TextAnchor::MiddleLeft);
    reputation.NPCTitleText = &UiFactory::PlainText(panel, "HandInSubtitle", kTopLeft, {116, -84}, {300, 24},
                                                    15, UiFactory::kInk, TextAnchor::MiddleLeft);
    reputation.handInMeter = BuildMeter(panel, "HandInMeter", {116, -112}, 30, reputation.emptyHeartSprite);
    // Ordered by column, like giftNums below; the two arrays are read with the same index and have
    // to be changed together.
    const char* captions[6] = {"Reputation.TokenOne", "Reputation.TokenTwo", "Reputation.Favorite",
                               "Reputation.Favorite", "Reputation.Favorite", "Reputation.Favorite"};
    // Tokens first, then the four favourites; the button numbers are the gift numbers.
    const int giftNums[6] = {4, 5, 0, 1, 2, 3};
    SceneObject* first = nullptr;
    // Column i stands at 24 + 100 * i, so the sixth begins at 524 and ends at 614 inside the 640
    // of the panel. Column 0 carries gift 4 and column 2 carries gift 0.
    for (int i = 0; i < 6; ++i) {
        SceneObject& gift = UiFactory::Rect(panel, "GiftButton" + std::to_string(giftNums[i]), kTopLeft,
                                            {24.0f + i * 100.0f, -196}, {90, 110});
        UiFactory::SkinImage(gift, "ui/slot");
        // Stored under the loop position, not the gift number: the picture of GiftButton4 is in
        // giftImages[0], and the quantity text follows the same rule.
        reputation.giftImages[i] = &UiFactory::Icon(gift, "Icon", nullptr, kTop, {0, -8}, {50, 50});
        reputation.giftQtyTexts[i] =
            &UiFactory::PlainText(gift, "Qty", kBottom, {0, 26}, {80, 20}, 15, UiFactory::kCream);
        UiFactory::Label(gift, "Caption", captions[i], kBottom, {0, 4}, {88, 20}, 12, UiFactory::kCream);
        // The press reports the gift number, captured by value, so HandInItem(4) comes from the
        // leftmost button.
        gift.AddComponent<Button>().onClick.AddListener([num = giftNums[i]] {
            if (ReputationManager* r = ReputationManager::instance.Get()) r->HandInItem(num);
        });
        // Keeps the leftmost button, the first token, as the one given to Navigable below.
        if (!first) first = &gift;
    }
    UiFactory::Label(panel, "GiftCooldownLabel", "Reputation.GiftCooldown", {0, 0}, {24, 22}, {220, 30}, 15,
                     UiFactory::kInk);
    // The same timer also gets a text in the reputation tab, so one shared cooldown can be shown
    // in both places.
    timer.vendorTabTimerText = &UiFactory::PlainText(panel, "GiftCooldownText", {0, 0}, {250, 22}, {160, 30},
                                                     16, UiFactory::kInk, TextAnchor::MiddleLeft);
    UiFactory::Button(panel, "HandInClose", "Buttons.Close", {1, 0}, {-18, 16}, {130, 44}, [] {
        if (ReputationManager* r = ReputationManager::instance.Get()) r->CloseRepVendorTab();
    });
    UiFactory::Navigable(panel, first, [] {
        if (ReputationManager* r = ReputationManager::instance.Get()) r->CloseRepVendorTab();
    });
    reputation.repTabVendor = &panel;
}

/// What a resident likes (the four favourites) and what its reputation unlocks (the goods of
/// six hearts, twelve hearts and a full bar), as small pictures under its meter.
void BuildGiftsRow(SceneObject& entry, const ReputationNPCSO& record, const InventoryManager& inventory) {
    // Looks an item up by its code and draws its picture. An unknown code gives no item, and the
    // icon is then made with a null sprite, so the places of the other pictures do not shift.
    auto icon = [&](const std::string& name, int code, float x) {
        const ItemDef* item = inventory.ReturnItemScriptByItemCode(code);
        UiFactory::Icon(entry, name, item ? item->itemSprite : nullptr, kTopLeft, {x, -120}, {24, 24});
    };
    UiFactory::Label(entry, "Likes", "Reputation.Likes", kTopLeft, {10, -120}, {70, 24}, 13,
                     UiFactory::kCream);
    // Four pictures at 84, 112, 140 and 168; the last ends at 192, short of the rewards caption at
    // 206.
    for (int f = 0; f < 4; ++f) icon("Favorite" + std::to_string(f), record.favorites[f], 84.0f + f * 28.0f);
    UiFactory::Label(entry, "Rewards", "Reputation.Rewards", kTopLeft, {206, -120}, {100, 24}, 13,
                     UiFactory::kCream);
    // The rewards stand at 310, 338 and 366, so the last one ends at 390 within the entry's 420.
    for (int r = 0; r < 3; ++r) icon("Reward" + std::to_string(r), record.rewards[r], 310.0f + r * 28.0f);
}

// Draws one entry per reputation record. Names, portraits, favourites and rewards are read from
// the records now, so the entry function must have filled them in beforehand.
void BuildReputationTab(SceneObject& canvas, ReputationManager& reputation, RepTimer& timer,
                        const InventoryManager& inventory) {
    SceneObject& tab = UiFactory::Rect(canvas, "ReputationTab", kCentre, {0, 10}, {900, 600});
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "ReputationTitle", "Reputation.Title", kTop, {0, -14}, {500, 40}, 28,
                     UiFactory::kInk);
    Button& close =
        UiFactory::Button(tab, "ReputationTabClose", "Buttons.Close", {1, 1}, {-16, -14}, {130, 44}, [] {
            if (ReputationManager* r = ReputationManager::instance.Get()) r->CloseReputationTab();
        });
    for (size_t i = 0; i < reputation.repNPCSOArr.size(); ++i) {
        const ReputationNPCSO& record = reputation.repNPCSOArr[i];
        // Two columns, filled row by row: record 3 gets x = 24 + 1 * 430 = 454 and y = -70 - 1 *
        // 160 = -230. Three rows end 540 below the top, just above the cooldown line, so the
        // layout has room for six records.
        const float x = 24.0f + static_cast<float>(i % 2) * 430.0f;
        const float y = -70.0f - static_cast<float>(i / 2) * 160.0f;
        SceneObject& entry =
            UiFactory::Rect(tab, "ResidentEntry" + std::to_string(i), kTopLeft, {x, y}, {420, 150});
        UiFactory::SkinImage(entry, "ui/dark_panel");
        UiFactory::Icon(entry, "Portrait", record.portrait, kTopLeft, {10, -10}, {64, 64});
        UiFactory::Label(entry, "Name", record.nameKey, kTopLeft, {84, -8}, {320, 26}, 18, UiFactory::kCream);
        UiFactory::Label(entry, "Subtitle", record.titleKey, kTopLeft, {84, -34}, {320, 22}, 14,
                         UiFactory::kCream);
        // Meters are appended in record order, so entries[i] belongs to repNPCSOArr[i].
        reputation.entries.push_back(BuildMeter(entry, "Meter", {84, -62}, 24, reputation.emptyHeartSprite));
        BuildGiftsRow(entry, record, inventory);
    }
    UiFactory::Label(tab, "ReputationCooldownLabel", "Reputation.GiftCooldown", {0, 0}, {24, 16}, {220, 30},
                     15, UiFactory::kInk);
    timer.Time = &UiFactory::PlainText(tab, "ReputationCooldownText", {0, 0}, {250, 16}, {160, 30}, 16,
                                       UiFactory::kInk, TextAnchor::MiddleLeft);
    // The close button is the one button on this tab, so it is also what Navigable receives.
    UiFactory::Navigable(tab, &close.sceneObject(), [] {
        if (ReputationManager* r = ReputationManager::instance.Get()) r->CloseReputationTab();
    });
    reputation.repTab = &tab;
    // The UI manager may be absent; the reputation manager keeps its own reference to the tab
    // either way.
    if (UIManager* ui = FindManager<UIManager>(UIManager::kHostName)) ui->reputationTab = &tab;
}

// ---- The residents in the world ----------------------------------------------------------

std::map<std::string, Vec2> Spots(PlayerBaseBuilder& builder) {
    // Collects the named places on the island's map as world positions. With no island or map the
    // result is empty, and nobody is placed.
    std::map<std::string, Vec2> spots;
    SceneObject* home = builder.world.FindChild("HomeIsland");
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    if (!map) return spots;
    for (const TilemapObject* object : map->Objects()) {
        // Two spots with the same name do not both survive: the later one in the map's object list
        // replaces the earlier.
        if (object->type == "residentSpot") spots[object->name] = map->ObjectWorldCenter(*object);
    }
    return spots;
}

// Shared by residents, the assistant and the gem dealer: a standing figure with a solid body and a
// trigger area. Walkers are built separately because they move.
SceneObject& PlaceBody(SceneObject& parent, const std::string& name, const std::string& art, Vec2 at) {
    SceneObject& body = parent.CreateChild(name);
    body.transform().SetPosition({at.x, at.y, 0.0f});
    // The art value is a path prefix. Each figure's art needs an idle_down_0 picture for its first
    // pose, and a portrait under the same prefix is looked up by the callers.
    body.AddComponent<SpriteRenderer>().SetSprite(art + "/idle_down_0");
    // Raised by half its height, 0.175, so that the box rests on the feet.
    body.AddComponent<BoxCollider2D>(kBodySize).SetOffset({0.0f, kBodySize.y / 2});
    auto& reach = body.AddComponent<BoxCollider2D>(kReachSize);
    reach.SetOffset({0.0f, 0.4f});
    // As a trigger the wide area reports the character without blocking the way.
    reach.SetTrigger(true);
    return body;
}

// Makes one resident from its design and wires it to the shared panels. The panels are not
// duplicated, so whatever one resident writes into them is overwritten when another one uses them.
void BuildResident(PlayerBaseBuilder& builder, SceneObject& root, const ResidentSO& design, Vec2 at,
                   const SharedPanels& shared) {
    SceneObject& body = PlaceBody(root, "Resident_" + design.spot, design.art, at);
    auto& npc = body.AddComponent<NpcDialogue>();
    const NpcDialogue& refs = shared.refs;
    npc.resident = design;
    npc.art = design.art;
    npc.npcPortrait = UiFactory::Sprite((design.art + "/portrait").c_str());
    // From here on the references are copied field by field. A new shared widget therefore needs
    // three changes: the field, the line in the panel builder and a line here.
    npc.dialogueGO = refs.dialogueGO;
    npc.dialogueText = refs.dialogueText;
    npc.portraitImage = refs.portraitImage;
    npc.nameText = refs.nameText;
    npc.titleText = refs.titleText;
    npc.closeDialogueBut = refs.closeDialogueBut;
    npc.vendorButtonsParentGO = refs.vendorButtonsParentGO;
    npc.nextLineGO = refs.nextLineGO;
    npc.shopButtonGO = refs.shopButtonGO;
    npc.repButtonGO = refs.repButtonGO;
    npc.questButtonGO = refs.questButtonGO;
    npc.vendorGOParent = refs.vendorGOParent;
    npc.vendorItemsGO = refs.vendorItemsGO;
    npc.inspectVendorItemTabGO = refs.inspectVendorItemTabGO;
    npc.storeNameText = refs.storeNameText;
    npc.tabText = refs.tabText;
    npc.vendorTabsArr = refs.vendorTabsArr;
    npc.vendorTabsButtons = refs.vendorTabsButtons;
    npc.vendorSlots = refs.vendorSlots;
    // The picture tells shops from mere talk. The press addresses this resident directly through
    // its ObjectRef, not through Current(), because it is what starts the conversation.
    Button& bubble = BuildWorldBubble(WorldBubbleCanvas(builder), "ResidentBubble_" + design.spot,
                                      design.isVendor ? "world/bubble_shop" : "world/bubble_talk", body,
                                      {0.0f, kBubbleUp}, [ref = ObjectRef<NpcDialogue>(npc)] {
                                          if (NpcDialogue* n = ref.Get()) n->EnableDialogueTab();
                                      });
    npc.interactEmote = &bubble.sceneObject();
    npc.interactButton = &bubble;
    // The list lets CloseAllVendorsTabs reach all residents. The entry function creates that
    // object before any resident, so that this lookup can find it.
    if (auto* vendors = FindManager<CloseAllVendorsTabs>(builder.scene, CloseAllVendorsTabs::kHostName))
        vendors->allNpcDialogueScriptsArr.emplace_back(&npc);
}

// Makes a patrolling figure. Walkers have no solid box, just a trigger, so they do not block the
// character; their talk panel and its texts are passed in and shared among them.
void BuildWalker(PlayerBaseBuilder& builder, SceneObject& root, const WalkerSO& design, Vec2 at,
                 SceneObject& talkPanel, Text& line, Text& name, Text& title, UIImage& portrait) {
    SceneObject& body = root.CreateChild("Walker_" + design.spot);
    body.AddComponent<SpriteRenderer>().SetSprite(design.art + "/idle_down_0");
    // Kinematic, so the figure is moved by script and not pushed around by gravity or collisions.
    body.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& reach = body.AddComponent<BoxCollider2D>(Vec2{1.4f, 1.4f});
    reach.SetOffset({0.0f, 0.4f});
    reach.SetTrigger(true);
    auto& walker = body.AddComponent<NpcPatrol>();
    // The design gives waypoints relative to the spot. With the spot at (10, 4), an offset of (2,
    // 0) becomes the point (12, 4). The spot reaches the walker through these points alone; the
    // body's transform is not set here.
    for (const Vec2& offset : design.waypoints)
        walker.pointsArr.push_back({at.x + offset.x, at.y + offset.y});
    walker.idleTimer = design.idleTimer;
    walker.dialogueLines = design.lines;
    walker.nameKey = design.nameKey;
    walker.titleKey = design.titleKey;
    walker.art = design.art;
    walker.portraitSprite = UiFactory::Sprite((design.art + "/portrait").c_str());
    // From here down, the same panel and texts go into each walker, so they show the words of one
    // walker at a time.
    walker.dialogueTab = &talkPanel;
    walker.dialogueText = &line;
    walker.mainNameText = &name;
    walker.subNameText = &title;
    walker.npcImage = &portrait;
    Button& bubble =
        BuildWorldBubble(WorldBubbleCanvas(builder), "WalkerBubble_" + design.spot, "world/bubble_talk", body,
                         {0.0f, kBubbleUp}, [ref = ObjectRef<NpcPatrol>(walker)] {
                             if (NpcPatrol* w = ref.Get()) w->ClickInteractiveButton();
                         });
    walker.interactiveCanvas = &bubble.sceneObject();
}

// ---- The assistant and the gem dealer ----------------------------------------------------

void BuildAssistant(PlayerBaseBuilder& builder, SceneObject& root, const ResidentsListSO& list, Vec2 at) {
    // The assistant is split in two: the figure in the world, and a separate scene object that
    // carries NPC_Assistant and owns the panel.
    SceneObject& body = PlaceBody(root, "Assistant", list.assistantArt, at);
    auto& assistant = builder.scene.CreateObject(NPC_Assistant::kHostName).AddComponent<NPC_Assistant>();
    // Connects the halves: the figure has the trigger area, so the range check sits on it and
    // reports to the component elsewhere.
    body.AddComponent<CheckInRange>().npcAssistantRef = &assistant;
    Button& bubble = BuildWorldBubble(WorldBubbleCanvas(builder), "AssistantBubble", "world/bubble_question",
                                      body, {0.0f, kBubbleUp}, [] {
                                          if (NPC_Assistant* a = NPC_Assistant::instance.Get())
                                              a->OpenAssistantTab();
                                      });
    assistant.emoteCanvas = &bubble.sceneObject();
    // Hidden at first, since the character is not in range when the scene is built.
    bubble.sceneObject().SetActive(false);

    SceneObject& tab = UiFactory::Rect(builder.canvas, "AssistantTab", kCentre, {0, 20}, {820, 460});
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Icon(tab, "AssistantPortrait", UiFactory::Sprite((list.assistantArt + "/portrait").c_str()),
                    kTopLeft, {22, -20}, {72, 72});
    UiFactory::Label(tab, "AssistantName", "Residents.Sage.Name", kTopLeft, {106, -24}, {300, 30}, 22,
                     UiFactory::kInk);
    UiFactory::Label(tab, "AssistantTitle", "Residents.Sage.Title", kTopLeft, {106, -56}, {300, 24}, 15,
                     UiFactory::kInk);
    Button& close =
        UiFactory::Button(tab, "AssistantClose", "Buttons.Close", {1, 1}, {-16, -14}, {130, 44}, [] {
            if (NPC_Assistant* a = NPC_Assistant::instance.Get()) a->CloseAssistantTab();
        });
    SceneObject& answer = UiFactory::Rect(tab, "AssistantAnswer", kTopLeft, {420, -110}, {380, 280});
    UiFactory::SkinImage(answer, "ui/dark_panel");
    assistant.descriptionText = &UiFactory::PlainText(answer, "Text", kCentre, {0, 0}, {350, 250}, 18,
                                                      UiFactory::kCream, TextAnchor::UpperLeft);
    // Remembers the first question on any page, as the control to hand to Navigable.
    SceneObject* first = nullptr;
    // All pages share one rectangle and are switched by the page buttons below. Question q of a
    // page stands 58 * q down, so question 2 is at -116, with 8 units between buttons.
    for (size_t p = 0; p < list.questionPages.size(); ++p) {
        SceneObject& page =
            UiFactory::Rect(tab, "QuestionPage" + std::to_string(p), kTopLeft, {22, -110}, {380, 280});
        for (size_t q = 0; q < list.questionPages[p].size(); ++q) {
            // The answer's key is stored inside the callback, because the list it comes from is a
            // local of the entry function and is gone when the button is pressed.
            Button& question = UiFactory::Button(
                page, "Question" + std::to_string(p) + "_" + std::to_string(q),
                list.questionPages[p][q].questionKey, kTopLeft, {0, -static_cast<float>(q) * 58}, {380, 50},
                [key = list.questionPages[p][q].answerKey] {
                    if (NPC_Assistant* a = NPC_Assistant::instance.Get()) a->UpdateQuestionText(key);
                });
            if (!first) first = &question.sceneObject();
        }
        // Appended in page order, so the number that a page button passes to PickQuestionTab is
        // the index of its page here.
        assistant.questionsTabArr.emplace_back(&page);
        UiFactory::Button(tab, "QuestionPageButton" + std::to_string(p),
                          "Zozura.Page" + std::to_string(p + 1), {0, 0},
                          {22.0f + static_cast<float>(p) * 130, 20}, {120, 44}, [num = static_cast<int>(p)] {
                              if (NPC_Assistant* a = NPC_Assistant::instance.Get()) a->PickQuestionTab(num);
                          });
    }
    // A list without questions leaves first null, and the close button takes its place.
    UiFactory::Navigable(tab, first ? first : &close.sceneObject(), [] {
        if (NPC_Assistant* a = NPC_Assistant::instance.Get()) a->CloseAssistantTab();
    });
    assistant.assistantTab = &tab;
}

// The gem dealer's counterpart of WithCurrent: it finds the single dealer at the moment of the
// press and does nothing if there is none.
void ForGemDealer(void (DiamondsVendor::*action)()) {
    if (DiamondsVendor* vendor = DiamondsVendor::instace.Get()) (vendor->*action)();
}

// Builds the dealer's figure, its dialogue and a separate question. Resetting talents takes two
// steps, so a single press in the dialogue cannot carry it out.
void BuildGemDealer(PlayerBaseBuilder& builder, SceneObject& root, const ResidentsListSO& list, Vec2 at) {
    SceneObject& body = PlaceBody(root, "GemDealer", list.diamondsVendorArt, at);
    auto& vendor = body.AddComponent<DiamondsVendor>();
    // Text keys, not texts; they are fixed here, whereas the art comes from the list.
    vendor.npcNameKey = "Residents.Gems.Name";
    vendor.npcDialogueKey = "Residents.Gems.Line";
    vendor.npcPortrait = UiFactory::Sprite((list.diamondsVendorArt + "/portrait").c_str());
    Button& bubble =
        BuildWorldBubble(WorldBubbleCanvas(builder), "GemDealerBubble", "world/bubble_talk", body,
                         {0.0f, kBubbleUp}, [] { ForGemDealer(&DiamondsVendor::ClickInteractiveButton); });
    vendor.interactiveCanvas = &bubble.sceneObject();

    SceneObject& tab = UiFactory::Rect(builder.canvas, "GemDealerDialogue", kBottom, {0, 24}, {760, 200});
    UiFactory::SkinImage(tab, "ui/panel");
    vendor.portraitImage = &UiFactory::Icon(tab, "Portrait", nullptr, kTopLeft, {20, -20}, {96, 96});
    vendor.npcNameText =
        &UiFactory::PlainText(tab, "Name", kTopLeft, {14, -122}, {120, 26}, 18, UiFactory::kInk);
    vendor.npcDialogueText = &UiFactory::PlainText(tab, "Line", kTopLeft, {140, -20}, {600, 100}, 19,
                                                   UiFactory::kInk, TextAnchor::UpperLeft);
    // Opens the question instead of resetting at once; the reset itself hangs on the Yes button
    // below.
    Button& reset =
        UiFactory::Button(tab, "GemDealerResetTalents", "Residents.Gems.ResetTalents", {0, 0}, {140, 14},
                          {220, 46}, [] { ForGemDealer(&DiamondsVendor::OpenResetTalentsQuestionTab); });
    vendor.talentsBut = &reset.sceneObject();
    vendor.closeBut =
        &UiFactory::Button(tab, "GemDealerClose", "Buttons.Close", {1, 0}, {-16, 14}, {130, 46}, [] {
             ForGemDealer(&DiamondsVendor::CloseTab);
         }).sceneObject();
    // A child of the canvas and not of the dialogue, so that it can be shown or hidden
    // independently of it.
    SceneObject& question =
        UiFactory::Rect(builder.canvas, "GemDealerQuestion", kCentre, {0, 60}, {520, 200});
    UiFactory::SkinImage(question, "ui/dark_panel");
    UiFactory::Label(question, "Text", "Residents.Gems.Question", kTop, {0, -24}, {470, 90}, 20,
                     UiFactory::kCream);
    UiFactory::Button(question, "GemDealerYes", "Residents.Gems.Yes", kBottom, {-90, 20}, {150, 50},
                      [] { ForGemDealer(&DiamondsVendor::ResetTalents); });
    Button& no = UiFactory::Button(question, "GemDealerNo", "Residents.Gems.No", kBottom, {90, 20}, {150, 50},
                                   [] { ForGemDealer(&DiamondsVendor::CloseTab); });
    // Navigable gets the No button and CloseTab here, so neither of the two leads to ResetTalents.
    UiFactory::Navigable(question, &no.sceneObject(), [] { ForGemDealer(&DiamondsVendor::CloseTab); });
    UiFactory::Navigable(tab, &reset.sceneObject(), [] { ForGemDealer(&DiamondsVendor::CloseTab); });
    vendor.dialogueTab = &tab;
    vendor.questionTab = &question;
}

}  // namespace

// Runs after the items and the reputation manager are in the scene; without either of them it
// builds nothing at all. From here the order is managers, records, panels, then people.
void BuildResidentsSection(PlayerBaseBuilder& builder) {
    auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName);
    auto* reputation = FindManager<ReputationManager>(builder.scene, ReputationManager::kHostName);
    if (!inventory || !reputation) return;
    // A local that ends with this function, so callbacks that outlive it must not refer to it.
    const ResidentsListSO list =
        ResidentsListSO::Load(builder.context.dataDir + "/design/shops.json", inventory->itemsListSO);

    // Created before the panels and the residents: the shop fills this component's inspect panel,
    // and each resident adds itself to its list.
    auto& vendors =
        builder.scene.CreateObject(CloseAllVendorsTabs::kHostName).AddComponent<CloseAllVendorsTabs>();

    // Reputation: the records take their residents' texts, pictures and gifts.
    reputation->repTokenOneCode = list.repTokenOneCode;
    reputation->repTokenTwoCode = list.repTokenTwoCode;
    // Both heart sprites are set before any meter is built, because BuildMeter receives the empty
    // one by value at that time.
    reputation->fullHeartSprite = UiFactory::Sprite("icon/rep_heart_full");
    reputation->emptyHeartSprite = UiFactory::Sprite("icon/rep_heart_empty");
    for (const ResidentSO& resident : list.residents) {
        // Matched by resident number. A resident without a record is skipped here but can still be
        // placed in the world, just without an entry in the reputation tab.
        if (ReputationNPCSO* record = reputation->ReturnRepSOByNPCNum(resident.npcNumber)) {
            record->nameKey = resident.npcNameKey;
            record->titleKey = resident.npcTitleKey;
            record->portrait = UiFactory::Sprite((resident.art + "/portrait").c_str());
            record->favorites = resident.favorites;
            record->rewards = resident.rewards;
        }
    }
    // One timer for all residents, on the reputation manager's own object. Its wait is in
    // milliseconds, and its two texts are attached by the panel builders further down.
    auto& timer = reputation->sceneObject().AddComponent<RepTimer>();
    timer.msToWait = list.giftCooldownMs;
    timer.uniqueObjectString = kGiftCooldownKey;
    reputation->repTimerRef = &timer;

    SharedPanels shared;
    // Comes before BuildShopPanel, which writes the inspect widgets through this pointer.
    shared.inspect = &vendors.inspectPanel;
    BuildDialoguePanel(builder.canvas, shared.refs);
    BuildShopPanel(builder.canvas, shared);
    // Read after BuildShopPanel, which is what fills in the shop and the inspect area.
    vendors.allVendorsTabsGO.emplace_back(shared.shop);
    vendors.inspectGO = shared.refs.inspectVendorItemTabGO;
    // Under the column of tab buttons on the right; before the panels, which cover it.
    UiFactory::Button(builder.canvas, "ReputationTabButton", "Reputation.Open", {1, 1},
                      HudSlotPosition(HudSlot::Reputation), kHudButtonSize, [] {
                          if (ReputationManager* r = ReputationManager::instance.Get())
                              r->OpenReputationTab();
                      });
    // Needs the records filled in above, as it copies their names and pictures into labels and
    // icons.
    BuildReputationTab(builder.canvas, *reputation, timer, *inventory);
    BuildHandInPanel(builder.canvas, *reputation, timer);

    const std::map<std::string, Vec2> spots = Spots(builder);
    // One parent for everyone placed here; the search for walkers at the end depends on them being
    // under it.
    SceneObject& root = builder.world.CreateChild("Residents");
    // Residents whose spot is not on the map are passed over without a message, so a misspelt spot
    // name shows up as a missing figure.
    for (const ResidentSO& resident : list.residents) {
        if (auto spot = spots.find(resident.spot); spot != spots.end())
            BuildResident(builder, root, resident, spot->second, shared);
    }
    if (auto spot = spots.find(list.assistantSpot); spot != spots.end())
        BuildAssistant(builder, root, list, spot->second);
    if (auto spot = spots.find(list.diamondsVendorSpot); spot != spots.end())
        BuildGemDealer(builder, root, list, spot->second);
    // The walkers' small dialogue.
    SceneObject& talk = UiFactory::Rect(builder.canvas, "WalkerDialogue", kBottom, {0, 24}, {700, 170});
    // Built before the walkers, since each of them receives these widgets by reference.
    UiFactory::SkinImage(talk, "ui/panel");
    UIImage& portrait = UiFactory::Icon(talk, "WalkerPortrait", nullptr, kTopLeft, {20, -20}, {96, 96});
    Text& name =
        UiFactory::PlainText(talk, "WalkerName", kTopLeft, {14, -120}, {120, 24}, 17, UiFactory::kInk);
    Text& title =
        UiFactory::PlainText(talk, "WalkerTitle", kTopLeft, {14, -142}, {120, 22}, 13, UiFactory::kInk);
    Text& line = UiFactory::PlainText(talk, "WalkerLine", kTopLeft, {140, -20}, {540, 90}, 19,
                                      UiFactory::kInk, TextAnchor::UpperLeft);
    talk.SetActive(false);
    for (const WalkerSO& walker : list.walkers) {
        if (auto spot = spots.find(walker.spot); spot != spots.end())
            BuildWalker(builder, root, walker, spot->second, talk, line, name, title, portrait);
    }
    // Gathered once, after all walkers exist; one added later would not be reached by the button.
    // ObjectRef keeps the entries valid to test even if a walker has been destroyed.
    std::vector<ObjectRef<NpcPatrol>> walkers;
    for (NpcPatrol* walker : root.GetComponentsInChildren<NpcPatrol>(true)) walkers.emplace_back(walker);
    // The next line of the walker the character stands beside.
    UiFactory::Button(talk, "WalkerNext", "Residents.Next", {1, 0}, {-16, 14}, {130, 44}, [walkers] {
        // The callback holds its own copy of the list, as the local vector ends with this
        // function.
        for (const auto& ref : walkers) {
            // The isStopped flag chooses whose line moves on; walkers still on their way are left
            // alone.
            if (NpcPatrol* w = ref.Get(); w && w->isStopped) w->NextLine();
        }
    });
}

}  // namespace game
