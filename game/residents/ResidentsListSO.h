#pragma once

#include <string>
#include <vector>

#include "game/items/ItemsListSO.h"
#include "game/residents/ResidentSO.h"

namespace game {

/// The island's talking residents, vendors and walkers, with the assistant's question pages.
struct ResidentsListSO {
    /// One question of the assistant: the button's text key and the answer's.
    struct Question {
        std::string questionKey;
        std::string answerKey;
    };

    std::vector<ResidentSO> residents;
    std::vector<WalkerSO> walkers;
    /// The assistant's art and spot, and its question pages.
    std::string assistantArt;
    std::string assistantSpot;
    std::vector<std::vector<Question>> questionPages;
    /// The two tokens every resident takes (one and two bar points) and the cooldown shared by
    /// heart gifts, in milliseconds.
    int repTokenOneCode = -1;
    int repTokenTwoCode = -1;
    float giftCooldownMs = 0.0f;
    /// The diamonds vendor's art and spot.
    std::string diamondsVendorArt;
    std::string diamondsVendorSpot;

    /// Reads data/design/shops.json strictly. An unknown or missing field, a duplicate
    /// vendorNum, a good or favourite whose code `catalogue` lacks, a repNum outside 0..2
    /// or a walker with fewer than two waypoints throws engine::DataError naming the file and
    /// the JSON path.
    static ResidentsListSO Load(const std::string& path, const ItemsListSO& catalogue);
};

}  // namespace game
