/*
 * Turns the map objects of type "resource" on the home island into working gathering points. A
 * first pass reads and checks each object into a PointDef, and a second adds components to the
 * scenery object of the same name, so a bad property or a duplicate name stops the build before
 * any point is changed. Each point gets a world badge whose button gathers, and a transparent
 * interface button that hands its clicks to that badge. The island's map, its scenery and the
 * inventory manager must exist beforehand; without them only the quest loot manager is created.
 */
#include "game/scenes/GatheringSection.h"

#include <fmt/format.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/localization/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/Enums.h"
#include "game/farming/MarkResourceType.h"
#include "game/farming/ResourceButton.h"
#include "game/farming/ResourceObject.h"
#include "game/farming/Timer.h"
#include "game/feedback/ScreenAnchor.h"
#include "game/items/InventoryManager.h"
#include "game/quests/QuestLootManager.h"
#include "game/quests/QuestsManager.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* kResourceType = "resource";
constexpr const char* kHomeIslandName = "HomeIsland";
constexpr const char* kMapFile = "/maps/home_island.tmj";
constexpr const char* kProducerAnimatorFile = "/animators/food_producer.json";
/// The producer the animator file is drawn for; the others swap in their own sprite.
constexpr const char* kProducerAnimatorSprite = "world/butter_churn";

/// How much wider and taller than its solid box the area is where the character counts as
/// next to a point (world units).
constexpr float kNearnessMargin = 1.2f;
/// The badge floats this far above the top of the point's picture (world units).
constexpr float kBadgeGap = 0.1f;
/// The interface area that takes clicks on a badge, and the label under it (canvas units).
constexpr Vec2 kHitAreaSize{56.0f, 56.0f};
constexpr Vec2 kLabelSize{150.0f, 26.0f};

// One checked point, passed from the reading pass to the building pass. The object is borrowed
// from the tilemap and must outlive the list. msToWait stays 0 for Stone_Dungeon, and a questCode
// of 0 means that the point belongs to no quest.
struct PointDef {
    const TilemapObject* object = nullptr;
    ResourceType type = ResourceType::Wood;
    float msToWait = 0.0f;
    std::vector<int> drops;
    int questCode = 0;
    int questStageNum = 0;
};

/// Reads one map object's gathering properties; every problem is a DataError naming the map
/// file and the object, so a broken point stops the game at start instead of playing wrongly.
class PointReader {
public:
    // Keeps a reference to the object, so the reader must not outlive it; the path serves only the
    // error messages.
    PointReader(std::string mapPath, const TilemapObject& object)
        : path_(std::move(mapPath)), object_(object) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw DataError(path_, fmt::format("object \"{}\" (id {})", object_.name, object_.id), problem);
    }

    // The first problem throws, so a PointDef that is returned has passed every check here. The
    // quests pointer may be null, in which case the quest code and stage are taken as the map
    // gives them.
    PointDef Read(const InventoryManager& inventory, const QuestsManager* quests) const {
        PointDef def;
        def.object = &object_;
        if (object_.name.empty()) Fail("a gathering point needs a name: it keys the point's timer");
        const std::string typeName = object_.properties.GetString("resourceType");
        const std::optional<ResourceType> type = EnumFromName<ResourceType>(typeName);
        if (!type) Fail(fmt::format("\"resourceType\" is \"{}\", which is no resource type", typeName));
        def.type = *type;
        if (def.type != ResourceType::Stone_Dungeon) {
            def.msToWait = object_.properties.GetFloat("msToWait");
            // The negated comparison also refuses NaN, which a plain "<= 0" test would let
            // through.
            if (!(def.msToWait > 0.0f)) Fail("\"msToWait\" must be a wait above 0 milliseconds");
        }
        def.drops = Drops(inventory);
        def.questCode = object_.properties.GetInt("questCode");
        def.questStageNum = object_.properties.GetInt("questStageNum");
        // Either number alone is enough to start the check, so a stage given without a quest code
        // is not silently ignored.
        if (def.questCode != 0 || def.questStageNum != 0) CheckQuest(def, quests);
        return def;
    }

