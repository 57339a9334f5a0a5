// One frame of the game scene with 200 enemies around the player, chasing and attacking, against
// the same frame without them. Each enemy has its animator, body and trigger, as on the island. The goal is
// under 1 ms of extra time for the 200.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "game/combat/EnemyController.h"
#include "game/combat/EnemyMovement.h"
#include "game/combat/EnemySO.h"
#include "game/core/SaveKeys.h"
#include "game/player/PlayerMovement.h"
#include "harness/GameHarness.h"

namespace {

using namespace engine;
using namespace game;

constexpr int kRescatterFrames = 90;

/// Puts enemy `i` of `count` on a spiral around the player, from inside its attack range to
/// beyond its chase range, so that some attack, most chase and a few walk home.
void Scatter(const std::vector<SceneObject*>& enemies, Vec3 centre) {
    for (size_t i = 0; i < enemies.size(); ++i) {
        const float angle = static_cast<float>(i) * 2.399f;
        const float radius = 0.5f + 6.0f * static_cast<float>(i) / static_cast<float>(enemies.size());
        enemies[i]->transform().SetPosition(centre +
                                            Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0.0f});
    }
}

void BM_FrameWithEnemies(benchmark::State& state) {
    Log::SetQuiet(true);
    MemoryStore store;
    store.SetInt(SaveKeys::kIsPlayerNameExist, 1);
    store.SetString("PlayerName", "Mira");
    GameHarness::Options options;
    options.store = &store;
    GameHarness game(options);
    game.Step(4.0f);
    SceneObject& player = PlayerMovement::instance->sceneObject();
    const Vec3 centre = player.transform().Position();

    EnemySO tuning;
    tuning.maxHealth = 1000.0f;
    tuning.enemyPower = 0;  // blows land but the player lives on
    tuning.movementSpeed = 1.5f;
    tuning.chaseMaxRange = 5.0f;
    tuning.chaseMinRange = 1.0f;
    const std::string animatorPath = GameHarness::DataDir() + "/animators/enemy.json";
    const auto animations = AnimatorController::Parse(JsonFile::ReadText(animatorPath), animatorPath);
    std::vector<SceneObject*> enemies;
    SceneObject& root = *game.Find("Enemies");
    SceneObject& home = root.CreateChild("BenchHome");
    home.transform().SetPosition(centre + Vec3{8.0f, 0.0f, 0.0f});
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& enemy = root.CreateChild("BenchEnemy" + std::to_string(i));
        enemy.SetTag("Enemy");
        enemy.AddComponent<Animator>(animations);
        enemy.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        enemy.AddComponent<CircleCollider2D>(0.4f).SetTrigger(true);
        enemy.AddComponent<EnemyController>().ApplyTuning(tuning);
        auto& movement = enemy.AddComponent<EnemyMovement>();
        movement.movementSpeed = tuning.movementSpeed;
        movement.chaseMaxRange = tuning.chaseMaxRange;
        movement.chaseMinRange = tuning.chaseMinRange;
        movement.homePos = &home;
        enemies.push_back(&enemy);
    }
    Scatter(enemies, centre);
    game.Step(2.0f);  // started and scaled
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kRescatterFrames == 0) {
            state.PauseTiming();
            Scatter(enemies, centre);
            state.ResumeTiming();
        }
        game.StepFrames(1);
    }
    Log::SetQuiet(false);
}
BENCHMARK(BM_FrameWithEnemies)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
