/*
 * Turns the character's entering and leaving of a trigger area into the offer of the enchanting
 * panel. Entering sets inRange and shows the bubble and the button; OpenTable then passes the
 * request to EnchantManager, which does the opening, and leaving takes everything back.
 */
#include "game/upkeep/EnchantmentTable.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/upkeep/EnchantManager.h"

using namespace engine;

namespace game {

void EnchantmentTable::Start() {
    if (SceneObject* emote = emoteGo.Get()) emote->SetActive(false);
    if (SceneObject* button = openButtonGO.Get()) button->SetActive(false);
}

void EnchantmentTable::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = true;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayEmotePopUI(true);
    if (SceneObject* emote = emoteGo.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Open(*emote);
        } else {
            emote->SetActive(true);
        }
    }
    if (SceneObject* button = openButtonGO.Get()) button->SetActive(true);
}

void EnchantmentTable::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = false;
    if (SceneObject* emote = emoteGo.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Close(emote);
        } else {
            emote->SetActive(false);
        }
    }
    if (SceneObject* button = openButtonGO.Get()) button->SetActive(false);
    // The panel is switched off directly instead of through CloseEnchantmentTableTab, so no
    // closing animation or sound is played. That path would also have closed the question, which
    // is why it is closed separately here.
    if (SceneObject* tab = enchantTab.Get(); tab && tab->ActiveSelf()) {
        tab->SetActive(false);
        if (EnchantManager* enchant = EnchantManager::instance.Get()) enchant->CloseResetCrystalQuestionTab();
    }
}

void EnchantmentTable::OpenTable() {
    // A press that arrives after the character has walked away must not open the panel.
    if (!inRange) return;
    if (EnchantManager* enchant = EnchantManager::instance.Get()) enchant->OpenEnchantmentTableTab();
}

}  // namespace game
