// Buying talents and the talent panel: TalentsManager's panel half.

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/XPManager.h"
#include "game/ui/UIManager.h"

using namespace engine;

namespace game {
namespace {

// Boxes of one tier lie side by side in a tree, so this number turns a box index into a tier and a
// tier into its first box.
constexpr int kBoxesPerTier = 3;

/// The tier (1 to 3) of a box by its place in the tree.
int TierOfBox(int boxNum) {
    // Integer division groups the indexes: box 2 gives 2 / 3 + 1 = 1, box 3 gives 2 and box 8
    // gives 3.
    return boxNum / kBoxesPerTier + 1;
}

// Marks the tier in memory only; nothing is written to storage here. The flag it sets is what
// keeps the other boxes of that tier from being bought.
void SetTierPicked(TalentsSectorSO& sector, TalentTier tier) {
    switch (tier) {
        case TalentTier::Level15:
            sector.isTierOnePicked = true;
            break;
        case TalentTier::Level45:
            sector.isTierTwoPicked = true;
            break;
        case TalentTier::Level75:
            sector.isTierThreePicked = true;
            break;
    }
}

void PopSound() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

}  // namespace

// Without an experience manager the level counts as 1, which is below every entry of kTierLevels,
// so all tiers stay closed.
int TalentsManager::CurrentLevel() {
    const XPManager* xp = XPManager::instance.Get();
    return xp ? xp->level : 1;
}

// ---- Buying ------------------------------------------------------------------------------------

void TalentsManager::BuyTalent(TalentsSectorType sectorType, int boxNum) {
    // Taken by reference, so the change below reaches the manager's own box and not a copy.
    std::vector<TalentBox>& boxes = ReturnTalentBoxArrBySectorType(sectorType);
    TalentsSectorSO* sector = ReturnSectorSO(sectorType);
    // The index is checked against the real length before it is used, so a tree with fewer boxes
    // than designed is not read past its end.
    if (!sector || boxNum < 0 || boxNum >= static_cast<int>(boxes.size())) return;
    TalentBox& box = boxes[static_cast<size_t>(boxNum)];
    // A tier below the character's level, or one already picked, buys nothing: the tier must not
    // close without a talent, nor a second talent of it be owned.
    if (CurrentLevel() < box.LevelReqToUnlock || IsTierPicked(sectorType, TierOfBox(boxNum))) return;
    PopSound();
    box.isUnlocked = true;
    // The flag follows the box's talentTier, while the check above derives the tier from the box
    // index. Both must name the same tier, or the tier just bought from would stay open.
    SetTierPicked(*sector, box.talentTier);
    // For box 4 the tier is 2, so first is 3 and the buttons of boxes 3 to 5 are hidden.
    const int first = (TierOfBox(boxNum) - 1) * kBoxesPerTier;
    UpdateButtons(boxes, true, first, first + kBoxesPerTier - 1);
    UpdateAllTalentsBgs();
    // Runs after the flag is set, because it works out every button again from the level and the
    // tier flags.
    UpdateTalentsStatus();
}

// Flags and ownership are cleared together: a flag left set would keep a tier closed with no
// talent owned in it, and a box left owned would allow a second talent beside it.
void TalentsManager::ResetAllTalents() {
    for (TalentsSectorSO& sector : sectorsSOArr) {
        sector.isTierOnePicked = sector.isTierTwoPicked = sector.isTierThreePicked = false;
    }
    for (std::vector<TalentBox>* boxes : {&rangeTalentsBox, &meleeTalentsBox, &generalTalentsBox}) {
        for (TalentBox& box : *boxes) box.isUnlocked = false;
    }
    SaveTalentsTiersPickedData();
    SaveAllTalentBoxesData();
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        // The alert borrows the icon of the first talent of the first tree. Both lists are tested
        // for being empty before they are indexed, and the icon is null if either is.
        const Sprite* icon = sectorsSOArr.empty() || sectorsSOArr[0].allSectorTalentsArr.empty()
                                 ? nullptr
                                 : sectorsSOArr[0].allSectorTalentsArr[0].talentIcon;
        animations->ShowBorderUIAlert(icon, Localize("Alerts.TalentsReseted"));
    }
}

// ---- Drawing -----------------------------------------------------------------------------------

void TalentsManager::InitializeTalentsInfo() {
    for (const TalentsSectorSO& sector : sectorsSOArr) {
        std::vector<TalentBox>& boxes = ReturnTalentBoxArrBySectorType(sector.talentsSectorType);
        // Stops at the shorter of the two lists, so surplus boxes keep their old contents and
        // surplus talents are not shown.
        for (size_t j = 0; j < boxes.size() && j < sector.allSectorTalentsArr.size(); ++j) {
            const TalentSO& talent = sector.allSectorTalentsArr[j];
            TalentBox& box = boxes[j];
            // Texts are looked up again on each call, and OpenTab calls this each time, so the
            // panel does not depend on texts from an earlier opening.
            box.talentName = Localize(talent.nameKey);
            if (Text* name = box.talentNameText.Get()) name->text = box.talentName;
            if (Text* description = box.talentDescription.Get())
                description->text = Localize(talent.descriptionKey);
            if (UIImage* image = box.talentImage.Get()) image->sprite = talent.talentIcon;
            // The record decides the bonus: whatever the box held before is overwritten, and
            // ownership is left alone.
            box.bonusType = talent.talentBonusType;
        }
    }
}

