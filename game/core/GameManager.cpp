#include "game/core/GameManager.h"

#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<GameManager> GameManager::instance;

void GameManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void GameManager::Start() {
    // ---- Before the options: hiding the panels, the menu flags and starting the start sequence. ----

    LoadToggleSoundData();
    LoadToggleGuideData();

    // ---- After the options: applying them, the ambient particles, the controls icon. ----
}

void GameManager::LoadToggleSoundData() {
    isSound = SaveKeys::ReadFlag(SaveKeys::kToggleSound);
}

void GameManager::LoadToggleGuideData() {
    isGuide = SaveKeys::ReadFlag(SaveKeys::kToggleGuide);
}

void GameManager::ResetToggleSettings() {
    isSound = true;
    isGuide = true;
    // Applying both (listener volume, guide button, the two switches) belongs to the options code.
}

}  // namespace game
