#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

/// The character's name data, equipment durability (and its wear on death) and cleared
/// dungeons, loaded at start, and the new-game decision and new-character set-up. The game has
/// no stats panel or passive buffs yet. Found on "_PlayerStatsManager".
class PlayerStatsManager : public engine::Component {
public:
    static engine::ObjectRef<PlayerStatsManager> instance;
    static constexpr const char* kHostName = "_PlayerStatsManager";

    /// A character exists (its name was confirmed).
    bool isName = false;
    /// The character's name; empty while no character exists.
    std::string playerName;
    /// Equipment durability, 0 to 100.
    int durabilityAmount = 0;
    int dungeonsClearedAmount = 0;

    /// An item a new character receives, in list order.
    struct StartingItem {
        int itemCode = -1;
        int quantity = 1;
    };

    engine::ObjectRef<engine::Text> playerNameText;
    /// The character panel's durability line; none while the game has no such panel.
    engine::ObjectRef<engine::Text> durabilityText;
    /// The icon of the durability alerts (atlas-owned).
    const engine::Sprite* durabilityLossIcon = nullptr;
    engine::ObjectRef<engine::Text> playerPlaceholderText;
    /// The new-character panel: name field, class pick, done button.
    engine::ObjectRef<engine::SceneObject> newGamePlayerDataGO;
    /// The panel of the first tutorial, opened when the new character is complete.
    engine::ObjectRef<engine::SceneObject> MainFeatTutorialTab;
    std::vector<StartingItem> newSaveItemArr;

    void Awake() override;
    void Start() override;

    /// Wears the equipment by `amount` (the death sequence): nothing at 0 or below; else the
    /// loss alert, durability never below 0, the text refreshed. The caller stores it.
    void ReduceDurability(int amount);
    /// durabilityText = "Durability: n".
    void UpdateDurabilityAmountText();

    /// Reloads the name data; true when no character exists.
    bool IsNewGame();
    /// Welcome back, or the new-character set-up.
    void CheckForNewGamePlayerNewInputReq();
    /// The name field's text on every change; the placeholder empties.
    void GetPlayerNameInput(const std::string& playerNameInput);
    /// The done button: a name of 2 to 12 UTF-16 units finishes the new character.
    void CompletePlayerNameEditing();
    /// Each starting item, in list order, through the inventory's placing path.
    void GiveNewItemsOnNewSave();
    /// Has the character panel initialise unseen (UIManager.OpenPlayerStatsTabInit).
    void OpenTabBeforeGameStartInit();
    /// The end of the warm-up: every panel closed.
    void CloseAllTabsAfterWarmUp();

    /// The length of a UTF-8 text in UTF-16 units, as the name rule counts it.
    static size_t Utf16Length(const std::string& utf8);
    static constexpr size_t kMinNameLength = 2;
    static constexpr size_t kMaxNameLength = 12;

    /// isName = the stored flag is 1; playerName = the stored name then, else empty.
    void LoadPlayerNameData();
    /// The stored durability (absent: 0; the new-game flow sets 100).
    void LoadDurabilityAmountData();
    /// The stored count (absent: 0).
    void LoadDungeonsClearedAmountData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes isName under "isPlayerNameExist", then the name (a name is confirmed).
    void SavePlayerName();
    /// Writes durabilityAmount (the player's death).
    void SaveDurabilityAmount();
    /// Writes dungeonsClearedAmount.
    void SaveDungeonsClearedAmountInfo();
    /// New game: no character, an empty name.
    void ResetPlayerName();
    /// New game: durability 100.
    void ResetDurabilityAmount();
    /// New game: no dungeon cleared.
    void ResetDungeonsClearedAmountInfo();
};

}  // namespace game
