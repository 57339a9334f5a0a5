/*
 * Opens, closes and confirms the new-game question. The managers are looked up on each call and
 * each may be absent: without animations the panel switches at once, and without sounds there is
 * no pop.
 */
#include "game/startup/NewGameConfirmTab.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/SaveBasicInfo.h"
#include "game/feedback/AnimationsManager.h"

using namespace engine;

namespace game {

void NewGameConfirmTab::Open() {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(sceneObject());
    } else {
        sceneObject().SetActive(true);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

void NewGameConfirmTab::Close() {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(&sceneObject());
    } else {
        sceneObject().SetActive(false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

void NewGameConfirmTab::Confirm() {
    // Without a SaveBasicInfo the press does nothing; the panel is not closed here.
    if (SaveBasicInfo* save = SaveBasicInfo::instance.Get()) save->StartNewSave();
}

}  // namespace game
