/*
 * Carries a gathering from the button press to the drop. GatherResource checks nearness and tool,
 * then starts a sequence that first closes the point, by restarting its timer or disabling the
 * dungeon button, and drops the yield after a short delay. SpawnNewItem puts the yield together
 * from a random pick-up, the basic resource and experience. The trigger handlers keep
 * isInRangeOfTree, on which both the nearness check and the label depend.
 */
#include "game/farming/ResourceObject.h"

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/MarkResourceType.h"
#include "game/farming/Timer.h"
#include "game/feedback/AnimationsManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/XPManager.h"
#include "game/quests/QuestLootManager.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {
namespace {

// Counted from 0, so 2 is the third child.
constexpr size_t kDungeonButtonChild = 2;

void WorldAlert(const char* key) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowWorldAlertTexts(Localize(key));
    }
}

/// The tool chosen in the tool bar; none without a tools manager.
int SelectedTool() {
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    // -1 equals neither tool code, so without a manager wood and stone are refused with the alert
    // that names the tool.
    return tools ? tools->selectedTool : -1;
}

}  // namespace

// ---- Lifecycle -----------------------------------------------------------------------------

void ResourceObject::Start() {
    // A dungeon rock leaves timer unset; ToolSequence closes it through its own button instead.
    if (!IsDungeonRock()) timer = GetComponent<Timer>();
    // Follows the flag, so that label and nearness agree from the start.
    if (SceneObject* label = timeLabelGO.Get()) label->SetActive(isInRangeOfTree);
}

void ResourceObject::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    isInRangeOfTree = true;
    if (SceneObject* label = timeLabelGO.Get()) label->SetActive(true);
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::ResourceObject);
}

void ResourceObject::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    isInRangeOfTree = false;
    if (SceneObject* label = timeLabelGO.Get()) label->SetActive(false);
}

// ---- Gathering -----------------------------------------------------------------------------

void ResourceObject::GatherResource() {
    if (!isInRangeOfTree) return WorldAlert("Alerts.YouAreTooFarAway");
    if (IsWood()) {
        if (SelectedTool() != kAxeItemCode) return WorldAlert("Alerts.PickAxe");
        StartSequence(ToolSequence());
    } else if (IsStone()) {
        if (SelectedTool() != kPickaxeItemCode) return WorldAlert("Alerts.PickPickaxe");
        StartSequence(ToolSequence());
    } else {
        StartSequence(FoodSequence());
    }
}

Sequence ResourceObject::ToolSequence() {
    // The character's swing is refused while it is busy with another action; the gathering
    // goes on either way.
    if (PlayerMovement* player = PlayerMovement::instance.Get()) {
        if (IsWood()) {
            player->WoodCutting();
        } else {
            player->Mining();
        }
    }
    ShakeCamera();
    // The point is closed before the delay below, so a second press within those 0.3 seconds meets
    // a disabled button instead of starting another drop.
    if (IsDungeonRock()) {
        if (Button* button = DungeonButton()) button->interactable = false;
    } else if (Timer* wait = timer.Get()) {
        wait->ClickInteractiveResource();
    }
    co_await Wait(kToolDropDelay);
    ShakeCamera();
    if (ParticleSystem* particles = hitParticles.Get()) particles->Play();
    SpawnNewItem();
}

Sequence ResourceObject::FoodSequence() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
    // The wait counts from the press, not from the drop 1.3 seconds later.
    if (Timer* wait = timer.Get()) wait->ClickInteractiveResource();
    PickResourceAnim(resourceType);
    co_await Wait(kFoodDropDelay);
    SpawnNewItem();
    if (ParticleSystem* particles = hitParticles.Get()) particles->Play();
}

void ResourceObject::PickResourceAnim(ResourceType) {
    // Every producer plays its gathering animation on the same trigger.
    anim = GetComponent<Animator>();
    if (Animator* animator = anim.Get()) animator->SetTrigger(kReadyTrigger);
}

