/*
 * Keeps the unlocked talents and picked tiers in step with the save, answers whether a talent is
 * active, and handles the talent panel's key. Start loads the flags into trees and boxes that must
 * already exist, then refreshes the panel from them. Loading, saving and resetting boxes share one
 * walk, ForEachTalentBox, so all three use the same keys. Saving copies memory to storage, while
 * resetting clears storage alone.
 */
#include "game/progression/TalentsManager.h"

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISystem.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"

using namespace engine;

namespace game {

ObjectRef<TalentsManager> TalentsManager::instance;

void TalentsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void TalentsManager::Start() {
    // Both loads come before the refreshes at the end of Start, so that those work with the saved
    // state. The loads set flags on existing entries and add none, so the trees and box lists have
    // to be filled before this point.
    LoadTalentsTiersPickedData();
    LoadAllTalentBoxesData();
    for (const ObjectRef<SceneObject>* page : {&talentsGO, &rangeGO, &meleeGO, &generalGO}) {
        if (SceneObject* object = page->Get()) object->SetActive(false);
    }
    InitializeTalentsInfo();
    UpdateTalentsStatus();
    UpdateAllTalentsBgs();
}

void TalentsManager::Update() {
    // Reacts to the release of the key, so holding T down toggles the panel once and not on every
    // frame.
    if (!Input::GetKeyUp(Key::T)) return;
    // Typing a name must not open the panel, nor may the key act under the start-up splash.
    if (Runtime::HasCurrent() && Runtime::Current().System<UISystem>().IsTextInputActive()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        if (SceneObject* splash = animations->splashImageGO.Get(); splash && splash->ActiveInHierarchy())
            return;
    }
    ToggleTab();
}

// A talent counts when its box is unlocked and has the wanted bonus. One such box is enough, so a
// locked box with the same bonus does not hide an unlocked one.
bool TalentsManager::IsSpecificTalentActive(TalentsSectorType sectorType, TalentBonusType talentBonus) const {
    for (const TalentBox& box : ReturnTalentBoxArrBySectorType(sectorType)) {
        if (box.isUnlocked && box.bonusType == talentBonus) return true;
    }
    return false;
}

// A shortcut for callers without a manager at hand: while no manager is registered the answer is
// false, so they need no check of their own.
bool TalentsManager::IsTalentActive(TalentsSectorType sectorType, TalentBonusType talentBonus) {
    const TalentsManager* talents = instance.Get();
    return talents && talents->IsSpecificTalentActive(sectorType, talentBonus);
}

const std::vector<TalentBox>& TalentsManager::ReturnTalentBoxArrBySectorType(
    TalentsSectorType sectorType) const {
    // Borrows the non-const overload so that the choice of list is written once. That overload
    // just picks a list and changes nothing, and the result is const again here.
    return const_cast<TalentsManager*>(this)->ReturnTalentBoxArrBySectorType(sectorType);
}

std::vector<TalentBox>& TalentsManager::ReturnTalentBoxArrBySectorType(TalentsSectorType sectorType) {
    switch (sectorType) {
        case TalentsSectorType::Melee:
            return meleeTalentsBox;
        case TalentsSectorType::General:
            return generalTalentsBox;
        // Range shares this branch with any value not named above, so the function has a list to
        // return for every input.
        default:
            return rangeTalentsBox;
    }
}

// The pointer leads into sectorsSOArr itself, so changes through it reach the manager's data, and
// it must not be kept across a change to that vector's size. Null means there is no tree of this
// kind.
TalentsSectorSO* TalentsManager::ReturnSectorSO(TalentsSectorType sectorType) {
    for (TalentsSectorSO& sector : sectorsSOArr) {
        if (sector.talentsSectorType == sectorType) return &sector;
    }
    return nullptr;
}

// Tiers count from 1 here, as in the save keys. Any number outside 1 to 3 gives false, as does a
// kind without a tree.
bool TalentsManager::IsTierPicked(TalentsSectorType sectorType, int tier) const {
    for (const TalentsSectorSO& sector : sectorsSOArr) {
        if (sector.talentsSectorType != sectorType) continue;
        switch (tier) {
            case 1:
                return sector.isTierOnePicked;
            case 2:
                return sector.isTierTwoPicked;
            case 3:
                return sector.isTierThreePicked;
            default:
                return false;
        }
    }
    return false;
}

template <typename Visit>
void TalentsManager::ForEachTalentBox(Visit visit) {
    // Visits position by position across the trees: range 0, melee 0, general 0, then range 1 and
    // so on, 27 visits with nine boxes each. The range list sets the number of rounds, so the
    // other two must not be longer than it.
    for (size_t i = 0; i < rangeTalentsBox.size(); ++i) {
        for (std::vector<TalentBox>* boxes : {&rangeTalentsBox, &meleeTalentsBox, &generalTalentsBox}) {
            if (i < boxes->size()) {
                TalentBox& box = (*boxes)[i];
                // The key is made from the box's own tree kind and its position. Reordering the
                // boxes in the design data would therefore attach a player's saved unlocks to
                // different talents.
                visit(SaveKeys::TalentBox(box.talentSectorType, static_cast<int>(i)), box);
            }
        }
    }
}

void TalentsManager::LoadAllTalentBoxesData() {
    ForEachTalentBox(
        [](const std::string& key, TalentBox& box) { box.isUnlocked = SaveKeys::ReadFlag(key); });
}

// The keys hold the tree's kind and a tier from 1 to 3. SaveTalentsTiersPickedData and
// ResetTalentsTiersData must use the same numbering, or a picked tier would not be found again.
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
    // The whole walk runs inside one WriteGroup call, so the box flags are written as a group and
    // not as separate saves.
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

// Clears the stored flags and leaves those in sectorsSOArr as they are. IsTierPicked keeps its old
// answers until LoadTalentsTiersPickedData runs again, and saving before that would write the old
// picks back.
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
        // The box is left unnamed because it is not touched: isUnlocked stays set in memory until
        // LoadAllTalentBoxesData reads the cleared flags.
        ForEachTalentBox([](const std::string& key, TalentBox&) { SaveKeys::WriteFlag(key, false); });
    });
}

}  // namespace game
