/*
 * Holds the coin balance and mirrors it to the counter and the store. AddCoins and ReduceCoins
 * each change the number, refresh the counter and play their sound, then hand over to Changed for
 * the alert and the save. Code that writes coinsAmount directly has to call UpdateCoinsText and
 * SaveCoinsAmount itself.
 */
#include "game/items/CoinsManager.h"

#include <string>

#include "engine/localization/Localization.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"

using namespace engine;

namespace game {

ObjectRef<CoinsManager> CoinsManager::instance;

void CoinsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void CoinsManager::Start() {
    // Loading comes first, otherwise the counter would show the initial 0.
    GetCoinsData();
    UpdateCoinsText();
}

void CoinsManager::GetCoinsData() {
    coinsAmount = Storage::Current().GetInt(SaveKeys::kCoins);
}

void CoinsManager::UpdateCoinsText() {
    if (Text* text = coinsAmountText.Get()) text->text = std::to_string(coinsAmount);
}

void CoinsManager::AddCoins(int coinsToAdd) {
    coinsAmount += coinsToAdd;
    UpdateCoinsText();
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayCollectCoinsSound();
    Changed(coinsToAdd, "Alerts.CoinAdded", "Alerts.CoinsAdded");
}

void CoinsManager::ReduceCoins(int coinsCost) {
    coinsAmount -= coinsCost;
    UpdateCoinsText();
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayBuyOrSellSound();
    Changed(coinsCost, "Alerts.CoinUsed", "Alerts.CoinsUsed");
}

void CoinsManager::Changed(int amount, const char* singularKey, const char* pluralKey) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        // An amount of 1 takes the singular text; 0 and 3 take the plural.
        animations->ShowAddItemUIAlert(addCoinsUISprite,
                                       std::to_string(amount) + " " + Localize(amount == 1 ? singularKey : pluralKey));
    }
    // Stands outside the alert's test, so the balance is stored even in a scene without an
    // animations manager.
    SaveCoinsAmount();
}

// ---- Saved state -------------------------------------------------------------------------

void CoinsManager::SaveCoinsAmount() {
    Storage::Current().SetInt(SaveKeys::kCoins, coinsAmount);
}

// Clears the stored value only; coinsAmount and the counter keep theirs until GetCoinsData and
// UpdateCoinsText run.
void CoinsManager::ResetCoinsAmount() {
    Storage::Current().SetInt(SaveKeys::kCoins, 0);
}

}  // namespace game
