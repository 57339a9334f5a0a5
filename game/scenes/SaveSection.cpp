/*
 * Creates the objects that hold the player's progress, hands them their design data and adds the
 * panel that asks before a new game. The design lists are all read and checked first, then each is
 * moved into the manager that uses it. The managers get named objects in the scene, while the
 * player goes under the builder's world and the question under its canvas. SaveBasicInfo is added
 * after the managers and owns the PlayerBaseSaveOrder it is given.
 */
#include "game/scenes/SaveSection.h"

#include <memory>
#include <set>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/JsonFile.h"
#include "engine/localization/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationPanel.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/SaveBasicInfo.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/WateringCanManager.h"
#include "game/fishing/FishingManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/XPManager.h"
#include "game/quests/KillingQuestsManager.h"
#include "game/quests/QuestsManager.h"
#include "game/residents/ReputationManager.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/scenes/PlayerBaseSaveOrder.h"
#include "game/scenes/SaveDesignData.h"
#include "game/startup/GameManager.h"
#include "game/startup/NewGameConfirmTab.h"
#include "game/ui/MultiLanguage.h"
#include "game/ui/UiFactory.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {
namespace {

// ---- The new-game question ----------------------------------------------------------------

/// A dimmed screen with a panel asking whether to start a new game, built hidden (the menu's
/// new-game button opens it). Its texts follow the current language.
void BuildNewGameConfirmTab(SceneObject& canvas) {
    SceneObject& tab = UiFactory::Fill(canvas, NewGameConfirmTab::kHostName);
    UiFactory::ColourImage(tab, {0.0f, 0.0f, 0.0f, 0.55f});  // catches clicks meant for what lies below
    auto& question = tab.AddComponent<NewGameConfirmTab>();

    constexpr Vec2 kCentre{0.5f, 0.5f};
    SceneObject& panel = UiFactory::Rect(tab, "NewGameConfirmPanel", kCentre, {0, 0}, {600, 280});
    UiFactory::SkinImage(panel, "ui/panel");
    UiFactory::Label(panel, "NewGameQuestion", "NewSave.Question", kCentre, {0, 40}, {520, 130}, 26,
                     UiFactory::kInk);

    // The button handlers outlive this function, so they capture an ObjectRef by value instead of
    // the local reference, and test what Get returns before each use.
    ObjectRef<NewGameConfirmTab> ref(question);
    // The two buttons are 200 wide with positions at -120 and 120, so 240 apart, which leaves a
    // gap of 40 between them.
    UiFactory::Button(panel, "NewGameConfirmButton", "NewSave.Confirm", kCentre, {-120, -82}, {200, 60},
                      [ref] {
                          if (NewGameConfirmTab* q = ref.Get()) q->Confirm();
                      });
    // The button is kept because Navigable below needs its scene object as the starting choice.
    Button& cancel =
        UiFactory::Button(panel, "NewGameCancelButton", "NewSave.Cancel", kCentre, {120, -82}, {200, 60}, [ref] {
            if (NewGameConfirmTab* q = ref.Get()) q->Close();
        });
    // Reached with the d-pad and keys too; the safe answer comes first and Cancel says no.
    UiFactory::Navigable(tab, &cancel.sceneObject(), [ref] {
        if (NewGameConfirmTab* q = ref.Get()) q->Close();
    });
    tab.SetActive(false);
}

}  // namespace

void BuildSaveSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    // Loading comes before the first CreateObject, so a DataError in the design files leaves the
    // scene without any of this section's objects. The result is a local that is emptied by the
    // moves below; a list must not be read from it after its move.
    SaveDesignData design =
        SaveDesignData::Load(builder.context.dataDir + "/design", builder.nameChecks);

    // The inventory's slots are built with its panel (the items section), numbered as
    // InventoryLayout says.
    scene.CreateObject("_InventoryManager").AddComponent<InventoryManager>();

    // The chest's slots are built with its panel (the chest storage section).
    scene.CreateObject("_ChestStorageManager").AddComponent<ChestStorageManager>();

    scene.CreateObject("_CoinsManager").AddComponent<CoinsManager>();
    scene.CreateObject("_XPManager").AddComponent<XPManager>();

    auto& talents = scene.CreateObject("_TalentsManager").AddComponent<TalentsManager>();
    // The cast selects the TalentsTuning base of the manager, so the assignment copies the tuning
    // values as a group and leaves the manager's other fields as they are. A value added to
    // TalentsTuning is carried over without a change here.
    static_cast<TalentsTuning&>(talents) = design.talents.tuning;
    talents.lockedColor = design.talents.lockedColor;
    talents.unlockedColor = design.talents.unlockedColor;
    talents.sectorsSOArr = std::move(design.talents.sectorsSOArr);
    // The design data holds icons by name only, so each is turned into a sprite here. The loop
    // runs over the manager's own list, after the move, and by reference; with copies the icons
    // would be lost at the end of each pass.
    for (TalentsSectorSO& sector : talents.sectorsSOArr) {
        for (TalentSO& talent : sector.allSectorTalentsArr)
            talent.talentIcon = UiFactory::Sprite(talent.talentIconName.c_str());
    }
    talents.rangeTalentsBox = std::move(design.talents.rangeTalentsBox);
    talents.meleeTalentsBox = std::move(design.talents.meleeTalentsBox);
    talents.generalTalentsBox = std::move(design.talents.generalTalentsBox);

    // Quests, kill quests and enchanting share this one host object, unlike the other managers,
    // which have one each.
    SceneObject& questsHost = scene.CreateObject("_QuestsManager");
    auto& quests = questsHost.AddComponent<QuestsManager>();
    quests.allQuests = std::move(design.quests);
    quests.destionationGameObjectArr = std::move(design.destinations);
    questsHost.AddComponent<KillingQuestsManager>();
    questsHost.AddComponent<EnchantManager>();

    scene.CreateObject("_FishingManager").AddComponent<FishingManager>().allFishSOArr =
        std::move(design.fish);
    scene.CreateObject("_TutorialsManager").AddComponent<TutorialDialogueManager>().tutorialsListArr =
        std::move(design.tutorials);
    scene.CreateObject("_PlayerStatsManager").AddComponent<PlayerStatsManager>();
    scene.CreateObject("_PlayerSkillsManager").AddComponent<PlayerSkillsManager>();
    scene.CreateObject("_PickPlayerTextureManager").AddComponent<PickPlayerTextureManager>();
    scene.CreateObject("_ProfessionsManager").AddComponent<ProfessionsManager>();
    scene.CreateObject("_RelicManager").AddComponent<RelicManager>();
    scene.CreateObject("_FoxAbilities").AddComponent<FoxAbilities>();
    // The loader has made sure that each resident's number equals its index, so this array can be
    // indexed by NPCNumber. Keep the order when changing it.
    scene.CreateObject("_ReputationManager").AddComponent<ReputationManager>().repNPCSOArr =
        std::move(design.residents);
    scene.CreateObject("_FarmToolsManager").AddComponent<FarmToolsManager>().cropsObjectsArr =
        std::move(design.cropPlots);
    scene.CreateObject("_WateringCanManager").AddComponent<WateringCanManager>();
    scene.CreateObject(GameManager::kHostName).AddComponent<GameManager>();

    // The folder and the language are assigned after AddComponent has returned, so MultiLanguage
    // cannot rely on them in its constructor.
    auto& language = scene.CreateObject("_MultiLanguage").AddComponent<MultiLanguage>();
    language.localeDir = builder.context.dataDir + "/locale";
    language.requestedLanguage = builder.context.language;

    // The player is a child of the world object, not a separate scene object like the managers,
    // and carries the tag "Player" besides its name.
    SceneObject& player = builder.world.CreateChild("Player");
    player.SetTag("Player");
    player.AddComponent<PlayerMovement>();

    auto& save = scene.CreateObject(SaveBasicInfo::kHostName).AddComponent<SaveBasicInfo>();
    // The order object is handed over as a unique_ptr, so it lives as long as SaveBasicInfo keeps
    // it and needs no owner here.
    save.saveOrder = std::make_unique<PlayerBaseSaveOrder>();
    BuildNewGameConfirmTab(builder.canvas);
}

}  // namespace game
