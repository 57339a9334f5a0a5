#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class ParticleSystem;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class PlayerMovement;

/// The player's health bar and every change of the player's health: healing, damage, the fill,
/// the "current / maximum" text, and the hand-over to the death sequence. The health itself is
/// PlayerMovement::playerHealth; the maximum is `maxHealth`. Each heal and each hit stores the
/// health at once. Host object: "HealthBar" on the interface canvas.
class HealthBar : public engine::Component {
public:
    static engine::ObjectRef<HealthBar> instance;
    static constexpr const char* kHostName = "HealthBar";

    /// The fill image; taken from this object at start when not set.
    engine::ObjectRef<engine::UIImage> healthBar;
    float maxHealth = 100.0f;
    /// Read only by the level-up heal; never updated.
    float currentHealth = 100.0f;
    /// Played on every hit (on the character).
    engine::ObjectRef<engine::ParticleSystem> hitParticles;
    engine::ObjectRef<engine::Text> HPStatsText;

    void Awake() override;
    void Start() override;

    /// Heals `hpAmountToAdd`: nothing at full health; else heart particles, the restored text
    /// with the requested amount, health capped at the maximum, display refreshed, stored.
    void AddHP(int hpAmountToAdd);
    /// Damage: nothing at 0 health; else hit particles, "-n", the hit sound, the death sequence
    /// when health reaches 0 (health then stays 0), display refreshed, stored.
    void ReduceHP(int hpToReduce);
    /// fill = health / maximum.
    void UpdateHealthBarUI();
    /// "health / maximum", each in its shortest decimal form ("50 / 100", "72.5 / 100").
    void UpdateHPStatsText();
    /// The shortest decimal form of a float (50 -> "50", 72.5 -> "72.5").
    static std::string ShortestDecimal(float value);

private:
    PlayerMovement* Player() const;
    void Store() const;
};

}  // namespace game
