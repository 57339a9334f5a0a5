/*
 * Builds the part of the base scene that holds the saved game's managers, the player and the
 * new-game question. The design data is loaded first and its tables are then moved into the
 * managers that use them, so each table is handed over once. The player's movement component and
 * the save component are created last, because the save component needs a pointer to the first and
 * the question's tab needs a reference to the second. The helpers above the builder make the
 * chest's slots and the tab's rectangles, texts and buttons.
 */
#include "game/core/SaveSection.h"

#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/GameManager.h"
#include "game/core/SaveBasicInfo.h"
#include "game/core/SaveDesignData.h"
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
#include "game/ui/MultiLanguage.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {
namespace {

// ---- Slots ------------------------------------------------------------------------------

std::vector<ObjectRef<InventorySlot>> MakeSlots(SceneObject& host, int count, InventoryType type) {
    // A slot's position in the returned list, its `slotNumber` and the number in its object name
    // are the same index, so a count of 24 gives slots 0 to 23. Each slot is a child of `host` and
    // shares its lifetime; the list only holds references. A count of zero gives an empty list.
    std::vector<ObjectRef<InventorySlot>> slots;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = host.CreateChild("InventorySlot" + std::to_string(i));
        object.SetTag("InventorySlot");
        auto& slot = object.AddComponent<InventorySlot>();
        slot.slotNumber = i;
        slot.inventoryType = type;
        // Derived from the type, so slots made for the chest are never counted as bag slots.
        slot.isBagSlot = type == InventoryType::MainInventory;
        slots.emplace_back(slot);
    }
    return slots;
}

// ---- The new-game question ----------------------------------------------------------------

const Sprite* UiSprite(const char* name) {
    // Points at the sprite held by the atlas, so the caller must not delete it, and a runtime with
    // a render system has to be current.
    return &Runtime::Current().System<RenderSystem>().Atlas().Get(name);
}

SceneObject& MakeRect(SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
    SceneObject& object = parent.CreateChild(name);
    // The rect transform goes on before the callers add their text, image or button, which are
    // laid out by it.
    RectTransform& rect = object.AddRectTransform();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return object;
}

Text& MakeText(SceneObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize, Color color) {
    auto& text = MakeRect(parent, name, position, size).AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = TextAnchor::MiddleCenter;
    // The label of a button covers the button's whole area, so it must let clicks pass through to
    // the image below.
    text.raycastTarget = false;
    return text;
}

void SkinImage(UIImage& image, const char* sprite) {
    image.sprite = UiSprite(sprite);
    // Slicing stretches the middle of the skin and keeps its borders in proportion, which lets
    // small skins cover a 600 by 280 panel or a 200 by 60 button.
    image.type = ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 0.25f;  // the 16-px skin drawn at four times its size
}

Button& MakeButton(SceneObject& parent, const char* name, Vec2 position, const char* key,
                   SaveBasicInfo& save) {
    SceneObject& object = MakeRect(parent, name, position, {200, 60});
    // The image comes before the button because the button takes it as its target graphic.
    auto& image = object.AddComponent<UIImage>();
    SkinImage(image, "ui/button_normal");
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &image;
    Text& label = MakeText(object, "Label", {0, 0}, {200, 60}, 22, Color::FromBytes(24, 14, 10));
    // The label gets no text here. It is stored with its localization key in the save component's
    // list, as the question is, so new texts on this tab need an entry there too.
    save.newGameConfirmTexts.emplace_back(label, key);
    return button;
}

