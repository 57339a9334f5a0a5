#include "game/progression/TalentsManager.h"

#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<TalentsManager> TalentsManager::instance;

void TalentsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void TalentsManager::Start() {
    LoadAllTalentBoxesData();
    LoadTalentsTiersPickedData();
}

bool TalentsManager::IsSpecificTalentActive(TalentsSectorType sectorType, TalentBonusType talentBonus) const {
    for (const TalentBox& box : ReturnTalentBoxArrBySectorType(sectorType)) {
        if (box.isUnlocked && box.bonusType == talentBonus) return true;
    }
    return false;
}

bool TalentsManager::IsTalentActive(TalentsSectorType sectorType, TalentBonusType talentBonus) {
    const TalentsManager* talents = instance.Get();
    return talents && talents->IsSpecificTalentActive(sectorType, talentBonus);
}

const std::vector<TalentBox>& TalentsManager::ReturnTalentBoxArrBySectorType(TalentsSectorType sectorType) const {
    switch (sectorType) {
        case TalentsSectorType::Melee: return meleeTalentsBox;
        case TalentsSectorType::General: return generalTalentsBox;
        default: return rangeTalentsBox;
    }
}

void TalentsManager::LoadAllTalentBoxesData() {
    auto load = [](std::vector<TalentBox>& boxes, size_t i) {
        if (i < boxes.size())
            boxes[i].isUnlocked =
                SaveKeys::ReadFlag(SaveKeys::TalentBox(boxes[i].talentSectorType, static_cast<int>(i)));
    };
    for (size_t i = 0; i < rangeTalentsBox.size(); ++i) {
        load(rangeTalentsBox, i);
        load(meleeTalentsBox, i);
        load(generalTalentsBox, i);
    }
}

void TalentsManager::LoadTalentsTiersPickedData() {
    for (TalentsSectorSO& sector : sectorsSOArr) {
        sector.isTierOnePicked = SaveKeys::ReadFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 1));
        sector.isTierTwoPicked = SaveKeys::ReadFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 2));
        sector.isTierThreePicked =
            SaveKeys::ReadFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 3));
    }
}

}  // namespace game
