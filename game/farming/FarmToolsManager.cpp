/*
 * Keeps the picked tool and seed, mirrors them on the buttons of both layouts and stores each
 * change at once. Start loads the two picks, redraws them and schedules the plot restore, which
 * turns every plot's saved flags and timer into a picture. After that, selections come in through
 * SelectTool and SelectSeed, and IsToolOrSeedStilExists clears or redraws them when the bag
 * changes. Update only watches the plot key and presses the nearest plot's button. The inventory,
 * sounds, alerts and water bar are reached through singletons that may be absent, and most helpers
 * then do nothing.
 */
#include "game/farming/FarmToolsManager.h"

#include <limits>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/farming/CropBaseObject.h"
#include "game/farming/CropTimer.h"
#include "game/farming/FarmAlerts.h"
#include "game/farming/SeedUI.h"
#include "game/farming/WateringCanManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"

using namespace engine;

namespace game {

ObjectRef<FarmToolsManager> FarmToolsManager::instance;

namespace {

/// The image that shows a selection: the second child of its button.
void ShowOnButton(const ObjectRef<SceneObject>& button, const Sprite* sprite) {
    // A null at any step (button, child or image) leaves the picture as it is, so a layout that is
    // not set up is skipped.
    SceneObject* object = button.Get();
    SceneObject* holder = object ? object->Child(1) : nullptr;
    if (UIImage* image = holder ? holder->GetComponent<UIImage>() : nullptr) image->sprite = sprite;
}

void SetText(const ObjectRef<Text>& label, const std::string& value) {
    if (Text* text = label.Get()) text->text = value;
}

void SetImage(const ObjectRef<UIImage>& image, const Sprite* sprite) {
    if (UIImage* shown = image.Get()) shown->sprite = sprite;
}

void SetShown(const ObjectRef<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.Get()) target->SetActive(shown);
}

void Toggle(const ObjectRef<SceneObject>& object) {
    if (SceneObject* target = object.Get()) target->SetActive(!target->ActiveSelf());
}

void ClickSound() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

int BagCount(int itemCode) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // Without an inventory the count is 0, which callers treat the same as an item the bag does
    // not hold.
    return inventory ? inventory->ReturnItemQuantityByItemCode(itemCode) : 0;
}

bool InBag(int itemCode) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    return inventory && inventory->IsItemExistInBag(itemCode);
}

void UpdateWaterBar() {
    if (WateringCanManager* can = WateringCanManager::instance.Get()) can->IsWaterBarShouldBeActivated();
}

bool IsPlotKeyPressed() {
    // Typing a name must not also work the field.
    if (Runtime::HasCurrent() && Runtime::Current().System<UISystem>().IsTextInputActive()) return false;
    // The text-input test above comes first, so it holds back the gamepad trigger as well as the X
    // key.
    if (Input::GetKeyDown(Key::X)) return true;
    const Gamepad* pad = InputSystem::Current().CurrentGamepad();
    return pad && pad->WasPressedThisFrame(GamepadButton::LeftTrigger);
}

}  // namespace

void FarmToolsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one FarmToolsManager script exists in the sccene");
}

void FarmToolsManager::Start() {
    SetShown(toolsOptionGOUI_Mobile, false);
    SetShown(toolsOptionGOUI_PC, false);
    SetShown(availableSeedsTabGO, false);
    // Each load must come before its redraw. The redraw takes -1 as "nothing picked" and stores
    // it, so running it on the initial -1 would overwrite the player's saved pick.
    LoadToolPick();
    UpdateToolUIOnGameLoad();
    LoadSeedPick();
    UpdateSeedUIOnGameLoad();
    StartSequence(RestoreCropsAfterStart());
}

void FarmToolsManager::Update() {
    if (IsPlotKeyPressed()) PressNearestCropButton();
}

void FarmToolsManager::LoadToolPick() {
    selectedTool = Storage::Current().GetInt(SaveKeys::kToolPick);
}

void FarmToolsManager::LoadSeedPick() {
    selectedSeed = Storage::Current().GetInt(SaveKeys::kSeedPick);
}

