#pragma once

#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/core/Enums.h"
#include "game/core/SingletonBase.h"
#include "game/upkeep/AllRelicsData_SO.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class SelectRelicUI;

/// The one active relic, a lasting bonus chosen in the relic tab once the relic quest stage
/// has unlocked the feature; each activation costs one gem. It applies the two relics that
/// change values (walking and dash speed, the watering can's capacity) and saves the active
/// relic; the produce relics are read by the code that hands out produce. The tab's half of
/// the class is in RelicManagerPanel.cpp.
class RelicManager : public SingletonBase<RelicManager> {
public:
    static constexpr const char* kHostName = "_RelicManager";

    /// The relic tab (its layout below), set by the scene.
    engine::ObjectRef<engine::SceneObject> relicTabUI;
    AllRelicsData_SO allRelicsSO;
    RelicType CurrentActiveRelicType = RelicType::NONE;
    RelicType CurrentSelectedRelicType = RelicType::NONE;

    /// Finds the tab's parts by their child positions: the list of relic entries is the second
    /// child of the tab's second child (each entry: first child the icon, second child the
    /// name); the active-relic box the third child of the tab's second
    /// child (second child its icon, third child its text); the detail pane the tab's third
    /// child (its second child holds the relic icon, its third child the gem box with the gem
    /// name in its first child's first child and the gem picture in its second child's first
    /// child, its fourth child the bonus description); the lock screen the tab's fifth child.
    /// Then the active relic is NONE, then loaded; the active box is refreshed, and the active
    /// relic's effect is applied one frame later, once the movement and the watering can have
    /// started with their own values (the order of starts is not fixed).
    void Start() override;
    /// The relic key (K) opens the tab, or closes it when it is open.
    void Update() override;

    // ---- Records -------------------------------------------------------------------------
    const RelicSO* ReturnSpecificRelicData(RelicType type) const;
    const RelicSO* ReturnSpecificRelicData(int numericValue) const;
    RelicType ReturnCurrentActiveRelicType() const { return CurrentActiveRelicType; }
    /// Whether this relic is the active one; false without a relic manager. The produce code
    /// (crops, animals, greenhouse, trees, rocks) asks this before doubling a yield.
    static bool IsRelicActive(RelicType type);
    /// The relics are unlocked once stage 10 (index 9) of the quest with code 11 is complete;
    /// false without a quests manager or such a quest.
    static bool IsRelicFeatureUnlocked();
    static int GetEnumNumericValue(RelicType type) { return ToInt(type); }
    /// NONE for a number outside the enumeration.
    static RelicType GetEnumFromNumericValue(int numericValue);

    // ---- Choosing ------------------------------------------------------------------------
    /// Shows a relic in the detail pane and makes it the selected relic.
    void SelectRelicTab(const RelicSO& relic);
    /// Activates the selected relic (the pane's button): one unit of its gem is taken from
    /// anywhere in the inventory, the relic becomes active, its effect replaces the previous
    /// one, and it is saved. The active relic again, a missing gem, no selection or a locked
    /// feature: an alert (or nothing, when locked) and nothing changes.
    void PickNewRelic();
    /// Applies the value relics: Movement_Speed adds its amount to walking and dash speed and
    /// sets the can back to its base capacity; Watering_Can sets the speeds back and adds to
    /// the capacity; any other relic sets both back.
    void ActivateRelicEffect(RelicType type);
    void UpdateCurrentSelectedRelicValue(RelicType type) { CurrentSelectedRelicType = type; }
    void UpdateCurrentActiveRelicValue(RelicType type) { CurrentActiveRelicType = type; }
    /// A new game (and the relic quest's reward): no relic, its effect removed, stored and
    /// read back.
    void ClearActiveRelic();

    // ---- Tab (RelicManagerPanel.cpp) -----------------------------------------------------
    void OpenTab();
    void CloseTab();
    void ToggleTab();
    /// Fills the list: entry i gets the record of the relic with numeric value i, up to NONE.
    void InitAllRelicsData();
    /// The active relic's icon and "Active relic: name".
    void UpdateCurrentActiveRelicDataUI();
    /// The detail pane shows the NONE record.
    void ResetRelicsTabUI();
    /// Shows the lock screen while the feature is locked; while locked no relic is active.
    void ToggleLockScreen(bool isComplete);

    // ---- Saved state ---------------------------------------------------------------------
    /// Stores the active relic under "RelicData".
    void SaveRelicData();
    /// Loads the active relic (an absent value reads 0, Movement_Speed).
    void LoadRelicData();
    /// Stores NONE under "RelicData"; the live value is left alone.
    void ResetRelicData();

    // ---- The tab's parts, found at start (any may be missing) ----------------------------
    std::vector<engine::ObjectRef<SelectRelicUI>> relicEntriesArr;
    engine::ObjectRef<engine::UIImage> activeRelicIcon;
    engine::ObjectRef<engine::Text> activeRelicText;
    engine::ObjectRef<engine::UIImage> detailRelicIcon;
    engine::ObjectRef<engine::Text> detailGemName;
    engine::ObjectRef<engine::UIImage> detailGemImage;
    engine::ObjectRef<engine::Text> detailBonusDesc;
    engine::ObjectRef<engine::SceneObject> lockScreenGO;

private:
    engine::Sequence ApplyActiveRelicEffectAfterStart();
    void FindTabParts();
    void WorldAlert(const std::string& text) const;
};

}  // namespace game
