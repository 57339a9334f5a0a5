#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"
#include "game/progression/BuffSO.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class UISpriteAnimation;
struct RelicSO;

/// The character's combat stats from the level's base values and the worn equipment, the damage
/// the armour absorbs, equipment durability and its repair, cleared dungeons, the ten passive
/// buffs and the character panel; and the character's name data with the new-game decision and
/// new-character set-up. Found on "_PlayerStatsManager".
class PlayerStatsManager : public engine::Component {
public:
    static engine::ObjectRef<PlayerStatsManager> instance;
    static constexpr const char* kHostName = "_PlayerStatsManager";

    static constexpr int kMaxDurability = 100;

    // ---- Name data and new character ---------------------------------------------------------
    /// A character exists (its name was confirmed).
    bool isName = false;
    /// The character's name; empty while no character exists.
    std::string playerName;

    /// An item a new character receives, in list order.
    struct StartingItem {
        int itemCode = -1;
        int quantity = 1;
    };

    engine::ObjectRef<engine::Text> playerNameText;
    engine::ObjectRef<engine::Text> playerPlaceholderText;
    /// The new-character panel: name field, class pick, done button.
    engine::ObjectRef<engine::SceneObject> newGamePlayerDataGO;
    /// The panel of the first tutorial, opened when the new character is complete.
    engine::ObjectRef<engine::SceneObject> MainFeatTutorialTab;
    std::vector<StartingItem> newSaveItemArr;

    // ---- Stats, durability, dungeons ---------------------------------------------------------
    /// The five totals of the last UpdatePlayerStats(): base value plus worn equipment.
    int totalMeleeAP = 0;
    int totalMeleeAS = 0;
    int totalRangeAP = 0;
    int totalRangeAS = 0;
    int totalArmour = 0;
    /// The last value ReturnStatAmountByStatType returned.
    int statAmount = 0;
    /// Equipment durability, 0 to 100; at 0 the equipment adds nothing to any stat.
    int durabilityAmount = 0;
    int dungeonsClearedAmount = 0;

    // ---- Passive buffs -----------------------------------------------------------------------
    /// The ten buffs, in the order BuffsListSO fixes.
    std::vector<BuffSO> buffsArrSO;
    /// One icon per buff on the panel.
    std::vector<engine::ObjectRef<engine::UIImage>> buffImgArr;
    /// Buff sub-panels, all hidden at start.
    std::vector<engine::ObjectRef<engine::SceneObject>> buffTabsGOArr;
    /// The description box; its text is child 1 of it, taken at start when not set.
    engine::ObjectRef<engine::SceneObject> buffDescGO;
    engine::ObjectRef<engine::Text> buffDescText;

    // ---- The character panel -----------------------------------------------------------------
    engine::ObjectRef<engine::SceneObject> playerStatsGO;
    engine::ObjectRef<engine::Text> totalMeleeAPText, totalMeleeASText, totalRangeAPText, totalRangeASText,
        totalArmourText;
    engine::ObjectRef<engine::Text> meleeTotalAP, meleeTotalAS, meleeBaseAP, meleeBaseAS, meleeWeaponAP,
        meleeWeaponAS;
    engine::ObjectRef<engine::Text> rangeTotalAP, rangeTotalAS, rangeBaseAP, rangeBaseAS, rangeWeaponAP,
        rangeWeaponAS;
    engine::ObjectRef<engine::Text> armorTotal, armorBase, armorWeaponAP;
    engine::ObjectRef<engine::Text> durabilityText, dungeonsClearedText;
    /// Icon of the durability alerts (atlas-owned).
    const engine::Sprite* durabilityLossIcon = nullptr;
    /// The animated portrait, playing while the panel is open.
    engine::ObjectRef<UISpriteAnimation> playerSpriteAnim;
    /// The panel's relic section: the icon is the image under child 0 of its child 2, the
    /// relic's name the text of its child 3.
    engine::ObjectRef<engine::SceneObject> relicTabUI;

    void Awake() override;
    void Start() override;
    /// The panel's key (C) opens or closes it, except while a name is typed or under the splash.
    void Update() override;

    // ---- Stats -------------------------------------------------------------------------------
    /// Recomputes the five totals from the level's base values and the equipment slots, and
    /// writes every text of the panel.
    void UpdatePlayerStats();
    /// The stat to use in combat: the total while durability is above 0, else the level's base
    /// value. Also kept in statAmount.
    int ReturnStatAmountByStatType(StatType statType);
    /// Damage points the armour absorbs from one enemy hit: a tenth of the armour, and a
    /// twentieth more with the armoury buff (whole points, rounded down).
    int ReturnDamageReductionAmountByArmor() const;

