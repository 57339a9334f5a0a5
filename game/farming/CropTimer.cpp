/*
 * Takes a plot from grass through sowing and five waterings to the harvest. CropAction runs the
 * player's step that the stage flags call for, while Ready completes growth once the wait is over.
 * Hoeing and planting finish their stage at once; watering sets a started flag and restarts the
 * timer, and UpdateWaterStage later turns that flag into the next completed stage. The flags live
 * in the CropBaseObject and are saved under keys built from uniqueObjectString, from which Start
 * loads them.
 */
#include "game/farming/CropTimer.h"

#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "game/audio/SoundManager.h"
#include "game/core/SaveKeys.h"
#include "game/farming/CropBaseObject.h"
#include "game/farming/FarmAlerts.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/WateringCanManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {
namespace {

// Indexes into isStageCompleted. Watering n (0 to 4) needs stage n + 1 and leads to stage n + 2,
// so the last one, 4, leads to 6, the ripe stage.
constexpr int kSownStage = 1;
constexpr int kRipeStage = 6;
constexpr int kNeverStage = 7;
constexpr int kLastWatering = 4;

// Takes a pointer to a SoundManager method, so callers need not check for the manager; without one
// nothing plays.
template <typename Play>
void PlaySound(Play play) {
    if (SoundManager* sounds = SoundManager::instance.Get()) (sounds->*play)();
}

int SelectedTool() {
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    // Hoe, Water and Harvest use the tools manager without a null check once the tool matches.
    // That holds as long as no tool code is -1.
    return tools ? tools->selectedTool : -1;
}

/// The one place the harvest asks about relics: a harvest under the Crops_Produce relic gives
/// the crop twice. Without a relic manager, no relic is active.
bool IsCropsProduceRelicActive() {
    const RelicManager* relics = RelicManager::instance.Get();
    return relics && relics->CurrentActiveRelicType == RelicType::Crops_Produce;
}

void WriteFlag(const std::string& key, bool on) {
    Storage::Current().SetInt(key, on ? 1 : 0);
}

}  // namespace

void CropTimer::Start() {
    WallClockTimer::Start();
    if (!cropBaseObject) cropBaseObject = sceneObject().GetComponent<CropBaseObject>();
    // The flags have to be in place before CropAction or Ready can judge the plot's stage.
    if (CropBaseObject* plot = cropBaseObject.Get()) LoadStageFlags(*plot);
    ShowTimeLabel(inRange);
}

// Only a stored 1 counts as set. Stages 2 to 6 are not saved when they complete, so after a load
// they read as false until Ready derives them from the started flags.
void CropTimer::LoadStageFlags(CropBaseObject& plot) {
    KeyValueStore& store = Storage::Current();
    for (size_t i = 0; i < plot.isStageCompleted.size(); ++i)
        plot.isStageCompleted[i] =
            store.GetInt(SaveKeys::CropStageComplete(uniqueObjectString, static_cast<int>(i))) == 1;
    for (size_t j = 0; j < plot.isStageStarted.size(); ++j)
        plot.isStageStarted[j] =
            store.GetInt(SaveKeys::CropStageStarted(uniqueObjectString, static_cast<int>(j))) == 1;
}

// ---- The action ----------------------------------------------------------------------------

void CropTimer::CropAction() {
    if (!inRange) return FarmAlerts::World("AlertResourceObjects.FarAway");
    CropBaseObject* plot = cropBaseObject.Get();
    if (!plot) return;
    const auto& done = plot->isStageCompleted;
    if (!done[0]) return Hoe(*plot);
    if (!done[kSownStage]) return Plant(*plot);
    // Finds the watering whose stage before is done and whose own result is not. Just after
    // sowing, flags 0 and 1 are set, so stage 0 matches; once flag 2 is set, stage 1 does. On a
    // ripe plot none matches and control falls through to the harvest.
    for (int stage = 0; stage <= kLastWatering; ++stage) {
        if (done[stage + 1] && !done[stage + 2] && Water(*plot, stage)) return;
    }
    if (done[kRipeStage] && !done[kNeverStage]) Harvest(*plot);
}

