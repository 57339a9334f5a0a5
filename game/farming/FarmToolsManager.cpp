#include "game/farming/FarmToolsManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<FarmToolsManager> FarmToolsManager::instance;

void FarmToolsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one FarmToolsManager script exists in the sccene");
}

void FarmToolsManager::Start() {
    LoadToolPick();
    LoadSeedPick();
}

void FarmToolsManager::LoadToolPick() {
    selectedTool = Storage::Current().GetInt(SaveKeys::kToolPick);
}

void FarmToolsManager::LoadSeedPick() {
    selectedSeed = Storage::Current().GetInt(SaveKeys::kSeedPick);
}

// ---- Saved state -------------------------------------------------------------------------

namespace {

/// The image that shows a selection: the second child of its button.
void ShowOnButton(const ObjectRef<SceneObject>& button, const Sprite* sprite) {
    SceneObject* object = button.Get();
    SceneObject* holder = object ? object->Child(1) : nullptr;
    if (UIImage* image = holder ? holder->GetComponent<UIImage>() : nullptr) image->sprite = sprite;
}

void ClearText(const ObjectRef<Text>& label) {
    if (Text* text = label.Get()) text->text.clear();
}

}  // namespace

void FarmToolsManager::SaveToolPick() {
    Storage::Current().SetInt(SaveKeys::kToolPick, selectedTool);
}

void FarmToolsManager::SaveSeedPick() {
    Storage::Current().SetInt(SaveKeys::kSeedPick, selectedSeed);
}

void FarmToolsManager::ResetToolOrSeed(bool isTool) {
    if (isTool) {
        selectedTool = -1;
        ShowOnButton(selectedToolGOUIMobile, transSprite);
        ShowOnButton(selectedToolGOUIPC, transSprite);
        SaveToolPick();
        return;
    }
    selectedSeed = -1;
    ShowOnButton(selectedSeedGOUIMobile, transSprite);
    ShowOnButton(selectedSeedGOUIPC, transSprite);
    ClearText(selectedSeedAmountTextMobile);
    ClearText(selectedSeedAmountTextPC);
    SaveSeedPick();
}

void FarmToolsManager::ResetToolPick() {
    Storage::Current().SetInt(SaveKeys::kToolPick, -1);
}

void FarmToolsManager::ResetSeedPick() {
    Storage::Current().SetInt(SaveKeys::kSeedPick, -1);
}

void FarmToolsManager::ResetCropData() {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        for (const CropPlotRecord& plot : cropsObjectsArr) {
            store.SetInt(SaveKeys::CropId(plot.uniqueObjectString), -1);
            for (int n = 0; n < plot.stageCompleteCount; ++n)
                store.SetInt(SaveKeys::CropStageComplete(plot.uniqueObjectString, n), 0);
            for (int n = 0; n < plot.stageStartedCount; ++n)
                store.SetInt(SaveKeys::CropStageStarted(plot.uniqueObjectString, n), 0);
        }
    });
}

}  // namespace game
