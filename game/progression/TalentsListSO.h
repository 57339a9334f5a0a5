#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/DesignNameChecks.h"
#include "game/progression/TalentsManager.h"

namespace game {

/// The talent trees as read from data/design/talents.json: per tree its record (the nine
/// talents with their texts and icons), its nine boxes in three tiers, and the colours and
/// tuning values of the talent panel and effects.
struct TalentsListSO {
    std::vector<TalentsSectorSO> sectorsSOArr;
    std::vector<TalentBox> rangeTalentsBox;
    std::vector<TalentBox> meleeTalentsBox;
    std::vector<TalentBox> generalTalentsBox;
    engine::Color lockedColor;
    engine::Color unlockedColor;
    TalentsTuning tuning;

    /// Strict: a missing or unknown field, a wrong type, a tree that is not nine boxes in three
    /// tiers, a second tree of one kind, an unknown bonus type, or an icon or text key that the
    /// checks do not know throws a DataError naming the file and the JSON path of the entry.
    static TalentsListSO Load(const std::string& path, const DesignNameChecks& checks = {});
};

}  // namespace game
