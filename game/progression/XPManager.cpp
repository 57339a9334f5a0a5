/*
 * Turns gained experience into levels and keeps the stats, texts, bar and stored values in step
 * with them. A gain is added first, then spent level by level, and only the final result is
 * written to the texts and to storage. Each level passes through base stats, alert, sound and heal
 * in turn. Level, current experience and target form one state: they are loaded, repaired and
 * saved together. Loading has to come before anything is shown, since the texts and base stats
 * derive from the level.
 */
#include "game/progression/XPManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPBar.h"

using namespace engine;

namespace game {

ObjectRef<XPManager> XPManager::instance;

namespace {

void Write(const ObjectRef<Text>& ref, const std::string& value) {
    if (Text* text = ref.Get()) text->text = value;
}

}  // namespace

void XPManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void XPManager::Start() {
    GetXPData();
    InitializeXpTexts();
    InitializePlayerBaseStatsByLevel();
}

// ---- Gaining experience ------------------------------------------------------------------------

void XPManager::AddXP(int xp) {
    // A gain of 0 passes: it still shows its floating text and stores the values.
    if (xp < 0) return;
    currentXP += xp;
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->FloatingTextParticles("XP: " + std::to_string(xp), FloatingTextType::XP);
    while (currentXP >= targetXP) LevelUp();
    InitializeXpTexts();
    SaveXPData();
}

void XPManager::LevelUp() {
    // The old target is paid before it is raised, and the remainder carries over. With 230
    // experience at level 1, 100 is paid and 130 remains against a target of 110; that is paid
    // too, leaving 20 at level 3 with a target of 125.
    currentXP -= targetXP;
    targetXP += kTargetXPStepPerLevel * (level + 1);
    if (XPBar* bar = xpBar.Get()) bar->maxTargetXp = static_cast<float>(targetXP);
    // Raised only after the target, whose step already counts the new level as level + 1; swapping
    // the two would make each step 5 too large.
    level += 1;
    // The base stats must be set before the stats manager is told to update, so that the new
    // level's values are in place by then.
    InitializePlayerBaseStatsByLevel();
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdatePlayerStats();
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowBorderUIAlert(levelUpUISprite,
                                      Localize("Alerts.LevelUp") + " " + std::to_string(level) + "!");
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(sounds->questComplete);
    LevelUpHeal();
}

// The heal compares the character's real health with the bar's maximum: the bar's own
// `currentHealth` is never updated, so reading it would make the heal unreachable.
void XPManager::LevelUpHeal() {
    HealthBar* bar = HealthBar::instance.Get();
    const PlayerMovement* player = PlayerMovement::instance.Get();
    // At full health the method leaves before the sound, so neither heal nor heal sound happens.
    if (!bar || !player || player->playerHealth >= bar->maxHealth) return;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(sounds->campireHeal);
    bar->AddHP(kLevelUpHeal);
}

// ---- Base stats and texts ----------------------------------------------------------------------

void XPManager::InitializePlayerBaseStatsByLevel() {
    meleeAPBase = meleeASBase = rangeAPBase = rangeASBase = armourBase = level;
    const std::string value = std::to_string(level);
    for (const ObjectRef<Text>* text :
         {&meleeAPBaseText, &meleeASBaseText, &rangeAPBaseText, &rangeASBaseText, &armourBaseText}) {
        Write(*text, value);
    }
}

void XPManager::InitializeXpTexts() {
    Write(levelText, "Level: " + std::to_string(level));
    Write(levelTextTopScreenUI, std::to_string(level));
    CalculatePrecent();
}

void XPManager::UpdateLevelTextInCharacterTab() {
    Write(levelText, Localize("ChrTab.Level") + " " + std::to_string(level));
}

int XPManager::ReturnXPPrecent() const {
    if (targetXP <= 0) return 0;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(currentXP) / targetXP * 100.0));
}

void XPManager::CalculatePrecent() {
    Write(curXpPrecentText, std::to_string(ReturnXPPrecent()) + "%");
    if (XPBar* bar = xpBar.Get()) bar->UpdateBarByPrecent();
}

void XPManager::UpdateTargetXPBar() {
    if (XPBar* bar = xpBar.Get()) bar->maxTargetXp = static_cast<float>(targetXP);
}

// ---- Saved values ------------------------------------------------------------------------------

void XPManager::GetXPData() {
    KeyValueStore& store = Storage::Current();
    level = store.GetInt(SaveKeys::kPlayerLevel);
    currentXP = store.GetInt(SaveKeys::kPlayerCurrentXP);
    targetXP = store.GetInt(SaveKeys::kPlayerTargetXP);
    // Only negative values are reported. Zero is what a new game without stored values yields, so
    // it is replaced below without a warning.
    if (level < 0 || targetXP < 0 || currentXP < 0) {
        Log::Warning(
            "Saved game: the experience values (level {}, experience {}, target {}) are out of range; "
            "the out-of-range ones start afresh",
            level, currentXP, targetXP);
    }
    // The repairs follow the warning so that it logs the values as they were stored.
    if (targetXP <= 0) targetXP = kFirstLevelTargetXP;
    if (level <= 0) level = 1;
    if (currentXP < 0) currentXP = 0;
}

// ---- Saved state -------------------------------------------------------------------------

void XPManager::SaveXPData() const {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        store.SetInt(SaveKeys::kPlayerLevel, level);
        store.SetInt(SaveKeys::kPlayerCurrentXP, currentXP);
        store.SetInt(SaveKeys::kPlayerTargetXP, targetXP);
    });
}

void XPManager::ResetXPData() {
    // Changes the store only; the live fields keep their values until GetXPData runs again, and an
    // AddXP before that would write them back.
    SaveKeys::WriteGroup([] {
        KeyValueStore& store = Storage::Current();
        store.SetInt(SaveKeys::kPlayerLevel, 1);
        store.SetInt(SaveKeys::kPlayerCurrentXP, 0);
        // Matches kFirstLevelTargetXP, the value GetXPData falls back on.
        store.SetInt(SaveKeys::kPlayerTargetXP, 100);
    });
}

}  // namespace game
