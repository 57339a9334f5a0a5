#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

/// One good a vendor offers: a catalogue item, and whether buying it needs reputation with the
/// vendor (repNum 0: six hearts, 1: twelve hearts, 2: a full bar).
struct VendorGoodSO {
    int itemCode = -1;
    bool isRepItem = false;
    int repNum = 0;
};

/// A resident who stands at a place and talks, as the design data gives it
/// (data/design/shops.json).
struct ResidentSO {
    /// Indexes the interaction buttons; unique.
    int vendorNum = 0;
    /// The resident's reputation record, or -1 when it takes no gifts.
    int npcNumber = -1;
    /// Atlas prefix of its art: "<art>/idle_down_0", "<art>/portrait".
    std::string art;
    /// Name of the map point it stands on (placed by the map generator).
    std::string spot;
    std::string npcNameKey;
    std::string npcTitleKey;
    std::string storeNameKey;
    std::vector<std::string> lines;
    bool isVendor = false;
    std::vector<VendorGoodSO> goods;
    /// Reputation: the two favourite foods and two favourite items, and the rewards shown for
    /// six hearts, twelve hearts and a full bar (catalogue codes).
    std::array<int, 4> favorites{-1, -1, -1, -1};
    std::array<int, 3> rewards{-1, -1, -1};
    /// Offers the quest button.
    bool givesQuests = false;
    /// The quest line its quest button opens (a quest code of quests.json), -1 for none.
    int questCode = -1;
};

/// A resident who walks a path back and forth between waypoints (offsets in tiles from its
/// spot), pausing at each end, and says a random line when talked to.
struct WalkerSO {
    std::string art;
    std::string spot;
    std::string nameKey;
    std::string titleKey;
    std::vector<std::string> lines;
    std::vector<engine::Vec2> waypoints;
    float idleTimer = 2.0f;
};

}  // namespace game
