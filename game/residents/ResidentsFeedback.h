#pragma once

// Small shared steps of the residents' panels: alerts, the tab animation and the sound
// manager, each doing nothing when the manager behind it is absent.

#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"

namespace game::residents {

inline void WorldAlert(const std::string& key) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(engine::Localize(key));
}

/// Opens with the tab animation (or at once without an animations manager).
inline void OpenPanel(engine::SceneObject* panel) {
    if (!panel) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*panel);
    } else {
        panel->SetActive(true);
    }
}

inline void ClosePanel(engine::SceneObject* panel) {
    if (!panel) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(panel);
    } else {
        panel->SetActive(false);
    }
}

inline void Hide(engine::SceneObject* object) {
    if (object) object->SetActive(false);
}

inline void Show(engine::SceneObject* object) {
    if (object) object->SetActive(true);
}

/// Calls a SoundManager member when the manager exists.
template <typename... Args>
void Sound(void (SoundManager::*play)(Args...), Args... args) {
    if (SoundManager* sounds = SoundManager::instance.Get()) (sounds->*play)(args...);
}

}  // namespace game::residents