    // ---- Durability and dungeons -------------------------------------------------------------
    /// Lowers durability by `amount` (never below 0) with its alert; nothing at 0.
    void ReduceDurability(int amount);
    /// Restores durability to 100 for one coin per missing point, or says why not.
    void RepairDurability();
    /// The coins a full repair costs now.
    int ReturnRepairPrice() const { return kMaxDurability - durabilityAmount; }
    bool IsDurability() const { return durabilityAmount > 0; }
    void IncreaseDungenClearedAmount();
    void UpdateDurabilityAmountText();
    void UpdateDungeonsClearedAmountText();
    /// Shows a relic's icon and localized name in the panel's relic section.
    void UpdateRelicInfo(const RelicSO& relicSO);

    // ---- Passive buffs -----------------------------------------------------------------------
    /// The isBuffOn of the last buff of this type (false when none).
    bool IsSpecificPassiveBuffTypeActive(PassiveBuffType type) const;
    /// Each buff's flag from the saved game, by its position.
    void LoadPlayerUnlockedBuffsData();
    /// Each icon: the buff's own when on, else the locked one.
    void UpdateBuffState();
    /// A buff icon pressed: its effect when on, else where it is unlocked.
    void InitBuffDesc(int buffNum);
    void ToggleDescTabGO(bool isActive);
    void ResetBuffDescText();
    void TurnOffBuffTabs();
    void ToggleMainFeatTutorialTab(bool isActive);

    // ---- The panel ---------------------------------------------------------------------------
    /// Refreshes every text and the buffs, then opens the panel through the tab coordination.
    void OpenTab();
    void CloseTab();
    /// The panel's key and its tab button: open when closed, else closed.
    void ToggleTab();
    bool IsTabOpen() const;

    // ---- New game or continue ----------------------------------------------------------------
    /// Reloads the name data; true when no character exists.
    bool IsNewGame();
    /// Welcome back, or the new-character set-up.
    void CheckForNewGamePlayerNewInputReq();
    /// The name field's text on every change; the placeholder empties.
    void GetPlayerNameInput(const std::string& playerNameInput);
    /// The done button: a name of 2 to 12 UTF-16 units, all drawn by the fonts, finishes the
    /// new character.
    void CompletePlayerNameEditing();
    /// Each starting item, in list order, through the inventory's placing path.
    void GiveNewItemsOnNewSave();
    /// Has the character panel initialise unseen (UIManager.OpenPlayerStatsTabInit).
    void OpenTabBeforeGameStartInit();
    /// The end of the warm-up: every panel closed.
    void CloseAllTabsAfterWarmUp();

    /// The length of a UTF-8 text in UTF-16 units, as the name rule counts it.
    static size_t Utf16Length(const std::string& utf8);
    /// Whether the interface's fonts draw every letter of the name (an emoji would show as a
    /// box on every panel that names the character). True when no fonts are loaded to ask.
    bool IsNameDrawable() const;
    static constexpr size_t kMinNameLength = 2;
    static constexpr size_t kMaxNameLength = 12;

    // ---- Saved values ------------------------------------------------------------------------
    /// isName = the stored flag is 1; playerName = the stored name then, else empty.
    void LoadPlayerNameData();
    /// The stored durability (absent: 0; the new-game flow sets 100); a value outside 0 to 100
    /// is reported and clamped.
    void LoadDurabilityAmountData();
    /// The stored count (absent: 0).
    void LoadDungeonsClearedAmountData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes isName under "isPlayerNameExist", then the name (a name is confirmed).
    void SavePlayerName();
    /// Writes durabilityAmount (the player's death, and a repair with the coins it took).
    void SaveDurabilityAmount();
    /// Writes dungeonsClearedAmount.
    void SaveDungeonsClearedAmountInfo();
    /// New game: no character, an empty name.
    void ResetPlayerName();
    /// New game: durability 100.
    void ResetDurabilityAmount();
    /// New game: no dungeon cleared.
    void ResetDungeonsClearedAmountInfo();

private:
    /// The refreshes shared by opening the panel and its warm-up.
    void RefreshTabContents();
};

}  // namespace game