// ---- The bar ---------------------------------------------------------------------------------

const ItemDef* FarmToolsManager::CatalogueTool(int itemCode) const {
    // The result points into the inventory's own list, so use it at once rather than keeping it.
    // Without an inventory, or with an unknown code, it is nullptr.
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return nullptr;
    for (const ItemDef& tool : inventory->itemsListSO.farmingTools) {
        if (tool.itemCode == itemCode) return &tool;
    }
    return nullptr;
}

const ItemDef* FarmToolsManager::CatalogueSeed(int itemCode) const {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return nullptr;
    for (const ItemDef& seed : inventory->itemsListSO.farmingSeeds) {
        if (seed.itemCode == itemCode) return &seed;
    }
    return nullptr;
}

void FarmToolsManager::ShowTool(const Sprite* picture) {
    ShowOnButton(selectedToolGOUIMobile, picture);
    ShowOnButton(selectedToolGOUIPC, picture);
}

void FarmToolsManager::ShowSeed(const Sprite* picture, int count) {
    ShowOnButton(selectedSeedGOUIMobile, picture);
    ShowOnButton(selectedSeedGOUIPC, picture);
    SetText(selectedSeedAmountTextMobile, std::to_string(count));
    SetText(selectedSeedAmountTextPC, std::to_string(count));
}

void FarmToolsManager::SelectTool(int itemCode) {
    // The checks run in a fixed order: an unknown code ends silently, then the tool already picked
    // and a tool missing from the bag each raise their own alert. Nothing has changed until all
    // three have passed.
    const ItemDef* tool = CatalogueTool(itemCode);
    if (!tool) return;
    if (itemCode == selectedTool) return FarmAlerts::World("Alerts.Farming.SameTool");
    if (!InBag(itemCode)) return FarmAlerts::World("AlertPet.RequiredItemIsMissing");
    selectedTool = itemCode;
    ShowTool(tool->itemSprite);
    ClickSound();
    // Whichever choice panel was open closes.
    SetShown(toolsOptionGOUI_Mobile, false);
    SetShown(toolsOptionGOUI_PC, false);
    FarmAlerts::Border(tool->itemSprite, Localize(tool->localNameKey) + " " + Localize("Alerts.Tool.Picked"));
    SaveToolPick();
    UpdateWaterBar();
}

void FarmToolsManager::SelectSeed(int itemCode) {
    // The bag is tested before the catalogue, and each refusal is silent. Code 0, the value loaded
    // when nothing was ever stored, is replaced here like any other pick.
    if (BagCount(itemCode) < 1 || itemCode == selectedSeed) return;
    const ItemDef* seed = CatalogueSeed(itemCode);
    if (!seed) return;
    selectedSeed = itemCode;
    ShowSeed(seed->itemSprite, BagCount(itemCode));
    ClickSound();
    ShowSeedDetails(*seed);
    const CropSO* crop = ReturnCropSOBySeedID(itemCode);
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // The alert prefers the picture of what the seed grows into. It falls back to the seed's own
    // picture when no crop uses this seed or its item is not found.
    const ItemDef* cropItem =
        crop && inventory ? inventory->ReturnItemScriptByItemCode(crop->cropPefab) : nullptr;
    FarmAlerts::Border(cropItem ? cropItem->itemSprite : seed->itemSprite,
                       Localize(seed->localNameKey) + " " + Localize("Alerts.Tool.Picked"));
    SaveSeedPick();
}

