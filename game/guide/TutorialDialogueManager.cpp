#include "game/guide/TutorialDialogueManager.h"

#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<TutorialDialogueManager> TutorialDialogueManager::instance;

void TutorialDialogueManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one TutorialDialogueManager exists in the scene!");
}

void TutorialDialogueManager::Start() {
    LoadTutorialsData();
}

void TutorialDialogueManager::LoadTutorialsData() {
    for (TutorialSO& tutorial : tutorialsListArr)
        tutorial.isCompleted = SaveKeys::ReadFlag(tutorial.tutorialName);
}

// ---- Saved state -------------------------------------------------------------------------

void TutorialDialogueManager::SaveTutorialsData() {
    SaveKeys::WriteGroup([this] {
        for (const TutorialSO& tutorial : tutorialsListArr)
            SaveKeys::WriteFlag(tutorial.tutorialName, tutorial.isCompleted);
    });
}

void TutorialDialogueManager::ResetTutorialsData() {
    SaveKeys::WriteGroup([this] {
        for (TutorialSO& tutorial : tutorialsListArr) {
            SaveKeys::WriteFlag(tutorial.tutorialName, false);
            tutorial.isStarted = false;
            tutorial.isCompleted = false;
        }
    });
}

}  // namespace game
