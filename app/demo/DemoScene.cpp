#include "DemoScene.h"

#include "DemoCameraFollow.h"
#include "DemoWalker.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapCollider.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

/// Tileset images are written as paths into the sprite folder ("../sprites/terrain/sand.png");
/// the atlas knows them by the path below that folder without the extension.
std::string SpriteNameForTileImage(const std::string& imagePath) {
    std::string name = imagePath;
    if (size_t at = name.rfind("sprites/"); at != std::string::npos) name = name.substr(at + 8);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    return name;
}

struct PropKind {
    const char* type;
    const char* sprite;
    Vec2 colliderSize;    // world units, at the object's feet
    Vec2 colliderOffset;
};

// Scenery the map places by type; each stands on its pivot with a small solid footprint.
constexpr PropKind kProps[] = {
    {"tree", "prop/tree", {0.5f, 0.35f}, {0.0f, 0.15f}},
    {"rock", "prop/rock", {0.8f, 0.5f}, {0.0f, 0.25f}},
    {"bush", "prop/bush", {0.7f, 0.4f}, {0.0f, 0.2f}},
    {"house", "prop/house_front", {4.6f, 2.2f}, {0.0f, 1.1f}},
};

void BuildMap(Scene& scene, const Tilemap& map, const std::shared_ptr<const Tilemap>& shared) {
    SceneObject& mapObject = scene.CreateObject("Island");
    mapObject.AddComponent<TilemapRenderer>(shared);
    mapObject.AddComponent<TilemapCollider>(shared);
    SceneObject& props = scene.CreateObject("Props");
    for (const TilemapObject* object : map.Objects()) {
        for (const PropKind& kind : kProps) {
            if (object->type != kind.type) continue;
            SceneObject& prop = props.CreateChild(object->type);
            prop.transform().SetPosition(map.ObjectWorldCenter(*object));
            prop.AddComponent<SpriteRenderer>().SetSprite(kind.sprite);
            prop.AddComponent<BoxCollider2D>(kind.colliderSize).SetOffset(kind.colliderOffset);
        }
    }
}

SceneObject& BuildWalker(Scene& scene, const DemoSceneSettings& settings, Vec2 spawn) {
    SceneObject& walker = scene.CreateObject("Player");
    walker.SetTag("Player");
    walker.transform().SetPosition(spawn);
    auto& sprite = walker.AddComponent<SpriteRenderer>();
    sprite.SetSprite("player/beastmaster/idle_down_0");
    walker.AddComponent<Animator>(AnimatorController::LoadFile(settings.dataDir + "/animators/demo_walker.json"));
    auto& body = walker.AddComponent<Rigidbody2D>();
    body.SetLinearDamping(0.0f);
    walker.AddComponent<CircleCollider2D>(0.3f);
    walker.AddComponent<DemoWalker>();
    return walker;
}

void BuildCamera(Scene& scene, SceneObject& target) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 4.5f;  // 80 px per unit at 720 p: a whole 5x scale of the 16-px art
    camera.backgroundColor = Color::FromBytes(0x15, 0x4f, 0x8d);  // deep water beyond the map
    cameraObject.AddComponent<DemoCameraFollow>().target = &target;
}

}  // namespace

void RegisterDemoScene(SceneManager& scenes, Application& app, const DemoSceneSettings& settings) {
    TilemapLoadOptions mapOptions;
    mapOptions.spriteNameForImage = SpriteNameForTileImage;
    auto map = Tilemap::LoadFile(settings.dataDir + "/maps/demo.tmj", mapOptions);
    scenes.RegisterScene(kDemoSceneName, [settings, map](Scene& scene) {
        BuildMap(scene, *map, map);
        Vec2 spawn{map->Properties().GetFloat("spawnX"), map->Properties().GetFloat("spawnY")};
        SceneObject& walker = BuildWalker(scene, settings, spawn);
        BuildCamera(scene, walker);
        scene.Manager().Find("Main Camera")->transform().SetPosition({spawn.x, spawn.y, 0});
    });
}