void FarmToolsManager::ShowSeedDetails(const ItemDef& seed) {
    const CropSO* crop = ReturnCropSOBySeedID(seed.itemCode);
    for (size_t i = 0; i < cropImagesArrInCropsTab.size(); ++i) {
        // Images beyond the crop's sprites get the transparent picture, so the previously shown
        // crop does not linger. With six sprites and eight images, images 6 and 7 are cleared. A
        // seed without a crop clears them all.
        const Sprite* stage =
            crop && i < crop->stagesSpritesDryArr.size() ? crop->stagesSpritesDryArr[i] : transSprite;
        SetImage(cropImagesArrInCropsTab[i], stage);
    }
    SetText(cropNameText, Localize(seed.localNameKey));
    SetText(cropDescText, Localize(seed.localDescKey));
    SetShown(seedAndCropIconsParent, true);
    SetImage(seedIcon, seed.itemSprite);
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const ItemDef* cropItem =
        crop && inventory ? inventory->ReturnItemScriptByItemCode(crop->cropPefab) : nullptr;
    SetImage(cropIcon, cropItem ? cropItem->itemSprite : transSprite);
}

void FarmToolsManager::ClearSeedDetails() {
    for (const ObjectRef<UIImage>& image : cropImagesArrInCropsTab) SetImage(image, transSprite);
    SetText(cropNameText, "");
    SetText(cropDescText, "");
    SetImage(seedIcon, transSprite);
    SetImage(cropIcon, transSprite);
    SetShown(seedAndCropIconsParent, false);
}

void FarmToolsManager::ToggleToolOptionsMobile(bool isSound) {
    Toggle(toolsOptionGOUI_Mobile);
    if (isSound) ClickSound();
}

void FarmToolsManager::ToggleToolOptionsPC(bool isSound) {
    Toggle(toolsOptionGOUI_PC);
    if (isSound) ClickSound();
}

void FarmToolsManager::ToggleSeedsAmountTab(bool isSound) {
    Toggle(availableSeedsTabGO);
    // The counts are refreshed on closing as well as on opening, since the toggle does not tell
    // the two apart.
    for (const ObjectRef<SeedUI>& entry : seedsUIArr) {
        if (const SeedUI* seed = entry.Get())
            SetText(seed->seedQty, std::to_string(BagCount(seed->seedItemCode)));
    }
    // Clears only the panel's details. The seed selection and its button stay as they were.
    ClearSeedDetails();
    if (isSound) ClickSound();
}

void FarmToolsManager::UpdateToolUIOnGameLoad() {
    if (selectedTool == -1) {
        // Besides clearing the picture, this writes -1 to storage again.
        ResetToolOrSeed(true);
    } else if (const ItemDef* tool = CatalogueTool(selectedTool); tool && InBag(selectedTool)) {
        // A stored tool that is not in the bag stays selected but is not drawn, and the button
        // keeps the picture it had.
        ShowTool(tool->itemSprite);
    }
    UpdateWaterBar();
}

void FarmToolsManager::UpdateSeedUIOnGameLoad() {
    if (selectedSeed == -1) return ResetToolOrSeed(false);
    // Unlike the tool, the seed is drawn without a bag test, so a stored seed that has run out
    // appears with the count 0.
    if (const ItemDef* seed = CatalogueSeed(selectedSeed)) ShowSeed(seed->itemSprite, BagCount(selectedSeed));
}

void FarmToolsManager::IsToolOrSeedStilExists(int itemCode) {
    // Seed and tool are tested separately, and an item that is neither changes nothing. Dropping
    // one of three selected seeds leaves 2, so the label is redrawn with 2. Dropping the last one
    // clears the selection and stores -1.
    if (itemCode == selectedSeed) {
        if (BagCount(itemCode) < 1) {
            ResetToolOrSeed(false);
        } else {
            UpdateSeedUIOnGameLoad();
        }
    }
    if (itemCode == selectedTool) {
        if (BagCount(itemCode) < 1) {
            ResetToolOrSeed(true);
        } else {
            UpdateToolUIOnGameLoad();
        }
        // Needed for the reset branch, as ResetToolOrSeed does not refresh the water bar itself.
        UpdateWaterBar();
    }
}