/// A dimmed screen with a panel asking whether to start a new game, hidden at start.
SceneObject& BuildNewGameConfirmTab(SceneObject& canvas, SaveBasicInfo& save) {
    SceneObject& tab = canvas.CreateChild("NewGameConfirmTab");
    // Stretched over the whole canvas so that the dimming image covers everything, not just the
    // area of the panel.
    tab.AddRectTransform().StretchToParent();
    auto& dim = tab.AddComponent<UIImage>();  // catches clicks meant for what lies below
    dim.color = {0.0f, 0.0f, 0.0f, 0.55f};

    SceneObject& panel = MakeRect(tab, "NewGameConfirmPanel", {0, 0}, {600, 280});
    SkinImage(panel.AddComponent<UIImage>(), "ui/panel");
    Text& question =
        MakeText(panel, "NewGameQuestion", {0, 40}, {520, 130}, 26, Color::FromBytes(24, 14, 10));
    save.newGameConfirmTexts.emplace_back(question, "NewSave.Question");

    // The handlers capture this reference instead of a raw pointer. Each one resolves it when it
    // runs and does nothing if the save component has been destroyed by then.
    ObjectRef<SaveBasicInfo> ref(save);
    // The buttons' positions are 240 apart and each is 200 wide, which leaves a gap of 40 between
    // them.
    MakeButton(panel, "NewGameConfirmButton", {-120, -82}, "NewSave.Confirm", save)
        .onClick.AddListener([ref] {
            if (SaveBasicInfo* s = ref.Get()) s->StartNewSave();
        });
    // Kept in a variable, unlike the confirm button, because the navigation below selects it
    // first.
    Button& cancel = MakeButton(panel, "NewGameCancelButton", {120, -82}, "NewSave.Cancel", save);
    cancel.onClick.AddListener([ref] {
        if (SaveBasicInfo* s = ref.Get()) s->CloseNewSaveConfirmTab();
    });
    // Reached with the d-pad and keys too; the safe answer comes first and Cancel says no.
    auto& navigation = tab.AddComponent<NavigationPanel>();
    navigation.firstSelected = &cancel.sceneObject();
    navigation.onCancel.AddListener([ref] {
        if (SaveBasicInfo* s = ref.Get()) s->CloseNewSaveConfirmTab();
    });
    return tab;
}

}  // namespace

void BuildSaveSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    // Loaded before this function creates any object, so a DataError thrown here leaves none of
    // this section's objects in the scene.
    SaveDesignData design = SaveDesignData::Load(builder.context.dataDir + "/design");

    // The inventory's slots are built with its panel (the items section), numbered as
    // InventoryLayout says.
    scene.CreateObject("_InventoryManager").AddComponent<InventoryManager>();

    // The host names are what FindManager searches for, so a renamed host is no longer found by
    // code that looks it up by its old name. Unlike the bag's slots, the chest's are made here, as
    // children of the manager's own object.
    SceneObject& chestHost = scene.CreateObject("_ChestStorageManager");
    auto& chest = chestHost.AddComponent<ChestStorageManager>();
    chest.inventorySlotsChestArr = MakeSlots(chestHost, kChestSlotCount, InventoryType::ChestStorage);

    scene.CreateObject("_CoinsManager").AddComponent<CoinsManager>();
    scene.CreateObject("_XPManager").AddComponent<XPManager>();

    auto& talents = scene.CreateObject("_TalentsManager").AddComponent<TalentsManager>();
    // `design` is a local whose tables are moved out from here on; a table must not be read again
    // after its move.
    talents.sectorsSOArr = std::move(design.talentSectors);
    talents.rangeTalentsBox = std::move(design.rangeTalentsBox);
    talents.meleeTalentsBox = std::move(design.meleeTalentsBox);
    talents.generalTalentsBox = std::move(design.generalTalentsBox);

    SceneObject& questsHost = scene.CreateObject("_QuestsManager");
    auto& quests = questsHost.AddComponent<QuestsManager>();
    quests.allQuests = std::move(design.quests);
    quests.destionationGameObjectArr = std::move(design.destinations);
    // These two share the quest manager's object, so a lookup of either goes through
    // "_QuestsManager", and destroying that object removes all three.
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
    scene.CreateObject("_ReputationManager").AddComponent<ReputationManager>().repNPCSOArr =
        std::move(design.residents);
    scene.CreateObject("_FarmToolsManager").AddComponent<FarmToolsManager>().cropsObjectsArr =
        std::move(design.cropPlots);
    scene.CreateObject("_WateringCanManager").AddComponent<WateringCanManager>();
    scene.CreateObject("_GameManager").AddComponent<GameManager>();

    auto& language = scene.CreateObject("_MultiLanguage").AddComponent<MultiLanguage>();
    // The locale folder lies beside the design folder, both under the same data directory.
    language.localeDir = builder.context.dataDir + "/locale";
    language.requestedLanguage = builder.context.language;

    // Placed under the builder's world object, while the managers are created directly in the
    // scene.
    SceneObject& player = builder.world.CreateChild("Player");
    player.SetTag("Player");
    auto& movement = player.AddComponent<PlayerMovement>();

    auto& save = scene.CreateObject("_SaveBasicInfo").AddComponent<SaveBasicInfo>();
    save.PlayerMovementScript = &movement;
    // The tab's builder adds its texts to `save` and captures a reference to it, so the component
    // has to exist before this call.
    save.newGameConfirmTab = &BuildNewGameConfirmTab(builder.canvas, save);
    save.onSaveComplete = builder.context.onSaveComplete;
}

}  // namespace game
