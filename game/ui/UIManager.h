#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Keeps the game's full-screen panels ("tabs") mutually exclusive: opening one closes every
/// other at once and opens it with the tab animation and the open sound. The tab objects are
/// scene data, set by each feature's section; `tabsDic` maps the TabType names to them when the
/// manager starts (ChestStorage has no tab of its own). Found on "_UIManager".
class UIManager : public engine::Component {
public:
    static engine::ObjectRef<UIManager> instance;
    static constexpr const char* kHostName = "_UIManager";

    engine::ObjectRef<engine::SceneObject> inventoryTab;
    engine::ObjectRef<engine::SceneObject> playerStatsTab;
    engine::ObjectRef<engine::SceneObject> fishingBookTab;
    engine::ObjectRef<engine::SceneObject> craftingTab;
    engine::ObjectRef<engine::SceneObject> talentsTab;
    engine::ObjectRef<engine::SceneObject> questsTrackTab;
    engine::ObjectRef<engine::SceneObject> loreTab;
    engine::ObjectRef<engine::SceneObject> mapTab;
    engine::ObjectRef<engine::SceneObject> reputationTab;
    engine::ObjectRef<engine::SceneObject> relicTab;
    /// TabType member name -> its tab, filled at start.
    std::map<std::string, engine::ObjectRef<engine::SceneObject>> tabsDic;
    /// A tab is open (no game rule reads it).
    bool isTabOpen = false;

    /// Registers; a second one logs "More than one UIManager exists in the scene!" and its
    /// object is removed.
    void Awake() override;
    /// Fills the map, closes every tab.
    void Start() override;

    /// A type with a tab: every tab closes, this one moves in front of its siblings and opens
    /// with the open animation and the open sound. Any other type (ChestStorage, or a tab its feature has not set) only marks a
    /// tab as open.
    void OpenSpecificTab(TabType tabType);
    /// Hides every tab at once (no animation), clears isTabOpen and hides the panel-buttons row.
    void CloseAllTabs();
    /// The character panel's warm-up: every tab closed, the character panel active at scale 0
    /// so that it initialises unseen.
    void OpenPlayerStatsTabInit();
    /// Scales the character panel to (0, 0, 0).
    void DecreasePlayerStatsSize();
    void TabOpen() { isTabOpen = true; }
    void TabClose() { isTabOpen = false; }
    /// The open tab of this type, or nullptr.
    engine::SceneObject* ReturnTab(TabType tabType) const;

private:
    void FillTabsDic();
};

}  // namespace game