bool FarmToolsManager::PressNearestCropButton() {
    const PlayerMovement* player = PlayerMovement::instance.Get();
    if (!player) return false;
    const Vec3 at = player->transform().Position();
    CropTimer* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const ObjectRef<CropTimer>& ref : cropTimersArr) {
        CropTimer* timer = ref.Get();
        // Only plots whose inRange flag is set compete, so a closer plot without the flag is
        // passed over.
        if (!timer || !timer->inRange) continue;
        const Vec3 d = timer->transform().Position() - at;
        // The squared distance is enough for comparing and saves a square root: offsets (3, 4)
        // give 25 and (1, 2) give 5, so the second plot wins. Depth is ignored.
        const float distance = d.x * d.x + d.y * d.y;
        // The strict comparison keeps the earlier plot in cropTimersArr when two are equally far.
        if (distance < best) {
            best = distance;
            nearest = timer;
        }
    }
    // If the nearest plot has no button the press fails. It does not move on to the next nearest
    // plot.
    if (!nearest || !nearest->ClickButton) return false;
    nearest->ClickButton->Press();
    return true;
}

// ---- Look-ups --------------------------------------------------------------------------------

const CropSO* FarmToolsManager::ReturnCropSOByCropID(int cropID) const {
    // The loop runs to the end, so a later match replaces an earlier one. The pointer refers to an
    // element of cropsSOArr and becomes invalid if that vector is refilled or grows.
    const CropSO* found = nullptr;
    for (const CropSO& crop : cropsSOArr) {
        if (crop.cropID == cropID) found = &crop;
    }
    return found;
}

const CropSO* FarmToolsManager::ReturnCropSOBySeedID(int seedItemCode) const {
    // The loader checks cropID for duplicates but not seedsItem, so the order of cropsSOArr
    // decides which crop a shared seed gives: the later one.
    const CropSO* found = nullptr;
    for (const CropSO& crop : cropsSOArr) {
        if (crop.seedsItem == seedItemCode) found = &crop;
    }
    return found;
}

const Sprite* FarmToolsManager::ReturnCropStageSprite(int cropID, int cropStage) const {
    const CropSO* crop = ReturnCropSOByCropID(cropID);
    // The negative test must come before the conversion to size_t below. With six sprites, stages
    // 0 to 5 give a picture and 6 gives nullptr. A plot reset to crop -1 also ends here, since
    // loaded ids are not negative.
    if (!crop || cropStage < 0 || cropStage >= static_cast<int>(crop->stagesSpritesDryArr.size()))
        return nullptr;
    return crop->stagesSpritesDryArr[static_cast<size_t>(cropStage)];
}

// ---- Restoring the plots ---------------------------------------------------------------------

Sequence FarmToolsManager::RestoreCropsAfterStart() {
    // Start returns at once and the restore follows after this wait. The flags and timers it reads
    // must have been loaded by then.
    co_await Wait(kRestoreCropsDelay);
    UpdateCropStateOnGameStart();
}

void FarmToolsManager::UpdateCropStateOnGameStart() {
    for (const ObjectRef<CropTimer>& ref : cropTimersArr) {
        // A plot whose object is gone is skipped and the others are still restored.
        if (CropTimer* timer = ref.Get()) RestorePlot(*timer);
    }
}

