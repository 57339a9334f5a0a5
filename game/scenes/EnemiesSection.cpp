/*
 * Turns the "enemy" objects of the home island's map into working enemies under one "Enemies"
 * object. Each map object's enemyName selects a tuning record and an animation controller, and
 * BuildEnemy then assembles the body, the behaviour, the health bar and the hit particles and
 * links them by pointers. The controllers come from one shared text rewritten per kind, and
 * enemies of a kind share the result. An enemy the data does not know stops the build with a
 * DataError.
 */
#include "game/scenes/EnemiesSection.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/EnemiesListSO.h"
#include "game/combat/EnemyController.h"
#include "game/combat/EnemyMovement.h"
#include "game/combat/EnemySO.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

// The bar over an enemy's head: a dark backing and the red fill, both stretched from the
// one-pixel-wide fill picture (16 pixels to a world unit).
constexpr float kBarHeightAboveFeet = 1.75f;
// As a scale on the one-pixel picture this gives 16 pixels, one world unit. The same number is
// passed to the controller as the bar's full width, so the drawn bar and that value agree.
constexpr float kBarWidthPixels = 16.0f;
constexpr float kFillHeightScale = 0.5f;
constexpr const char* kBarSprite = "ui/bar_fill_health";

/// One controller per kind: the shared file is drawn for the slime.
std::shared_ptr<const AnimatorController> KindController(const std::string& text, const std::string& path,
                                                         EnemyName kind) {
    // Works on a copy of the file's text and swaps the sprite folder wherever it occurs, so
    // "enemy/Slime/idle_down_0" gets the folder of the wanted kind. This needs each kind to have
    // pictures with the same names as the slime's.
    std::string kindText = text;
    const std::string from = "enemy/Slime/";
    const std::string to = fmt::format("enemy/{}/", EnumName(kind));
    // The search goes on behind the inserted text. For the slime itself the old and new folders
    // are equal, and searching again from the same place would find it for ever.
    for (size_t at = kindText.find(from); at != std::string::npos; at = kindText.find(from, at + to.size())) {
        kindText.replace(at, from.size(), to);
    }
    return AnimatorController::Parse(kindText, path);
}

// The backing and the fill come from here with the same position, picture and layer, so they
// differ only in name, scale and colour.
SpriteRenderer& BarPiece(SceneObject& enemy, const char* name, Vec3 scale, Color color) {
    SceneObject& piece = enemy.CreateChild(name);
    piece.transform().SetLocalPosition({0.0f, kBarHeightAboveFeet, 0.0f});
    piece.transform().SetLocalScale(scale);
    auto& renderer = piece.AddComponent<SpriteRenderer>();
    renderer.SetSprite(kBarSprite);
    renderer.sortingLayer = SortingLayer::Overhead;
    renderer.color = color;
    return renderer;
}

void BuildHealthBar(SceneObject& enemy, EnemyController& controller) {
    // Two pixels wider than the fill and twice as high (1.0 against 0.5), so a dark rim stays
    // visible around a full bar.
    SpriteRenderer& back = BarPiece(enemy, "EnemyHealthBarBack", {kBarWidthPixels + 2.0f, 1.0f, 1.0f},
                                    Color::FromBytes(30, 20, 24));
    SpriteRenderer& fill =
        BarPiece(enemy, "EnemyHealthBar", {kBarWidthPixels, kFillHeightScale, 1.0f}, Color::White());
    // Both pieces share a layer and a place, so the order decides that the red fill covers the
    // backing.
    fill.sortingOrder = 1;
    controller.healthBar = &fill;
    controller.healthBarFullWidth = kBarWidthPixels;
    controller.overheadRenderers = {&back, &fill};
}

/// A splash of the enemy's colour where it is hit.
ParticleSystem& BuildHitParticles(SceneObject& enemy) {
    auto& hits = enemy.CreateChild("HitParticles").AddComponent<ParticleSystem>();
    // The system waits to be started and then gives one burst of 8 particles. With a rate of 0 and
    // no looping, nothing follows the burst until it is played again.
    hits.playOnAwake = false;
    hits.looping = false;
    hits.duration = 0.3f;
    hits.rateOverTime = 0.0f;
    hits.bursts = {{0.0f, 8, 1, 0.0f}};
    hits.shape = ParticleShape::Circle;
    hits.shapeRadius = 0.2f;
    hits.shapeOffset = {0.0f, 0.5f};
    hits.startLifetime = {0.2f, 0.4f};
    hits.startSpeed = {1.5f, 3.0f};
    hits.radial = true;
    hits.startSize = {0.06f, 0.12f};
    hits.startColor = Color::FromBytes(255, 236, 200);
    hits.colorOverLifetimeEnd = Color{1.0f, 1.0f, 1.0f, 0.0f};
    hits.sortingLayer = SortingLayer::Overhead;
    return hits;
}

