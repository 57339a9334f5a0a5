#include "game/upkeep/ConsBonusSlotUI.h"

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

using namespace engine;

namespace game {

void ConsBonusSlotUI::Start() {
    ResetConsBuff();
    DisableBuffBg();
}

void ConsBonusSlotUI::TakeSlot(const Sprite* icon) {
    isConsBuffActive = true;
    if (UIImage* image = consBuffIcon.Get()) image->sprite = icon;
    ShowPieces(true);
    EnableBuffBg();
}

void ConsBonusSlotUI::ShowTimeLeft(float secondsLeft, float duration) {
    if (UIImage* fill = cdImage.Get()) fill->fillAmount = duration > 0.0f ? secondsLeft / duration : 0.0f;
    // Whole seconds, rounded up, so the text reads 1 until the very end.
    if (Text* text = timerText.Get()) text->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void ConsBonusSlotUI::ResetConsBuff() {
    isConsBuffActive = false;
    if (Text* text = timerText.Get()) text->text.clear();
    if (UIImage* image = consBuffIcon.Get()) image->sprite = transSprite;
    if (UIImage* fill = cdImage.Get()) fill->fillAmount = 0.0f;
    ShowPieces(false);
}

// An empty slot shows nothing at all, so it neither covers nor catches anything on the HUD.
void ConsBonusSlotUI::ShowPieces(bool shown) {
    if (UIImage* image = consBuffIcon.Get()) image->sceneObject().SetActive(shown);
    if (UIImage* fill = cdImage.Get()) fill->sceneObject().SetActive(shown);
    if (Text* text = timerText.Get()) text->sceneObject().SetActive(shown);
}

void ConsBonusSlotUI::EnableBuffBg() {
    if (SceneObject* bg = bgImage.Get()) bg->SetActive(true);
}

void ConsBonusSlotUI::DisableBuffBg() {
    if (SceneObject* bg = bgImage.Get()) bg->SetActive(false);
}

}  // namespace game
