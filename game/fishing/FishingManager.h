#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/fishing/FishSO.h"
#include "game/items/ItemDef.h"

namespace engine {
class Button;
class SceneObject;
struct Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class FishingMinigame;

/// Fishing: it opens the minigame when a cast lands, ends it with or without a catch roll,
/// shows the catch on the loot panel and moves it into the bag when taken, and keeps the
/// fishing book's found flags. Host object "_FishingManager", beside the FishingMinigame.
///
/// A game runs: cast -> StartFishingMiniGame -> (bar full) EndFishingMiniGame with a catch roll,
/// or (close button) CloseFishingMiniGameTab without one -> 0.1 s later the minigame stops ->
/// the loot panel waits until taken, closed or the character leaves the fishing spot; an
/// untaken catch is then lost.
class FishingManager : public engine::Component {
public:
    static engine::ObjectRef<FishingManager> instance;
    static constexpr const char* kHostName = "_FishingManager";
    /// The bait a cast needs and spends.
    static constexpr int kBaitItemCode = 8027;
    /// Seconds between the end of a game and the minigame's stop.
    static constexpr float kEndDelay = 0.1f;

    // ---- Panels (scene data) ----------------------------------------------------------------
    engine::ObjectRef<engine::SceneObject> fishingMiniGameTab;
    /// The loot panel's take button.
    engine::ObjectRef<engine::Button> lootButton;
    engine::ObjectRef<engine::SceneObject> fishingLootTab;
    engine::ObjectRef<engine::Text> itemLootNameText, itemLootBonusTypeDesc;
    engine::ObjectRef<engine::UIImage> itemLootImage;
    /// The picture shown when nothing bit.
    const engine::Sprite* noLootSprite = nullptr;

    /// The item caught in the last roll, until it is taken or lost.
    std::optional<ItemDef> lootGO;
    /// The fishing book's fish, in design order.
    std::vector<FishSO> allFishSOArr;

    // ---- Design (data/design/fishing.json) ---------------------------------------------------
    /// A roll of 1 to 10 at or above this catches something (one lower with the fishing hut's buff).
    int chancesToNoLoot = 8;
    /// Item codes of the catch pool; entry 0 is never caught.
    std::vector<int> randomLootObjectsArr;

    engine::ObjectRef<FishingMinigame> fishingMinigameRef;

    void Awake() override;
    /// Hides the loot panel, loads the book, stops the minigame and hides its panel.
    void Start() override;

    // ---- A game ----------------------------------------------------------------------------
    /// The cast landed: the minigame runs with fresh progress, its panel opens, the splash and
    /// the rope sound play and the character waits for the end. Nothing happens while a game
    /// runs already.
    void StartFishingMiniGame();
    /// Ends the game with a catch roll (the minigame calls it when the bar is full). Nothing
    /// happens while no game runs.
    void EndFishingMiniGame();
    /// The minigame panel's close button: ends the game with no roll, no catch, no experience.
    void CloseFishingMiniGameTab();
    /// The catch roll: a catch fills and opens the loot panel, may raise the fishing profession
    /// and gives 2 to 6 experience; a miss opens the panel saying the fish got away.
    void CreateRandomLoot();

    // ---- The loot panel --------------------------------------------------------------------
    /// The take button: the catch goes into the bag (a second one with the master angler's
    /// luck), new fish are recorded in the book, the panel closes. A full bag keeps the catch on
    /// the panel to take once there is room.
    void AddLootItem();
    /// The close button: the panel closes with the panel-close sound; an untaken catch is lost.
    void CloseFishingTab();
    /// Opens the loot panel with a water-drop sound.
    void EnableFishingLootTab();
    /// Closes the loot panel; an untaken catch is lost.
    void DisableFishingLootTab();
    void UpdateLootTabWithItemLoot(const ItemDef& item);
    void UpdateLootTabWithNoLoot();
    /// Clears the panel's picture and texts.
    void ResetTabInfo();

    /// Spends one bait (item 8027) from the bag, as a cast does.
    void ReduceBaitItemFromInventory();

    // ---- The fishing book ------------------------------------------------------------------
    /// Marks every not yet found fish of the item's code as found, with the discovery sound and
    /// alerts, and stores the book.
    void UpdateFishingBook(const ItemDef& item);
    /// Loads each fish's found flag (key: its fishName).
    void LoadFishingBookData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes each fish's found flag.
    void SaveFishingBookData();
    /// New game: every fish not found.
    void ResetFishingBookData();

private:
    engine::Sequence EndSequence(bool withCatchRoll);
    /// The item of a pool entry picked from 1 on; nullptr when the pool has nothing to catch.
    const ItemDef* PickCatch() const;
    void OpenPanel(engine::SceneObject* panel);
    void ClosePanel(engine::SceneObject* panel);

    bool isEnding_ = false;
};

}  // namespace game
