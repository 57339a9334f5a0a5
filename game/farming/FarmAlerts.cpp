/*
 * Forwards farm alerts to the AnimationsManager, which is looked up on each call rather than kept.
 * World translates its key here, while Border passes its text on unchanged.
 */
#include "game/farming/FarmAlerts.h"

#include "engine/localization/Localization.h"
#include "game/feedback/AnimationsManager.h"

namespace game {

void FarmAlerts::World(const char* key) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(engine::Localize(key));
}

void FarmAlerts::Border(const engine::Sprite* picture, const std::string& text) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowBorderUIAlert(picture, text);
}

}  // namespace game
