// The relic tab: its list, the active-relic box, the detail pane and the lock screen — the
// display half of RelicManager.

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/ItemDef.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/ui/UIManager.h"
#include "game/upkeep/RelicManager.h"
#include "game/upkeep/SelectRelicUI.h"

using namespace engine;

namespace game {
namespace {

/// The child at each position of `path` in turn, or nullptr when one is missing.
SceneObject* ChildAt(SceneObject* object, std::initializer_list<size_t> path) {
    // The null check comes before each step down, so the child reached last is returned unchecked
    // and may itself be nullptr. An empty path gives back the object it started from.
    for (size_t index : path) {
        if (!object) return nullptr;
        object = object->Child(index);
    }
    return object;
}

// A missing child on the way and a child without the component both end as nullptr, so callers
// need a single check.
template <typename T>
T* ComponentAt(SceneObject* object, std::initializer_list<size_t> path) {
    SceneObject* child = ChildAt(object, path);
    return child ? child->GetComponent<T>() : nullptr;
}

// An unset or dead reference skips the write, which lets the fill functions below run with parts
// of the tab absent.
void SetText(const ObjectRef<Text>& ref, const std::string& text) {
    if (Text* t = ref.Get()) t->text = text;
}

void SetSprite(const ObjectRef<UIImage>& ref, const Sprite* sprite) {
    if (UIImage* image = ref.Get()) image->sprite = sprite;
}

}  // namespace

// Ties the fields to the tab by child position, not by name, so a child moved or inserted in the
// layout means changing these paths. {1, 2, 1}, for example, is the tab's second child, then its
// third, then its second. Without a tab the earlier references stay as they were.
void RelicManager::FindTabParts() {
    SceneObject* tab = relicTabUI.Get();
    if (!tab) return;
    // Emptied first, so a second call rebuilds the list instead of adding the same entries again.
    relicEntriesArr.clear();
    if (SceneObject* list = ChildAt(tab, {1, 1})) {
        for (const auto& entry : list->Children()) {
            // Children without the component take no index. The order of those that remain is what
            // InitAllRelicsData matches to the relic records.
            if (SelectRelicUI* select = entry->GetComponent<SelectRelicUI>())
                relicEntriesArr.emplace_back(select);
        }
    }
    activeRelicIcon = ComponentAt<UIImage>(tab, {1, 2, 1});
    activeRelicText = ComponentAt<Text>(tab, {1, 2, 2});
    detailRelicIcon = ComponentAt<UIImage>(tab, {2, 1, 0});
    detailGemName = ComponentAt<Text>(tab, {2, 2, 0, 0});
    detailGemImage = ComponentAt<UIImage>(tab, {2, 2, 1, 0});
    detailBonusDesc = ComponentAt<Text>(tab, {2, 3});
    lockScreenGO = ChildAt(tab, {4});
}

void RelicManager::Update() {
    if (!Input::GetKeyUp(Key::K)) return;
    // Typing a name must not open the tab, nor may the key act under the start-up splash.
    if (Runtime::HasCurrent() && Runtime::Current().System<UISystem>().IsTextInputActive()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        if (SceneObject* splash = animations->splashImageGO.Get(); splash && splash->ActiveInHierarchy())
            return;
    }
    ToggleTab();
}

// Fills the tab before showing it, so old content never appears. The lock step follows the
// active-relic box because it may drop the active relic, and then it fills that box again itself.
void RelicManager::OpenTab() {
    InitAllRelicsData();
    UpdateCurrentActiveRelicDataUI();
    ResetRelicsTabUI();
    ToggleLockScreen(IsRelicFeatureUnlocked());
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->OpenSpecificTab(TabType::Relic);
    } else if (SceneObject* tab = relicTabUI.Get()) {
        tab->SetActive(true);
    }
}

void RelicManager::CloseTab() {
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->CloseAllTabs();
    } else if (SceneObject* tab = relicTabUI.Get()) {
        tab->SetActive(false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
}

// Judges by what is really on screen rather than by a flag of its own, so a tab hidden by other
// means opens at the next call. A missing tab counts as closed.
void RelicManager::ToggleTab() {
    const SceneObject* tab = relicTabUI.Get();
    if (tab && tab->ActiveInHierarchy()) {
        CloseTab();
    } else {
        OpenTab();
    }
}

// Pairs list entry n with relic record n. The first missing or NONE record ends the filling: if
// record 3 is NONE, entries 0 to 2 are filled and the later ones keep what they had.
void RelicManager::InitAllRelicsData() {
    for (size_t index = 0; index < relicEntriesArr.size(); ++index) {
        const RelicSO* relic = ReturnSpecificRelicData(static_cast<int>(index));
        if (!relic || relic->relicType == RelicType::NONE) break;
        SelectRelicUI* entry = relicEntriesArr[index].Get();
        // A dead entry keeps its place in the array, so the entries after it still match their
        // records.
        if (!entry) continue;
        // Only the address is stored and ClickRelicSlot uses it later, so the record must stay in
        // place as long as the entry can be pressed.
        entry->relicData = relic;
        if (UIImage* icon = ComponentAt<UIImage>(&entry->sceneObject(), {0})) icon->sprite = relic->relicIcon;
        if (Text* name = ComponentAt<Text>(&entry->sceneObject(), {1}))
            name->text = Localize(relic->relicNameKey);
    }
}

void RelicManager::UpdateCurrentActiveRelicDataUI() {
    const RelicSO* relic = ReturnSpecificRelicData(CurrentActiveRelicType);
    if (!relic) return;
    SetSprite(activeRelicIcon, relic->relicIcon);
    SetText(activeRelicText, Localize("Relic.ActiveRelic") + ": " + Localize(relic->relicNameKey));
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdateRelicInfo(*relic);
}

// Shows a relic and records it as selected, without activating it. NONE, or a relic whose gem
// entry is not set, blanks both texts and puts the relic's own icon in the gem picture, yet its
// type is still passed on as the selection.
void RelicManager::SelectRelicTab(const RelicSO& relic) {
    SetSprite(detailRelicIcon, relic.relicIcon);
    const ItemDef* gem = relic.relicReqGemItemScript;
    if (relic.relicType != RelicType::NONE && gem) {
        SetText(detailBonusDesc, Localize(relic.relicBonusDescKey));
        SetSprite(detailGemImage, gem->itemSprite);
        SetText(detailGemName, Localize(gem->localNameKey));
    } else {
        SetText(detailBonusDesc, "");
        SetSprite(detailGemImage, relic.relicIcon);
        SetText(detailGemName, "");
    }
    UpdateCurrentSelectedRelicValue(relic.relicType);
}

// Selecting the NONE record clears the detail pane and the selection in one go.
void RelicManager::ResetRelicsTabUI() {
    if (const RelicSO* none = ReturnSpecificRelicData(RelicType::NONE)) SelectRelicTab(*none);
}

void RelicManager::ToggleLockScreen(bool isComplete) {
    if (SceneObject* lock = lockScreenGO.Get()) lock->SetActive(!isComplete);
    if (isComplete || CurrentActiveRelicType == RelicType::NONE) return;
    // A locked feature has no active relic; its effect goes with it.
    UpdateCurrentActiveRelicValue(RelicType::NONE);
    // Reads CurrentActiveRelicType to find its record, so it has to come after the change to NONE.
    UpdateCurrentActiveRelicDataUI();
    ActivateRelicEffect(RelicType::NONE);
}

}  // namespace game