// Null when the child or its Button is missing, so callers have to check the result.
Button* ResourceObject::DungeonButton() const {
    SceneObject* holder = sceneObject().Child(kDungeonButtonChild);
    return holder ? holder->GetComponent<Button>() : nullptr;
}

void ResourceObject::ShakeCamera() {
    if (CameraShake* shake = CameraShake::instance.Get()) {
        shake->StartSequence(shake->Shake(kShakeSeconds, kShakeMagnitude));
    }
}

// ---- The yield -----------------------------------------------------------------------------

void ResourceObject::SpawnNewItem() {
    if (!objectsToInstantiateArr.empty()) {
        // The upper end is left out: three entries give a pick of 0, 1 or 2. An empty list has no
        // valid index, hence the check above.
        const int pick = Random::Shared().Range(0, static_cast<int>(objectsToInstantiateArr.size()));
        Spawn(objectsToInstantiateArr[static_cast<size_t>(pick)]);
    }
    SpawnBasicResource();
    // With the upper end left out, Range(4, 10) gives 4 to 9.
    if (XPManager* xp = XPManager::instance.Get()) xp->AddXP(Random::Shared().Range(kMinXP, kMaxXP + 1));
}

// Food is neither wood nor stone and adds nothing here, so its yield comes from
// objectsToInstantiateArr alone. A quest tree gives mystical wood in place of basic wood, not on
// top of it.
void ResourceObject::SpawnBasicResource() {
    if (IsWood()) {
        if (IsWoodResourceIsMysticalWood()) {
            InstantiateMagicalWoodResource();
        } else {
            InstantiateBasicWoodResource();
        }
        return;
    }
    if (!IsStone()) return;
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return;
    Spawn(inventory->stonePrefab);
    // The relic adds a second pick-up, making two stones.
    if (IsRelicActive(RelicType::Stone_Produce)) Spawn(inventory->stonePrefab);
}

void ResourceObject::InstantiateBasicWoodResource() {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return;
    Spawn(inventory->woodPrefab);
    if (IsRelicActive(RelicType::Wood_Produce)) Spawn(inventory->woodPrefab);
}

void ResourceObject::InstantiateMagicalWoodResource() {
    if (const MarkResourceType* mark = GetComponent<MarkResourceType>()) Spawn(mark->magicalWoodPrefab);
}

// Any failed check sends the caller back to basic wood. With 10 in the bag and 4 in the chest,
// held is 14 and the tree still yields mystical wood; at 15 it stops. A missing inventory or chest
// manager counts as holding none.
bool ResourceObject::IsWoodResourceIsMysticalWood() const {
    const MarkResourceType* mark = GetComponent<MarkResourceType>();
    if (!mark || mark->resourceQuestLoot != ResourceQuestLoot::MysticalWood) return false;
    const QuestLootManager* questLoot = QuestLootManager::instance.Get();
    if (!questLoot || !questLoot->IsCurrentStage(mark->questRef, mark->questStageNum)) return false;
    int held = 0;
    if (const InventoryManager* inventory = InventoryManager::instance.Get())
        held += inventory->ReturnItemQuantityByItemCode(kMysticalWoodItemCode);
    if (const ChestStorageManager* chest = ChestStorageManager::instance.Get())
        held += chest->ReturnItemQuantityByItemCode(kMysticalWoodItemCode);
    return held < kMysticalWoodLimit;
}

// Drops at the point's x and y but always at z 0, whatever the depth of the point itself. An unset
// recipe or no current scene drops nothing.
void ResourceObject::Spawn(const ObjectTemplate& recipe) const {
    if (!recipe || !SceneManager::HasCurrent()) return;
    const Vec3 at = transform().Position();
    SceneManager::Current().Instantiate(recipe, {at.x, at.y, 0.0f});
}

// The manager holds a single active relic, so the wood and stone bonuses are never active
// together.
bool ResourceObject::IsRelicActive(RelicType relic) {
    const RelicManager* relics = RelicManager::instance.Get();
    return relics && relics->CurrentActiveRelicType == relic;
}

}  // namespace game
