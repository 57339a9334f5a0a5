#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The character's name data, equipment durability and cleared dungeons, loaded at start, and
/// the new-game decision and new-character set-up. The stats panel and the passive buffs come
/// with their own work. Found on "_PlayerStatsManager".
class PlayerStatsManager : public engine::Component {
public:
    static engine::ObjectRef<PlayerStatsManager> instance;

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
    engine::ObjectRef<engine::Text> playerPlaceholderText;
    /// The new-character panel: name field, class pick, done button.
    engine::ObjectRef<engine::SceneObject> newGamePlayerDataGO;
    /// The panel of the first tutorial, opened when the new character is complete.
    engine::ObjectRef<engine::SceneObject> MainFeatTutorialTab;
    std::vector<StartingItem> newSaveItemArr;

    // Work that belongs to managers built later; each is wired by its owner when it exists.
    /// Places an item through the inventory's one placing path.
    std::function<void(int itemCode, int quantity)> giveItem;
    /// The character panel's warm-up: close all panels, open the character panel at scale 0.
    std::function<void()> openPlayerStatsTabInit;
    /// Closes every panel.
    std::function<void()> closeAllTabs;

    void Awake() override;
    void Start() override;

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
    /// Refreshes the character panel's texts and has it initialise unseen.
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

    /// isName = the stored flag is 1; playerName = the stored name then, else empty.
    void LoadPlayerNameData();
    /// The stored durability (absent: 0; the new-game flow sets 100).
    void LoadDurabilityAmountData();
    /// The stored count (absent: 0).
    void LoadDungeonsClearedAmountData();
};

}  // namespace game
