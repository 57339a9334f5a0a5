#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
struct Sprite;
class Text;
}  // namespace engine

namespace game {

/// The player's coins: one number, shown in the coin counter and stored after every change.
/// Callers test affordability on `coinsAmount` themselves before spending. Found on
/// "_CoinsManager".
class CoinsManager : public engine::Component {
public:
    static engine::ObjectRef<CoinsManager> instance;
    static constexpr const char* kHostName = "_CoinsManager";

    /// Coins owned; no lower bound is enforced here.
    int coinsAmount = 0;
    /// The icon of the coin alerts (atlas-owned).
    const engine::Sprite* addCoinsUISprite = nullptr;
    /// The counter's text.
    engine::ObjectRef<engine::Text> coinsAmountText;

    void Awake() override;
    /// Loads the coins and shows them.
    void Start() override;

    /// Adds coins: the counter, the coin sound, the "n Coins added" alert, stored at once.
    void AddCoins(int coinsToAdd);
    /// Spends coins (without refusing): the counter, the buy/sell sound, the "n Coins used"
    /// alert, stored at once.
    void ReduceCoins(int coinsCost);
    int CoinsAmount() const { return coinsAmount; }
    /// Loads coinsAmount from "Coins" (absent: 0).
    void GetCoinsData();
    /// Writes coinsAmount into the counter.
    void UpdateCoinsText();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes coinsAmount under "Coins" (every coin change).
    void SaveCoinsAmount();
    /// New game: no coins.
    void ResetCoinsAmount();

private:
    void Changed(int amount, const char* singularKey, const char* pluralKey);
};

}  // namespace game
