/*
 * Applies healing and damage to the health held by PlayerMovement and shows the result as a bar
 * fill and a text. AddHP and ReduceHP change the value, give feedback, limit it to the maximum or
 * to 0, refresh both displays and save. The player is looked up on each call, and without one
 * these two do nothing.
 */
#include "game/player/HealthBar.h"

#include <charconv>

#include "engine/localization/Localization.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/player/PlayerMovement.h"

using namespace engine;

namespace game {

ObjectRef<HealthBar> HealthBar::instance;

void HealthBar::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void HealthBar::Start() {
    if (!healthBar) healthBar = GetComponent<UIImage>();
    UpdateHPStatsText();
    UpdateHealthBarUI();
}

PlayerMovement* HealthBar::Player() const {
    return PlayerMovement::instance.Get();
}

void HealthBar::Store() const {
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->SavePlayerHealth();
}

void HealthBar::AddHP(int hpAmountToAdd) {
    PlayerMovement* player = Player();
    if (!player || player->playerHealth >= maxHealth) return;
    AnimationsManager* animations = AnimationsManager::instance.Get();
    if (animations) animations->HealParticlesEffect();
    player->playerHealth += static_cast<float>(hpAmountToAdd);
    if (animations) {
        animations->FloatingTextParticles(
            Localize("AlertsFloating.Restored") + ": " + std::to_string(hpAmountToAdd) + " HP",
            FloatingTextType::RestoreHP);
    }
    // The cap comes after the floating text: at 90 of 100, a heal of 25 shows 25, reaches 115 and
    // ends at 100.
    if (player->playerHealth > maxHealth) player->playerHealth = maxHealth;
    UpdateHPStatsText();
    UpdateHealthBarUI();
    Store();
}

void HealthBar::ReduceHP(int hpToReduce) {
    PlayerMovement* player = Player();
    if (!player || player->playerHealth <= 0.0f) return;
    if (ParticleSystem* particles = hitParticles.Get()) particles->Play();
    player->playerHealth -= static_cast<float>(hpToReduce);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->FloatingTextParticles("-" + std::to_string(hpToReduce), FloatingTextType::ReduceHP);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayPlayerHitSound();
    if (player->playerHealth <= 0.0f) {
        // Zero is set before the death call, so PlayerDeath starts from exactly 0 even when a hit
        // of 25 on 10 health gives -15.
        player->playerHealth = 0.0f;
        player->PlayerDeath();
    }
    UpdateHPStatsText();
    UpdateHealthBarUI();
    Store();
}

void HealthBar::UpdateHealthBarUI() {
    const PlayerMovement* player = Player();
    UIImage* bar = healthBar.Get();
    // The maximum is the divisor below, so it must be above 0. A health of 72.5 out of 100 gives a
    // fill of 0.725.
    if (!player || !bar || maxHealth <= 0.0f) return;
    bar->fillAmount = player->playerHealth / maxHealth;
}

void HealthBar::UpdateHPStatsText() {
    const PlayerMovement* player = Player();
    Text* text = HPStatsText.Get();
    if (!player || !text) return;
    text->text = ShortestDecimal(player->playerHealth) + " / " + ShortestDecimal(maxHealth);
}

std::string HealthBar::ShortestDecimal(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Without a precision, to_chars writes the shortest text that reads back as the same float. It
    // adds no terminating null, so the string is built from the start and end pointers.
    return std::string(buffer, result.ptr);
}

}  // namespace game
