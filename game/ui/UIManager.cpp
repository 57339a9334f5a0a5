/*
 * Keeps one panel open at a time by closing all of them before showing another. Start copies the
 * tab references into a map keyed by type name, and both the lookup and the closing loop work from
 * that map. Closing also reaches into GameManager to hide the panel-buttons row.
 */
#include "game/ui/UIManager.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/startup/GameManager.h"

using namespace engine;

namespace game {

ObjectRef<UIManager> UIManager::instance;

void UIManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "More than one UIManager exists in the scene!");
}

void UIManager::Start() {
    // The map must be filled before CloseAllTabs, which would otherwise find nothing to hide.
    FillTabsDic();
    CloseAllTabs();
    isTabOpen = false;
}

void UIManager::FillTabsDic() {
    // The map holds copies of the references, so a tab field set after this point is not seen by
    // ReturnTab or CloseAllTabs until the map is filled again.
    tabsDic.clear();
    tabsDic[std::string(EnumName(TabType::Inventory))] = inventoryTab;
    tabsDic[std::string(EnumName(TabType::QuestsTrack))] = questsTrackTab;
    tabsDic[std::string(EnumName(TabType::PlayerStats))] = playerStatsTab;
    tabsDic[std::string(EnumName(TabType::FishingBook))] = fishingBookTab;
    tabsDic[std::string(EnumName(TabType::Crafting))] = craftingTab;
    tabsDic[std::string(EnumName(TabType::Talents))] = talentsTab;
    tabsDic[std::string(EnumName(TabType::Lore))] = loreTab;
    tabsDic[std::string(EnumName(TabType::Map))] = mapTab;
    tabsDic[std::string(EnumName(TabType::Reputation))] = reputationTab;
    tabsDic[std::string(EnumName(TabType::Relic))] = relicTab;
}

SceneObject* UIManager::ReturnTab(TabType tabType) const {
    auto it = tabsDic.find(std::string(EnumName(tabType)));
    return it == tabsDic.end() ? nullptr : it->second.Get();
}

void UIManager::OpenSpecificTab(TabType tabType) {
    SceneObject* tab = ReturnTab(tabType);
    // This return comes before CloseAllTabs, so a type without a tab leaves any open panel
    // showing.
    if (!tab) {
        isTabOpen = true;
        return;
    }
    CloseAllTabs();
    // A tab covers the rest of the interface (the health, coins and menu rows drawn on the same
    // canvas), whichever feature built it first.
    tab->SetAsLastSibling();
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*tab);
    } else {
        tab->SetActive(true);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(sounds->openUI);
    // Set last because CloseAllTabs above has just cleared it.
    isTabOpen = true;
}

void UIManager::CloseAllTabs() {
    for (auto& [name, tab] : tabsDic) {
        if (SceneObject* object = tab.Get()) object->SetActive(false);
    }
    isTabOpen = false;
    if (GameManager* game = GameManager::instance.Get()) game->CloseToggleButtons();
}

void UIManager::OpenPlayerStatsTabInit() {
    // Closing comes first, since it would deactivate the character panel again. The flag it clears
    // stays false, so the warm-up does not count as an open tab.
    CloseAllTabs();
    if (SceneObject* tab = playerStatsTab.Get()) {
        tab->SetActive(true);
        DecreasePlayerStatsSize();
    }
}

void UIManager::DecreasePlayerStatsSize() {
    if (SceneObject* tab = playerStatsTab.Get()) tab->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

}  // namespace game