void BuildEnemy(SceneObject& root, const EnemySO& tuning, Vec2 at,
                const std::shared_ptr<const AnimatorController>& animations) {
    const std::string kind(EnumName(tuning.enemyName));
    // The home point is a sibling of the enemy, not its child. As a child it would move along with
    // the enemy, and there would be no fixed place to return to.
    SceneObject& home = root.CreateChild(kind + "Home");
    home.transform().SetPosition({at.x, at.y, 0.0f});

    SceneObject& enemy = root.CreateChild(kind);
    enemy.SetTag("Enemy");
    enemy.transform().SetPosition({at.x, at.y, 0.0f});
    enemy.AddComponent<SpriteRenderer>().SetSprite(fmt::format("enemy/{}/idle_down_0", kind));
    auto& animator = enemy.AddComponent<Animator>(animations);
    // Moved by code, so a kinematic body: it meets the player's hit box and projectiles as a
    // trigger and pushes nobody.
    enemy.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    enemy.AddComponent<CircleCollider2D>(0.4f).SetTrigger(true);

    auto& controller = enemy.AddComponent<EnemyController>();
    // The controller takes its values from the record through ApplyTuning, while the movement's
    // speed and ranges are copied one by one below. A new movement value in the record needs its
    // own line there.
    controller.ApplyTuning(tuning);
    controller.anim = &animator;
    auto& movement = enemy.AddComponent<EnemyMovement>();
    movement.myAnim = &animator;
    movement.enemyControllerRef = &controller;
    movement.movementSpeed = tuning.movementSpeed;
    movement.chaseMaxRange = tuning.chaseMaxRange;
    movement.chaseMinRange = tuning.chaseMinRange;
    movement.homePos = &home;
    // Controller and movement point at each other. Both are components of this one object, so they
    // are there together.
    controller.enemyMovementRef = &movement;
    BuildHealthBar(enemy, controller);
    controller.hitParticles = &BuildHitParticles(enemy);
}

}  // namespace

void BuildEnemiesSection(PlayerBaseBuilder& builder) {
    const std::string& dataDir = builder.context.dataDir;
    SceneObject* islandObject = builder.world.FindChild("HomeIsland");
    IslandMap* island = islandObject ? islandObject->GetComponent<IslandMap>() : nullptr;
    // Leaves before a data file is read, so a scene without the island needs neither the enemy
    // list nor the animator file.
    if (!island || !island->Map()) return;
    const Tilemap& map = *island->Map();

    const std::string listPath = dataDir + "/design/enemies.json";
    const EnemiesListSO list = EnemiesListSO::Load(listPath);
    const std::string animatorPath = dataDir + "/animators/enemy.json";
    const std::string animatorText = JsonFile::ReadText(animatorPath);
    std::map<EnemyName, std::shared_ptr<const AnimatorController>> controllers;

    SceneObject& root = builder.world.CreateChild("Enemies");
    for (const TilemapObject* object : map.Objects()) {
        if (object->type != "enemy") continue;
        const std::string name = object->properties.GetString("enemyName");
        const std::optional<EnemyName> kind = EnumFromName<EnemyName>(name);
        // A name that is no EnemyName and a kind without a record both end as null here, and so in
        // the same error.
        const EnemySO* tuning = kind ? list.Find(*kind) : nullptr;
        if (!tuning) {
            throw DataError(listPath, "enemies",
                            fmt::format("has no entry for \"{}\", which the home island's map places", name));
        }
        // Indexing the map adds an empty pointer for a new kind, which the next line fills. Five
        // enemies of one kind thus cost one parse and share one controller.
        auto& controller = controllers[*kind];
        if (!controller) controller = KindController(animatorText, animatorPath, *kind);
        BuildEnemy(root, *tuning, map.ObjectWorldCenter(*object), controller);
    }
}

}  // namespace game