void TalentsManager::UpdateButtons(std::vector<TalentBox>& talentBoxArr, bool isPicked, int startNum,
                                   int endNum) {
    // endNum is inclusive and cut off at the end of the list. startNum is not checked and must not
    // be negative; the callers here pass 0, 3 or 6.
    for (int i = startNum; i <= endNum && i < static_cast<int>(talentBoxArr.size()); ++i) {
        if (SceneObject* button = talentBoxArr[static_cast<size_t>(i)].talentButtonGO.Get()) {
            button->SetActive(!isPicked);
        }
    }
}

void TalentsManager::UpdateTalentsStatus() {
    // At level 50, tiers 1 and 2 show their buttons unless picked, while tier 3 stays hidden
    // because 50 is below 75.
    const int level = CurrentLevel();
    for (const TalentsSectorSO& sector : sectorsSOArr) {
        std::vector<TalentBox>& boxes = ReturnTalentBoxArrBySectorType(sector.talentsSectorType);
        for (int tier = 1; tier <= 3; ++tier) {
            // A tier above the level is hidden as if it were picked.
            const bool closed = level < kTierLevels[tier - 1] || IsTierPicked(sector.talentsSectorType, tier);
            const int first = (tier - 1) * kBoxesPerTier;
            UpdateButtons(boxes, closed, first, first + kBoxesPerTier - 1);
        }
    }
}

void TalentsManager::UpdateAllTalentsBgs() {
    for (std::vector<TalentBox>* boxes : {&rangeTalentsBox, &meleeTalentsBox, &generalTalentsBox}) {
        for (TalentBox& box : *boxes) {
            if (UIImage* background = box.talentBgColor.Get()) {
                background->color = box.isUnlocked ? unlockedColor : lockedColor;
            }
        }
    }
}

// ---- The panel ---------------------------------------------------------------------------------

void TalentsManager::ShowSectorPage(TalentsSectorType sectorType) {
    // Holds pointers to the page members, so the references themselves are not copied.
    const std::pair<TalentsSectorType, ObjectRef<SceneObject>*> pages[] = {
        {TalentsSectorType::Range, &rangeGO},
        {TalentsSectorType::Melee, &meleeGO},
        {TalentsSectorType::General, &generalGO},
    };
    for (const auto& [type, page] : pages) {
        // Each page is set on or off in the same pass, so whichever page was open before needs no
        // remembering.
        if (SceneObject* object = page->Get()) object->SetActive(type == sectorType);
    }
}

void TalentsManager::PickRangeTab() {
    PopSound();
    ShowSectorPage(TalentsSectorType::Range);
}

void TalentsManager::PickMeleeTab() {
    PopSound();
    ShowSectorPage(TalentsSectorType::Melee);
}

void TalentsManager::PickGeneraleTab() {
    PopSound();
    ShowSectorPage(TalentsSectorType::General);
}

// The contents are filled and redrawn before the panel is shown. The range page is chosen through
// ShowSectorPage and not PickRangeTab, which would add a pop sound.
void TalentsManager::OpenTab() {
    InitializeTalentsInfo();
    UpdateTalentsStatus();
    UpdateAllTalentsBgs();
    if (Text* title = talentsMainTitleText.Get()) title->text = Localize("Talents.Talents");
    ShowSectorPage(TalentsSectorType::Range);
    // The UI manager opens the panel when there is one; the direct switch is the fallback without
    // it.
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->OpenSpecificTab(TabType::Talents);
    } else if (SceneObject* panel = talentsGO.Get()) {
        panel->SetActive(true);
    }
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Talentstab);
}

void TalentsManager::CloseTab() {
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->CloseAllTabs();
    } else if (SceneObject* panel = talentsGO.Get()) {
        panel->SetActive(false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
}

bool TalentsManager::IsTabOpen() const {
    // Asks for the state in the hierarchy, so a panel whose parent is switched off counts as
    // closed.
    const SceneObject* panel = talentsGO.Get();
    return panel && panel->ActiveInHierarchy();
}

// The choice rests on the panel's actual state and not on a stored flag, so it stays right after
// something else has closed the panel.
void TalentsManager::ToggleTab() {
    if (IsTabOpen()) {
        CloseTab();
    } else {
        OpenTab();
    }
}

}  // namespace game
