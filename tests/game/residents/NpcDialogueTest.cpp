// Talking to a resident: the lines in order, skipping to the last, and the shop button of a
// resident who sells nothing.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/quests/QuestsManager.h"
#include "game/residents/ResidentQuestCall.h"
#include "game/residents/VendorItemSlot.h"
#include "game/ui/UIManager.h"
#include "tests/game/residents/ResidentsTestGame.h"

using namespace engine;
using namespace game;
using game::test::ResidentsTestGame;

namespace {

// Makes the resident the current one and then opens the dialogue, in that order. Changes to the
// resident's data, such as its number of lines, are made by the tests before this call so that the
// dialogue starts with them.
NpcDialogue& Talk(ResidentsTestGame& game, const std::string& spot) {
    NpcDialogue& npc = game.Resident(spot);
    CloseAllVendorsTabs::instance->UpdateCurrentNPCDialogue(npc);
    npc.EnableDialogueTab();
    game.h->Step(0.5f);
    return npc;
}

std::string Shown(const NpcDialogue& npc) {
    return npc.dialogueText->text;
}

}  // namespace

TEST(NpcDialogue, SkipShowsTheLastLineButKeepsTheIndex) {
    ResidentsTestGame game;
    NpcDialogue& smith = Talk(game, "ArmourySmith");
    // The expected texts and indices below rest on exactly three lines, the last being index 2.
    ASSERT_EQ(smith.resident.lines.size(), 3u);
    EXPECT_EQ(Shown(smith), Localize(smith.resident.lines[0]));
    EXPECT_TRUE(smith.nextLineGO->ActiveSelf());

    smith.Skip();
    EXPECT_EQ(Shown(smith), Localize(smith.resident.lines[2]));
    EXPECT_EQ(smith.index, 0);
    EXPECT_FALSE(smith.nextLineGO->ActiveSelf());
    // A next-line press afterwards goes on from the kept index.
    smith.NextLine();
    EXPECT_EQ(Shown(smith), Localize(smith.resident.lines[1]));
    smith.NextLine();
    EXPECT_EQ(smith.index, 2);
    EXPECT_FALSE(smith.nextLineGO->ActiveSelf()) << "the last line hides the button";
    // A press on the last line must neither move the index past 2 nor change the text.
    smith.NextLine();
    EXPECT_EQ(smith.index, 2);
    EXPECT_EQ(Shown(smith), Localize(smith.resident.lines[2]));
}

TEST(NpcDialogue, ASingleLineResidentHidesTheNextButtonOnTheFirstPress) {
    ResidentsTestGame game;
    NpcDialogue& smith = game.Resident("ArmourySmith");
    // Cut to one line before talking. The next button still shows at first, and the press that
    // finds no further line hides it while the text stays.
    smith.resident.lines.resize(1);
    Talk(game, "ArmourySmith");
    EXPECT_TRUE(smith.nextLineGO->ActiveSelf()) << "shown at start, whatever the count";
    smith.NextLine();
    EXPECT_FALSE(smith.nextLineGO->ActiveSelf());
    EXPECT_EQ(Shown(smith), Localize(smith.resident.lines[0]));
}

TEST(NpcDialogue, TheShopButtonOfANonVendorStillOpensTheBag) {
    ResidentsTestGame game;
    NpcDialogue& smith = game.Resident("ArmourySmith");
    smith.resident.isVendor = false;
    Talk(game, "ArmourySmith");
    smith.OpenVendorTab();
    game.h->Step(0.5f);
    // The vendor panel stays hidden because the resident is no vendor, yet the same press still
    // opens the inventory.
    EXPECT_FALSE(smith.vendorGOParent->ActiveSelf());
    EXPECT_TRUE(game.Inv().inventoryParentGO->ActiveSelf());
}

TEST(NpcDialogue, TheFirstGoodsPageNamesItselfAndClosingTheShopForgetsTheSelection) {
    ResidentsTestGame game;
    NpcDialogue& smith = game.OpenShop("ArmourySmith");
    // The page label counts from 1, unlike the slot numbers, where the first slot is 0.
    EXPECT_EQ(smith.tabText->text, Localize("Inventory.Tab") + ": 1");
    smith.vendorSlots[0]->SelectSlot();
    EXPECT_EQ(smith.selectedVendorSlotNum, 0);
    // Closing resets the selection to -1, meaning no slot, so a later purchase cannot act on the
    // slot chosen earlier.
    CloseAllVendorsTabs::instance->CloseVendorTab();
    EXPECT_EQ(smith.selectedVendorSlotNum, -1);
    // Nothing selected: the buy button does nothing.
    ResidentsTestGame::SetCoins(100);
    smith.BuyItem();
    EXPECT_EQ(ResidentsTestGame::Coins(), 100);
}

// A shopkeeper's quest button opens its shop's quest line, the one its notice board offers; a
// resident with no quest line says so instead.
TEST(NpcDialogue, TheSmithsQuestButtonOpensTheArmouryQuest) {
    ResidentsTestGame game;
    Talk(game, "ArmourySmith");
    ASSERT_TRUE(OpenResidentQuestTab(game.Resident("ArmourySmith")));
    game.h->Step(0.5f);
    const QuestsManager& quests = *QuestsManager::instance;
    // questTempHolder is a position in allQuests, not a quest code. The check comes before the
    // cast, since a negative value would turn into a huge unsigned index.
    ASSERT_GE(quests.questTempHolder, 0);
    EXPECT_EQ(quests.allQuests[static_cast<size_t>(quests.questTempHolder)].questCode, 1);
    // The farmer has no quest line, so the call reports false instead of opening a tab.
    EXPECT_FALSE(OpenResidentQuestTab(game.Resident("GardenFarmer")));
}
