#include "game/guide/AssistantGuide.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/progression/XPManager.h"

using namespace engine;

namespace game {

ObjectRef<AssistantGuide> AssistantGuide::Instance;

namespace {

void Show(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void PlayRandomPop() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

}  // namespace

void AssistantGuide::Awake() {
    RegisterManager(Instance, *this, DuplicateAction::RemoveComponent,
                    "More than one AssistantGuide script in the scene!");
}

void AssistantGuide::Start() {
    Show(assitantGuideGO.Get(), false);
    Show(guideTabOne.Get(), false);
    Show(guideTabTwo.Get(), false);
}

void AssistantGuide::OpenAssitantTab() {
    Show(guideTabOne.Get(), false);
    Show(guideTabTwo.Get(), false);
    if (SceneObject* panel = assitantGuideGO.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Open(*panel);
        } else {
            panel->SetActive(true);
        }
    }
    PlayRandomPop();
    const XPManager* xp = XPManager::instance.Get();
    const int level = xp ? xp->level : 1;
    Show((level <= kLastLevelOfPageOne ? guideTabOne : guideTabTwo).Get(), true);
}

void AssistantGuide::CloseAssitantTab() {
    if (SceneObject* panel = assitantGuideGO.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Close(panel);
        } else {
            panel->SetActive(false);
        }
    }
    PlayRandomPop();
}

}  // namespace game