void CropTimer::Hoe(CropBaseObject& plot) {
    if (SelectedTool() != kHoeCode) return FarmAlerts::World("Alerts.EquipHoe");
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    const FarmingSettingsSO& looks = tools->farmingSettingsSO;
    plot.ShowLook(looks.plantSeed, looks.groundClean, looks.transSprite);
    plot.isStageCompleted[0] = true;
    WriteFlag(SaveKeys::CropStageComplete(uniqueObjectString, 0), true);
    CropBaseObject::PlayParticles(plot.cleanParticles);
    PlaySound(&SoundManager::PlayHoeSound);
}

void CropTimer::Plant(CropBaseObject& plot) {
    FarmToolsManager* tools = FarmToolsManager::instance.Get();
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!tools || tools->selectedSeed == -1) return FarmAlerts::World("Alerts.PickASeed");
    const int seed = tools->selectedSeed;
    // The pick can outlast the stock, so the amount is checked again; with none left the action
    // ends without an alert.
    if (!inventory || inventory->ReturnItemQuantityByItemCode(seed) < 1) return;
    if (InventorySlot* slot = inventory->ReturnInventorySlotByItemCode(seed))
        inventory->ReduceItemAmount(*slot, 1, true);
    // A seed with no crop of its own is spent without planting anything.
    for (const CropSO& crop : tools->cropsSOArr) {
        if (crop.seedsItem != seed) continue;
        plot.curCropID = crop.cropID;
        Storage::Current().SetInt(SaveKeys::CropId(uniqueObjectString), crop.cropID);
        const FarmingSettingsSO& looks = tools->farmingSettingsSO;
        // The icon already shows the can, as watering is the next action, and sprite 0 is the sown
        // seed.
        plot.ShowLook(looks.wateringCanIcon, looks.groundClean, tools->ReturnCropStageSprite(crop.cropID, 0));
        plot.UpdateCropSpritePosition(true);
        plot.isStageCompleted[kSownStage] = true;
        WriteFlag(SaveKeys::CropStageComplete(uniqueObjectString, kSownStage), true);
        CropBaseObject::PlayParticles(plot.plantParticles);
        CropBaseObject::PlayParticles(plot.plantDustParticles);
        PlaySound(&SoundManager::PlayPlantSound);
        const ItemDef* seedItem = inventory->ReturnItemScriptByItemCode(seed);
        FarmAlerts::Border(seedItem ? seedItem->itemSprite : nullptr, Localize("Farming.Planted"));
        // Runs before the two calls below, so the seed display and the saved pick follow the state
        // it leaves when the last seed is gone.
        if (inventory->ReturnItemQuantityByItemCode(seed) < 1) tools->ResetToolOrSeed(false);
        tools->UpdateSeedUIOnGameLoad();
        tools->SaveSeedPick();
    }
}

// Returns true when the action is settled, which ends the search in CropAction. Too little water
// also counts as settled: the alert is shown and no flag, sprite or timer changes.
bool CropTimer::Water(CropBaseObject& plot, int stage) {
    // A wrong tool lets the later stages be checked too; they cannot match, so nothing happens.
    if (SelectedTool() != kWateringCanCode) {
        FarmAlerts::World("Alerts.PickWateringCan");
        return false;
    }
    WateringCanManager* can = WateringCanManager::instance.Get();
    if (!can || !can->IsEnoughWaterToWaterCrop()) {
        FarmAlerts::World("Alerts.Farming.NotEnoughWater");
        return true;
    }
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    const FarmingSettingsSO& looks = tools->farmingSettingsSO;
    // The soil turns wet at once but the plant keeps its present look, sprite `stage`; the next
    // sprite, `stage` + 1, comes from UpdateWaterStage after the wait.
    plot.ShowLook(looks.wateringCanIcon, looks.groundWet,
                  tools->ReturnCropStageSprite(plot.curCropID, stage));
    // At the first watering the plant is still a seed and keeps the seed's height.
    plot.UpdateCropSpritePosition(stage == 0);
    // Marks the watering as given, not the growth as done. The flag is stored because growth is
    // worked out from it again after a load.
    plot.isStageStarted[stage] = true;
    WriteFlag(SaveKeys::CropStageStarted(uniqueObjectString, stage), true);
    // Begins the wait for this growth step.
    ClickInteractiveButton();
    CropBaseObject::PlayParticles(plot.waterParticls);
    plot.EnableWaterAnim();
    PlaySound(&SoundManager::PlayWateringCanSound);
    can->ReduceWater();
    return true;
}