private:
    // Keeps the map's order and any repeats: "3, 7,3" gives 3, 7, 3, since stoi skips leading
    // blanks. An empty list is accepted and yields no codes, and a trailing comma does no harm,
    // but an empty entry in the middle, as in "3,,7", fails.
    std::vector<int> Drops(const InventoryManager& inventory) const {
        std::vector<int> codes;
        std::stringstream list(object_.properties.GetString("drops"));
        for (std::string entry; std::getline(list, entry, ',');) {
            int code = -1;
            try {
                size_t used = 0;
                code = std::stoi(entry, &used);
                // stoi stops at the first character it cannot use, so what follows may only be
                // spaces: "12 " is accepted, while "12x" would otherwise pass as 12.
                if (entry.find_first_not_of(" ", used) != std::string::npos) code = -1;
            } catch (const std::exception&) {
                // stoi throws both for text without a number and for a number too large for int;
                // either way the entry ends in the same error as an unknown code.
                code = -1;
            }
            if (code < 0 || !inventory.itemsPrefabsSO.ReturnPrefabByItemCode(code)) {
                Fail(fmt::format("\"drops\" names \"{}\", which is no item of the catalogue", entry));
            }
            codes.push_back(code);
        }
        return codes;
    }

    // The type is tested before the null check, so a quest code on a rock fails even when there is
    // no quests manager. Stages count from 1 to the length of isStateCompleteArr: with three
    // entries, 1 to 3 pass while 0 and 4 fail.
    void CheckQuest(const PointDef& def, const QuestsManager* quests) const {
        if (def.type != ResourceType::Wood) Fail("only a tree can yield quest wood");
        if (!quests) return;
        for (const QuestRecord& quest : quests->allQuests) {
            if (quest.questCode != def.questCode) continue;
            const int stages = static_cast<int>(quest.isStateCompleteArr.size());
            if (def.questStageNum < 1 || def.questStageNum > stages) {
                Fail(fmt::format("\"questStageNum\" {} is no stage of quest {} (1 to {})", def.questStageNum,
                                 def.questCode, stages));
            }
            return;
        }
        Fail(fmt::format("\"questCode\" {} is no quest", def.questCode));
    }

    std::string path_;
    const TilemapObject& object_;
};

/// The badge over a point: what it asks for.
const char* BadgeSprite(ResourceType type) {
    switch (type) {
        case ResourceType::Wood:
            return "world/gather_badge_axe";
        case ResourceType::Stone:
        case ResourceType::Stone_Dungeon:
            return "world/gather_badge_pickaxe";
        default:
            return "world/gather_badge_hand";
    }
}

/// Chips of bark, grit of stone, or a puff of cream from a producer.
Color ParticleColour(ResourceType type) {
    switch (type) {
        case ResourceType::Wood:
            return Color::FromBytes(0xb4, 0x8d, 0x52);
        case ResourceType::Stone:
        case ResourceType::Stone_Dungeon:
            return Color::FromBytes(0xae, 0xa8, 0xaa);
        default:
            return Color::FromBytes(0xfb, 0xf9, 0xf2);
    }
}

// Prepares the burst without playing it; the caller hands it to the ResourceObject. With
// rateOverTime at 0, particles come only from the burst entry. The source sits at 40 percent of
// the picture's height above the foot, so a top of 2 puts it at 0.8.
ParticleSystem& BuildHitParticles(SceneObject& point, ResourceType type, float top) {
    auto& burst = point.CreateChild("HitParticles").AddComponent<ParticleSystem>();
    burst.playOnAwake = false;
    burst.looping = false;
    burst.duration = 0.3f;
    burst.rateOverTime = 0.0f;
    burst.bursts = {{0.0f, 12, 1, 0.0f}};
    burst.shape = ParticleShape::Circle;
    burst.shapeRadius = 0.25f;
    burst.shapeOffset = {0.0f, top * 0.4f};
    burst.startLifetime = {0.3f, 0.55f};
    burst.startSpeed = {1.0f, 2.5f};
    burst.radial = true;
    burst.gravityModifier = 0.6f;
    burst.startSize = {0.06f, 0.12f};
    burst.startColor = ParticleColour(type);
    // The end colour has zero alpha, so the particles fade out instead of disappearing at full
    // strength.
    burst.colorOverLifetimeEnd = Color{1.0f, 1.0f, 1.0f, 0.0f};
    burst.sortingLayer = SortingLayer::Overhead;
    return burst;
}

/// How far the point's picture reaches above its foot (world units); 1 without a picture.
float PictureTop(const SceneObject& point) {
    const SpriteRenderer* renderer = point.GetComponent<SpriteRenderer>();
    const Sprite* sprite = renderer ? renderer->sprite : nullptr;
    if (!sprite) return 1.0f;
    // pivot.y is the share of the picture below the foot: a sprite 2 units high with a pivot of
    // 0.25 reaches 2 * 0.75 = 1.5 units above it.
    return sprite->WorldSize().y * (1.0f - sprite->pivot.y);
}

