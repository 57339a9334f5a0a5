/*
 * Registers a function that builds the "PlayerBase" scene when the scene manager asks for it. The
 * build makes the world root and two canvases, gathers them in one builder struct, and passes that
 * struct by reference through every section in turn. Sections find each other's objects through
 * the scene, so a section that looks something up must run after the one that creates it.
 */
#include "game/scenes/PlayerBaseScene.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/AudioSection.h"
#include "game/scenes/BonusesSection.h"
#include "game/scenes/CharacterPanelSection.h"
#include "game/scenes/ChestStorageSection.h"
#include "game/scenes/CraftingSection.h"
#include "game/scenes/EnchantSection.h"
#include "game/scenes/EnemiesSection.h"
#include "game/scenes/FarmingSection.h"
#include "game/scenes/FeedbackSection.h"
#include "game/scenes/FishOvenSection.h"
#include "game/scenes/FishingBookSection.h"
#include "game/scenes/FishingSection.h"
#include "game/scenes/FoxSection.h"
#include "game/scenes/GameNameChecks.h"
#include "game/scenes/GatheringSection.h"
#include "game/scenes/GuideSection.h"
#include "game/scenes/ItemsSection.h"
#include "game/scenes/LootSection.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/scenes/PlayerSection.h"
#include "game/scenes/QuestsSection.h"
#include "game/scenes/RelicsSection.h"
#include "game/scenes/RepairSection.h"
#include "game/scenes/ResidentsSection.h"
#include "game/scenes/SaveSection.h"
#include "game/scenes/StartupSection.h"
#include "game/scenes/TalentsPanelSection.h"

using namespace engine;

namespace game {
namespace {

// Both canvases use the same 1280 by 720 reference and the same matching, so positions and sizes
// mean the same on either. The sorting order is what tells them apart: 10 draws over 0.
SceneObject& MakeCanvas(Scene& scene, const char* name, int sortingOrder) {
    SceneObject& object = scene.CreateObject(name);
    object.AddRectTransform();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = sortingOrder;
    return object;
}

void BuildPlayerBase(Scene& scene, const GameContext& context) {
    SceneObject& world = scene.CreateObject("World");
    SceneObject& canvas = MakeCanvas(scene, "Canvas", 0);
    SceneObject& overlay = MakeCanvas(scene, "OverlayCanvas", 10);
    // The builder lives only until this function returns. Sections may use it while they build,
    // but a button action or component that outlives the build must not keep a reference to it.
    PlayerBaseBuilder builder{scene,       context, world, canvas, overlay, GameNameChecks(context.dataDir),
                              std::nullopt};
    // Each subsystem adds its managers, objects and panels. The order is the drawing order of
    // their interface pieces within each canvas, and the order in which their managers start:
    // sound and feedback first, so that the game's start can already play and show alerts.
    BuildAudioSection(builder);
    BuildFeedbackSection(builder);
    BuildSaveSection(builder);
    BuildPlayerSection(builder);
    BuildFarmingLayers(builder);
    BuildEnemiesSection(builder);
    BuildItemsSection(builder);
    BuildFarmingSection(builder);
    // Relies on two earlier sections: the island from the player section and the catalogue from
    // the items section. Placed before them, it would quietly leave out the chests or the loot
    // groups.
    BuildLootSection(builder);
    BuildChestStorageSection(builder);
    BuildRepairSection(builder);
    BuildGatheringSection(builder);
    BuildFishingSection(builder);
    BuildCharacterPanelSection(builder);
    BuildBonusesSection(builder);
    BuildGuideSection(builder);
    BuildTalentsPanelSection(builder);
    BuildEnchantSection(builder);
    BuildRelicsSection(builder);
    BuildFishingBookSection(builder);
    BuildFishOvenSection(builder);
    BuildFoxSection(builder);
    BuildCraftingSection(builder);
    BuildQuestsSection(builder);
    BuildResidentsSection(builder);
    // The start-up's intro and saving overlay go over the splash.
    BuildStartupSection(builder);
}

}  // namespace

void RegisterPlayerBaseScene(SceneManager& scenes, const GameContext& context) {
    // The context is captured by value, since the scene may be built long after the caller's own
    // context is gone. The builder's reference then points at this copy.
    scenes.RegisterScene(kPlayerBaseScene, [context](Scene& scene) { BuildPlayerBase(scene, context); });
}

}  // namespace game
