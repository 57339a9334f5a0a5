#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DesignNameChecks.h"
#include "game/farming/FarmToolsManager.h"
#include "game/fishing/FishingManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/progression/TalentsListSO.h"
#include "game/quests/QuestsManager.h"
#include "game/residents/ReputationManager.h"

namespace game {

/// The design-data lists whose names become saved-game keys: quests and destinations, fish,
/// tutorials, residents, talent trees and crop plots, read from data/design/.
struct SaveDesignData {
    std::vector<QuestRecord> quests;
    std::vector<QuestDestinationRecord> destinations;
    std::vector<FishSO> fish;
    std::vector<TutorialSO> tutorials;
    std::vector<ReputationNPCSO> residents;
    TalentsListSO talents;
    std::vector<CropPlotRecord> cropPlots;

    /// Reads quests.json, fish.json, tutorials.json, residents.json, talents.json and crops.json
    /// from `designDir`. Strict: a missing or unknown field, a wrong type, a name that is not
    /// unique as a saved key, a tutorial kind missing, a resident out of place or a talent tree
    /// that is not nine boxes in three tiers throws a DataError naming the file and JSON path; so
    /// does a tutorial or talent whose icon or text key `checks` does not know.
    static SaveDesignData Load(const std::string& designDir, const DesignNameChecks& checks = {});
};

}  // namespace game