/// The world badge with the timer's button, and the interface area over it that takes clicks.
Button& BuildButton(SceneObject& point, SceneObject& buttonsCanvas, const PointDef& def, float top,
                    ResourceObject& resource, Timer* timer) {
    SceneObject& badgeObject = point.CreateChild("Button");
    badgeObject.transform().SetLocalPosition({0.0f, top + kBadgeGap, 0.0f});
    auto& badge = badgeObject.AddComponent<SpriteRenderer>();
    badge.SetSprite(BadgeSprite(def.type));
    badge.sortingLayer = SortingLayer::Overhead;
    auto& button = badgeObject.AddComponent<Button>();
    button.transition = SelectableTransition::None;
    // The listener goes through an ObjectRef and tests it at each click, so it does not rely on
    // the ResourceObject still being there.
    button.onClick.AddListener([ref = ObjectRef<ResourceObject>(&resource)] {
        if (ResourceObject* point = ref.Get()) point->GatherResource();
    });
    auto& look = badgeObject.AddComponent<ResourceButton>();
    look.button = &button;
    look.badge = &badge;

    SceneObject& area =
        UiFactory::Rect(buttonsCanvas, def.object->name + "Button", {0, 0}, {0, 0}, kHitAreaSize);
    area.rectTransform()->pivot = {0.5f, 0.5f};
    // Fully transparent, because the badge in the world is the picture the player sees; this
    // object only takes the clicks.
    UiFactory::ColourImage(area, Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto& hit = area.AddComponent<Button>();
    hit.transition = SelectableTransition::None;
    // The click is handed to the ResourceButton rather than straight to GatherResource, so both
    // ways of pressing lead through the world badge.
    hit.onClick.AddListener([ref = ObjectRef<ResourceButton>(&look)] {
        if (ResourceButton* world = ref.Get()) world->PressFromInterface();
    });
    // The area was created at position 0, 0 on its own canvas; this target is its only link to the
    // place of the badge.
    area.AddComponent<ScreenAnchor>().target = &badgeObject;
    look.hitArea = &hit;

    // A Stone_Dungeon point has no timer, so it gets no label and its timeLabelGO is left unset.
    if (timer) {
        SceneObject& label = UiFactory::Rect(area, "TimeLabel", {0.5f, 0.0f}, {0, -4}, kLabelSize);
        label.rectTransform()->pivot = {0.5f, 1.0f};
        UiFactory::SkinImage(label, "ui/dark_panel").raycastTarget = false;
        Text& text = UiFactory::PlainText(label, 15, UiFactory::kCream);
        // The timer writes its label only when it changes state: a point that is ready when the
        // game starts shows the ready text from the first frame.
        text.text = Localize("Farming.TimerReady");
        timer->Time = &text;
        resource.timeLabelGO = &label;
    }
    return button;
}

/// The producer's animator, its clips swapped to the producer's own pictures.
std::shared_ptr<const AnimatorController> ProducerController(const std::string& dataDir,
                                                             const std::string& sprite) {
    const std::string path = dataDir + kProducerAnimatorFile;
    std::string text = JsonFile::ReadText(path);
    const std::string from = kProducerAnimatorSprite;
    // Works on the raw text before parsing and replaces every occurrence. The search resumes after
    // the inserted name, so a sprite whose name contains the original, such as
    // "world/butter_churn_red", is not found again and replaced without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + sprite.size())) {
        text.replace(at, from.size(), sprite);
    }
    return AnimatorController::Parse(text, path);
}

// Each lookup result is dereferenced directly, so the codes must come from PointReader::Drops,
// which refuses those the same catalogue does not have. A code listed twice gives two templates.
std::vector<ObjectTemplate> DropTemplates(const InventoryManager& inventory, const std::vector<int>& codes) {
    std::vector<ObjectTemplate> drops;
    for (const int code : codes) drops.push_back(*inventory.itemsPrefabsSO.ReturnPrefabByItemCode(code));
    return drops;
}