void CropTimer::Harvest(CropBaseObject& plot) {
    if (SelectedTool() != kBasketCode) return FarmAlerts::World("Alerts.PickBasket");
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    const CropSO* crop = tools->ReturnCropSOByCropID(plot.curCropID);
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // Stays null without a crop or an inventory; the pull then has no picture and nothing is
    // spawned, but the plot is still cleared.
    const ItemDef* cropItem =
        crop && inventory ? inventory->ReturnItemScriptByItemCode(crop->cropPefab) : nullptr;
    CropBaseObject::PlayParticles(plot.harvestParticles);
    plot.EnableCropAnim(cropItem ? cropItem->itemSprite : nullptr);
    PlaySound(&SoundManager::PlayPluckSound);
    if (crop && inventory) {
        const int copies = IsCropsProduceRelicActive() ? 2 : 1;
        // Under the relic two separate pick-ups appear at the plot's position, beneath the plot's
        // parent; nothing goes straight into the inventory here.
        for (int i = 0; i < copies; ++i)
            inventory->itemsPrefabsSO.SpawnWorldItem(crop->cropPefab, sceneObject().Parent(),
                                                     transform().Position());
    }
    const FarmingSettingsSO& looks = tools->farmingSettingsSO;
    plot.ShowLook(looks.hoeIcon, looks.groundWithGrass, tools->transSprite);
    plot.UpdateCropSpritePosition(false);
    // Cleared only after the crop was looked up by this id above.
    plot.curCropID = -1;
    // The plot is grass again; the timer is not restarted, so the button stays usable.
    SaveKeys::WriteGroup([&] {
        // The -1 is written out because a missing key would load as crop 0. With 8 completed and 5
        // started flags the group holds 14 writes.
        Storage::Current().SetInt(SaveKeys::CropId(uniqueObjectString), -1);
        for (size_t i = 0; i < plot.isStageCompleted.size(); ++i) {
            plot.isStageCompleted[i] = false;
            WriteFlag(SaveKeys::CropStageComplete(uniqueObjectString, static_cast<int>(i)), false);
        }
        for (size_t j = 0; j < plot.isStageStarted.size(); ++j) {
            plot.isStageStarted[j] = false;
            WriteFlag(SaveKeys::CropStageStarted(uniqueObjectString, static_cast<int>(j)), false);
        }
    });
}

// ---- Growth ----------------------------------------------------------------------------------

bool CropTimer::Ready() {
    const bool ready = WallClockTimer::Ready();
    if (ready) {
        // Ascending order matters, since each step needs the stage that the one before completes.
        // After a load with flags 0 and 1 and waterings 0 and 1 stored, step 0 sets stage 2, step
        // 1 then sets stage 3, and the look of step 1 is the one that stays.
        for (int stage = 0; stage <= kLastWatering; ++stage) UpdateWaterStage(stage);
    }
    return ready;
}

// Does not look at the time itself: Ready calls it once the base timer reports ready. Calling it
// again for a finished step sets the same flag and the look of that step.
void CropTimer::UpdateWaterStage(int stageStartedNum) {
    CropBaseObject* plot = cropBaseObject.Get();
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    if (!plot || !tools || stageStartedNum < 0 || stageStartedNum > kLastWatering) return;
    const int s = stageStartedNum;
    if (!plot->isStageCompleted[s + 1] || !plot->isStageStarted[s]) return;
    plot->isStageCompleted[s + 2] = true;  // derived again from the watering flags, never stored
    const FarmingSettingsSO& looks = tools->farmingSettingsSO;
    // Step 4 shows the basket and sprite 5, the ripe crop; the earlier steps ask for the next
    // watering with sprites 1 to 4.
    plot->ShowLook(s == kLastWatering ? looks.basketIcon : looks.wateringCanIcon, looks.groundClean,
                   tools->ReturnCropStageSprite(plot->curCropID, s + 1));
    plot->UpdateCropSpritePosition(false);
}

void CropTimer::ClickInteractiveButton() {
    Restart();
}

// ---- Nearness --------------------------------------------------------------------------------

void CropTimer::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // CropAction refuses to act while this is false, and the time label is switched along with it.
    inRange = true;
    ShowTimeLabel(true);
}

void CropTimer::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = false;
    ShowTimeLabel(false);
}

void CropTimer::ShowTimeLabel(bool shown) {
    if (SceneObject* label = timeLabelGO.Get()) label->SetActive(shown);
}

}  // namespace game
