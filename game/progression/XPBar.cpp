/*
 * Copies experience into the bar and turns it into a fill fraction, every frame for the gathered
 * amount and on request for the target as well.
 */
#include "game/progression/XPBar.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "game/progression/XPManager.h"

using namespace engine;

namespace game {

void XPBar::Start() {
    if (!xpBar) xpBar = GetComponent<UIImage>();
    UpdateBarByPrecent();
}

void XPBar::Update() {
    if (const XPManager* manager = XPManager::instance.Get()) {
        currentXP = static_cast<float>(manager->currentXP);
    }
    ApplyFill();
}

void XPBar::UpdateBarByPrecent() {
    if (const XPManager* manager = XPManager::instance.Get()) {
        currentXP = static_cast<float>(manager->currentXP);
        maxTargetXp = static_cast<float>(manager->targetXP);
    }
    ApplyFill();
}

void XPBar::ApplyFill() {
    UIImage* image = xpBar.Get();
    if (!image) return;
    // A target of 0 gives an empty bar instead of a division by zero; 30 of 120 fills 0.25.
    image->fillAmount = maxTargetXp > 0.0f ? std::clamp(currentXP / maxTargetXp, 0.0f, 1.0f) : 0.0f;
}

}  // namespace game