// The order matters: the timer and the ResourceObject must exist before BuildButton, which fills
// in their label fields and points the click listener at the resource, and the timer can receive
// its ClickButton only afterwards.
void BuildPoint(SceneObject& point, SceneObject& buttonsCanvas, const PointDef& def,
                const InventoryManager& inventory, const std::string& dataDir) {
    const TilemapObject& object = *def.object;
    const float top = PictureTop(point);
    Timer* timer = nullptr;
    if (def.type != ResourceType::Stone_Dungeon) {
        timer = &point.AddComponent<Timer>();
        // The map name becomes the timer's key, so renaming the object in the map also changes the
        // key.
        timer->uniqueObjectString = object.name;
        timer->msToWait = def.msToWait;
    }
    auto& resource = point.AddComponent<ResourceObject>();
    resource.resourceType = def.type;
    resource.objectsToInstantiateArr = DropTemplates(inventory, def.drops);
    // With the default properties the box is 0.6 + 1.2 = 1.8 wide and 0.4 + 1.2 = 1.6 high.
    const float w = object.properties.GetFloat("colliderW", 0.6f) + kNearnessMargin;
    const float h = object.properties.GetFloat("colliderH", 0.4f) + kNearnessMargin;
    auto& nearness = point.AddComponent<BoxCollider2D>(Vec2{w, h});
    nearness.SetOffset({0.0f, object.properties.GetFloat("colliderY", 0.2f)});
    // This must be a trigger: the box is larger than the solid one and would otherwise hold the
    // character off from the point.
    nearness.SetTrigger(true);
    resource.hitParticles = &BuildHitParticles(point, def.type, top);
    Button& button = BuildButton(point, buttonsCanvas, def, top, resource, timer);
    if (timer) timer->ClickButton = &button;
    // Food is whatever is neither wood nor stone, so a new ResourceType would get the producer
    // animator here, just as it would get the hand badge and the cream particles by default.
    const bool food = def.type != ResourceType::Wood && def.type != ResourceType::Stone &&
                      def.type != ResourceType::Stone_Dungeon;
    if (food) {
        resource.anim =
            &point.AddComponent<Animator>(ProducerController(dataDir, object.properties.GetString("sprite")));
    }
    // CheckQuest has already refused a quest code on anything but a tree, so only wood points
    // receive this mark.
    if (def.questCode != 0) {
        auto& mark = point.AddComponent<MarkResourceType>();
        mark.resourceQuestLoot = ResourceQuestLoot::MysticalWood;
        // A catalogue without this item is not an error: the mark then keeps its default prefab.
        if (const ObjectTemplate* wood =
                inventory.itemsPrefabsSO.ReturnPrefabByItemCode(ResourceObject::kMysticalWoodItemCode)) {
            mark.magicalWoodPrefab = *wood;
        }
        mark.questRef = def.questCode;
        mark.questStageNum = def.questStageNum;
    }
}

/// The canvas of the badges' click areas: under every other interface piece, so panels and
/// the HUD cover the world's buttons.
SceneObject& BuildButtonsCanvas(Scene& scene) {
    SceneObject& object = scene.CreateObject("GatheringButtonsCanvas");
    object.AddRectTransform();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = -1;
    return object;
}

}  // namespace

void BuildGatheringSection(PlayerBaseBuilder& builder) {
    // Comes before the early returns, so the manager exists even in a scene without an island or
    // gathering points.
    builder.scene.CreateObject(QuestLootManager::kHostName).AddComponent<QuestLootManager>();
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    SceneObject* scenery = home ? home->FindChild("Scenery") : nullptr;
    const auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName);
    // A missing part ends the section quietly, in contrast to a broken point, which throws. The
    // quests manager, looked up next, is optional.
    if (!map || !scenery || !inventory) return;
    const auto* quests = FindManager<QuestsManager>(builder.scene, QuestsManager::kHostName);

    const std::string mapPath = builder.context.dataDir + kMapFile;
    std::vector<PointDef> points;
    std::set<std::string> names;
    for (const TilemapObject* object : map->Objects()) {
        if (object->type != kResourceType) continue;
        const PointReader reader(mapPath, *object);
        points.push_back(reader.Read(*inventory, quests));
        // Two points with one name would share a timer key, and the lookup by name in the second
        // pass could not tell them apart. Read comes first and has already refused an empty name.
        if (!names.insert(object->name).second) reader.Fail("another gathering point has the same name");
    }
    if (points.empty()) return;

    SceneObject& buttonsCanvas = BuildButtonsCanvas(builder.scene);
    for (const PointDef& def : points) {
        // The scenery object is found by the map object's name, so the island must have created it
        // before this runs.
        SceneObject* point = scenery->FindChild(def.object->name);
        if (!point || !point->GetComponent<SpriteRenderer>()) {
            // The reader from the first pass is gone; a new one is made just to word the error
            // with the map file and object.
            PointReader(mapPath, *def.object).Fail("a gathering point needs a \"sprite\" to be drawn with");
        }
        BuildPoint(*point, buttonsCanvas, def, *inventory, builder.context.dataDir);
    }
}

}  // namespace game
