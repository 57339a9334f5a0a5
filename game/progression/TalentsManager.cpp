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

template <typename Visit>
void TalentsManager::ForEachTalentBox(Visit visit) {
    for (size_t i = 0; i < rangeTalentsBox.size(); ++i) {
        for (std::vector<TalentBox>* boxes : {&rangeTalentsBox, &meleeTalentsBox, &generalTalentsBox}) {
            if (i < boxes->size()) {
                TalentBox& box = (*boxes)[i];
                visit(SaveKeys::TalentBox(box.talentSectorType, static_cast<int>(i)), box);
            }
        }
    }
}

void TalentsManager::LoadAllTalentBoxesData() {
    ForEachTalentBox(
        [](const std::string& key, TalentBox& box) { box.isUnlocked = SaveKeys::ReadFlag(key); });
}

void TalentsManager::LoadTalentsTiersPickedData() {
    for (TalentsSectorSO& sector : sectorsSOArr) {
        sector.isTierOnePicked = SaveKeys::ReadFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 1));
        sector.isTierTwoPicked = SaveKeys::ReadFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 2));
        sector.isTierThreePicked =
            SaveKeys::ReadFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 3));
    }
}

// ---- Saved state -------------------------------------------------------------------------

void TalentsManager::SaveAllTalentBoxesData() {
    SaveKeys::WriteGroup([this] {
        ForEachTalentBox(
            [](const std::string& key, TalentBox& box) { SaveKeys::WriteFlag(key, box.isUnlocked); });
    });
}

void TalentsManager::SaveTalentsTiersPickedData() {
    SaveKeys::WriteGroup([this] {
        for (const TalentsSectorSO& sector : sectorsSOArr) {
            SaveKeys::WriteFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 1),
                                sector.isTierOnePicked);
            SaveKeys::WriteFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 2),
                                sector.isTierTwoPicked);
            SaveKeys::WriteFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 3),
                                sector.isTierThreePicked);
        }
    });
}

void TalentsManager::ResetTalentsTiersData() {
    SaveKeys::WriteGroup([this] {
        for (const TalentsSectorSO& sector : sectorsSOArr) {
            for (int tier = 1; tier <= 3; ++tier)
                SaveKeys::WriteFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, tier), false);
        }
    });
}

void TalentsManager::ResetAllTalentBoxesData() {
    SaveKeys::WriteGroup([this] {
        ForEachTalentBox([](const std::string& key, TalentBox&) { SaveKeys::WriteFlag(key, false); });
    });
}

}  // namespace game
