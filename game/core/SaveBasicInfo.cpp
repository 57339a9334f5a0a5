#include "game/core/SaveBasicInfo.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/LoadingBar.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SceneNames.h"

using namespace engine;

namespace game {

ObjectRef<SaveBasicInfo> SaveBasicInfo::instance;

void SaveBasicInfo::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

// ---- The whole save and the whole reset ------------------------------------------------------

bool SaveBasicInfo::SaveData() {
    if (!saveOrder) {
        Log::Warning("Saved game: there is no save order in this scene, so nothing was saved");
        return false;
    }
    KeyValueStore& store = Storage::Current();
    const bool saved = store.Batch([this] { saveOrder->SaveAll(); });
    if (!saved) {
        Log::Error("The game could not be saved; the previous save is kept as it was");
        return false;
    }
    if (!store.IsPersistent()) {
        Log::Warning("The game was saved for this session only: the saved game cannot be written");
        return false;
    }
    // Inside an outer batch nothing is durable yet, so there is no complete save point to back up.
    if (!store.InBatch()) store.SavePointCommitted();
    return true;
}

void SaveBasicInfo::ResetAllData() {
    if (!saveOrder) {
        Log::Warning("Saved game: there is no save order in this scene, so nothing was reset");
        return;
    }
    if (!Storage::Current().Batch([this] { saveOrder->ResetAll(); })) {
        Log::Error("The saved game could not be reset; it is kept as it was");
    }
}

// ---- The new-save sequence ----------------------------------------------------------------

void SaveBasicInfo::StartNewSave() {
    StartSequence(NewSaveSequence());
}

Sequence SaveBasicInfo::NewSaveSequence() {
    if (UIImage* splash = splashImage.Get()) {
        splash->sceneObject().SetActive(true);
        splash->SetEnabled(true);
        // The start-up fade left the splash's fade group clear; a cover must be opaque.
        Tween::Cancel(splash->sceneObject());
        if (auto* group = splash->sceneObject().GetComponent<CanvasGroup>()) group->alpha = 1.0f;
    }
    if (SceneObject* bar = loadingBarGO.Get()) bar->SetActive(true);
    if (LoadingBar* bar = LoadingBar::instance.Get())
        bar->ActivateLoadingBar(Localize("LoadingBar.DeletingSavedData"));
    ResetAllData();
    co_await Wait(3.0f);
    if (SceneObject* bar = loadingBarGO.Get()) bar->SetActive(false);
    // Replaces this scene at the start of the next frame; every manager starts again on the
    // reset values and the missing name leads into the new-character flow.
    SceneManager::Current().LoadScene(kPlayerBaseScene);
}

}  // namespace game
