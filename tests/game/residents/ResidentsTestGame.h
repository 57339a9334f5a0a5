#pragma once

// A continuing game with short ways to reach the island's residents: the vendor at a spot, the
// goods slots of the shared shop panel, coins and reputation records.

#include <string>

#include "game/items/CoinsManager.h"
#include "game/residents/CloseAllVendorsTabs.h"
#include "game/residents/NpcDialogue.h"
#include "game/residents/ReputationManager.h"
#include "tests/game/items/InventoryTestGame.h"

namespace game::test {

class ResidentsTestGame : public InventoryTestGame {
public:
    using InventoryTestGame::InventoryTestGame;

    /// The resident standing on a map spot ("ArmourySmith" ...).
    NpcDialogue& Resident(const std::string& spot) {
        NpcDialogue* npc = h->FindComponent<NpcDialogue>("Resident_" + spot);
        EXPECT_NE(npc, nullptr) << "no resident at " << spot;
        return *npc;
    }
    /// Makes `npc` the resident the character talks to and opens its shop.
    NpcDialogue& OpenShop(const std::string& spot) {
        NpcDialogue& npc = Resident(spot);
        CloseAllVendorsTabs::instance->UpdateCurrentNPCDialogue(npc);
        npc.EnableDialogueTab();
        npc.OpenVendorTab();
        return npc;
    }
    /// The goods slot of the current shop showing `itemCode`, or -1.
    static int GoodIndex(const NpcDialogue& npc, int itemCode) {
        for (size_t i = 0; i < npc.resident.goods.size(); ++i) {
            if (npc.resident.goods[i].itemCode == itemCode) return static_cast<int>(i);
        }
        return -1;
    }
    static void SetCoins(int amount) { CoinsManager::instance->coinsAmount = amount; }
    static int Coins() { return CoinsManager::instance->coinsAmount; }
    static ReputationNPCSO& Rep(int npcNumber) {
        return *ReputationManager::instance->ReturnRepSOByNPCNum(npcNumber);
    }
};

}  // namespace game::test