void FarmToolsManager::RestorePlot(CropTimer& timer) {
    CropBaseObject* plot = timer.cropBaseObject.Get();
    if (!plot) return;
    // These are references on purpose. Ready() can complete stages while this method runs, and the
    // later tests must see the new flags, which copies would hide.
    const auto& c = plot->isStageCompleted;
    const auto& w = plot->isStageStarted;
    const FarmingSettingsSO& looks = farmingSettingsSO;
    const auto readyLabel = [&timer] {
        if (timer.Time) timer.Time->text = Localize("Farming.Ready");
    };
    const auto stage = [this, plot](int n) { return ReturnCropStageSprite(plot->curCropID, n); };

    // Flag 0 means the ground is hoed and flag 1 that a seed is planted. A plot that is not yet
    // hoed shows the hoe over grass, and a hoed one shows the seed icon over clean ground.
    if (!c[0]) plot->ShowLook(looks.hoeIcon, looks.groundWithGrass, looks.transSprite);
    if (c[0] && !c[1]) plot->ShowLook(looks.plantSeed, looks.groundClean, looks.transSprite);
    if (c[1] && !c[2] && !w[0]) {
        plot->ShowLook(looks.wateringCanIcon, looks.groundClean, stage(0));
        plot->UpdateCropSpritePosition(true);
    }
    // Each timer test that finds the wait over also runs the growth steps, which later checks see.
    for (int n = 1; n <= 5; ++n) {
        // Stage n pairs with watering n - 1, so n = 1 looks at the first watering and n = 5 at the
        // fifth. The stages must be walked upwards, because a growth step completed in one pass
        // decides what the next pass draws.
        const int s = n - 1;
        // The watering was given but its growth step is not yet recorded. If the wait is over, the
        // crop is shown one stage further on clean ground. If not, it keeps its old sprite on wet
        // ground. For n = 2 that means sprite 2 or sprite 1.
        if (c[n] && !c[n + 1] && w[s]) {
            if (timer.Ready()) {
                readyLabel();
                plot->ShowLook(looks.wateringCanIcon, looks.groundClean, stage(n));
            } else {
                plot->ShowLook(looks.wateringCanIcon, looks.groundWet, stage(s));
            }
            plot->UpdateCropSpritePosition(n == 1);
        }
        // The plot has grown to stage n and its next watering has not been given. The sprite is
        // the one already reached, so n = 3 shows sprite 2. After a pass that has just completed a
        // stage, the next pass lands here and draws the same sprite again.
        if (c[n] && !c[n + 1] && !w[s]) {
            const bool ready = timer.Ready();
            if (ready) readyLabel();
            plot->ShowLook(looks.wateringCanIcon, ready ? looks.groundClean : looks.groundWet, stage(s));
            plot->UpdateCropSpritePosition(n == 1);
        }
    }
    // Flag 6 means all five waterings have been grown through, and flag 7 is still unset. It is
    // tested after the loop so that a fifth growth step completed there leads straight to the
    // basket icon.
    if (c[6] && !c[7]) {
        if (timer.Ready()) {
            readyLabel();
            plot->ShowLook(looks.basketIcon, looks.groundClean, stage(5));
            plot->UpdateCropSpritePosition(false);
        } else {
            plot->ShowLook(looks.wateringCanIcon, looks.groundWet, stage(5));
            plot->UpdateCropSpritePosition(true);
        }
    }
}

// ---- Saved state -------------------------------------------------------------------------

void FarmToolsManager::SaveToolPick() {
    Storage::Current().SetInt(SaveKeys::kToolPick, selectedTool);
}

void FarmToolsManager::SaveSeedPick() {
    Storage::Current().SetInt(SaveKeys::kSeedPick, selectedSeed);
}

void FarmToolsManager::ResetToolOrSeed(bool isTool) {
    // The new value is set before the save call, which stores whatever the member holds. The tool
    // branch returns early because the seed alone has count labels to empty.
    if (isTool) {
        selectedTool = -1;
        ShowTool(transSprite);
        SaveToolPick();
        return;
    }
    selectedSeed = -1;
    ShowOnButton(selectedSeedGOUIMobile, transSprite);
    ShowOnButton(selectedSeedGOUIPC, transSprite);
    SetText(selectedSeedAmountTextMobile, "");
    SetText(selectedSeedAmountTextPC, "");
    SaveSeedPick();
}

void FarmToolsManager::ResetToolPick() {
    // Writes storage only. The selection in memory and the buttons stay unchanged until the pick
    // is loaded and redrawn.
    Storage::Current().SetInt(SaveKeys::kToolPick, -1);
}

void FarmToolsManager::ResetSeedPick() {
    Storage::Current().SetInt(SaveKeys::kSeedPick, -1);
}

void FarmToolsManager::ResetCropData() {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        // Goes by the plot records rather than the timers, so a plot without an object in the
        // scene is reset too. With the default counts each record writes 14 keys: one crop id,
        // eight stage flags and five watering flags. The loops use the record's own counts, so
        // these must cover every flag the plot stores.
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
