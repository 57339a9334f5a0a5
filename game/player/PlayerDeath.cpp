// PlayerMovement's death sequence: the alert, sound and splash, the way home, and 3 s later the
// island music, worn equipment, the dungeon cooldown and a quarter of the health back.

#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/farming/DungeonCd.h"
#include "game/feedback/AnimationsManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"

using namespace engine;

namespace game {
namespace {

constexpr int kDurabilityLossOnDeath = 15;

}  // namespace

// ---- Death ---------------------------------------------------------------------------------

void PlayerMovement::PlayerDeath() {
    if (isDying) return;
    StartSequence(DeathSequence());
}

Sequence PlayerMovement::DeathSequence() {
    isDying = true;
    SetAnimBool("isDead", true);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowBorderUIAlert(animations->playerDiedSprite, Localize("Alerts.YouHaveDied") + ". . .");
        animations->FadeSplashImage(false, 1.0f, 4.2f, true);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayPlayerDiedSound();

    co_await Wait(1.1f);
    // The game has no dungeons to leave: every death takes the character home.
    if (Rigidbody2D* body = rb.Get()) {
        body->SetPosition(playerStartingPosition);
        body->SetVelocity({});
    } else {
        transform().SetPosition({playerStartingPosition.x, playerStartingPosition.y, 0.0f});
    }

    co_await Wait(3.0f);
    if (MusicManager* music = MusicManager::instance.Get()) {
        music->UpdateMusicLocation(MusicLocation::Island);
        music->SwitchBetweenMusicTypes(2.0f);
    }
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->UpdateZoneParticles(ZoneParticles::Island);
    }
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get())
        stats->ReduceDurability(kDurabilityLossOnDeath);
    // Every death, in a dungeon or not, starts the wall-clock wait before the next dungeon visit.
    if (DungeonCd* cooldown = DungeonCd::instance.Get()) cooldown->TriggerDungeonCd();
    playerHealth = 25.0f;
    RefreshHealthBar();
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->SaveDurabilityAmount();
    SetAnimBool("isDead", false);
    isDying = false;
}

}  // namespace game
