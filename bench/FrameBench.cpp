// Cost of one frame of a busy scene: 2,000 sprite objects, each with a small script, and 200
// trigger colliders (half of them on kinematic bodies crossing the area, so they keep entering,
// staying in and leaving each other and the static half). Measures Runtime::Step(1/60) without
// drawing. The target is under 2 ms on one core.
//
// The step benchmarks take a size: the scene is that many times larger, on an area that many
// times larger, so the density (and with it the trigger pairs per trigger) stays the same and a
// step should cost that many times more. Objects and triggers are also measured apart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int kSpriteObjects = 2000;
constexpr int kMovingTriggers = 100;
constexpr int kStaticTriggers = 100;
constexpr float kArea = 20.0f;  // world units, the side of the square everything lives in at size 1

/// What one benchmark scene holds, `size` times the base scene on `size` times its area.
struct SceneSize {
    int size = 1;
    bool sprites = true;
    bool triggers = true;

    float Side() const { return kArea * std::sqrt(static_cast<float>(size)); }
};

/// A typical per-frame script: reads its transform and nudges it.
class Sway : public Component {
public:
    float phase = 0.0f;
    void Update() override {
        phase += 0.01f;
        Vec3 p = transform().LocalPosition();
        p.x += (phase > 1.0f ? -0.001f : 0.001f);
        if (phase > 2.0f) phase = 0.0f;
        transform().SetLocalPosition(p);
    }
};

/// Bounces its body between the area's edges and counts its trigger calls.
class Patrol : public Component {
public:
    int triggerCalls = 0;
    float side = kArea;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody2D>();
        Vec2 p = body->Position();
        Vec2 v = body->Velocity();
        if ((p.x < 0.0f && v.x < 0.0f) || (p.x > side && v.x > 0.0f)) v.x = -v.x;
        if ((p.y < 0.0f && v.y < 0.0f) || (p.y > side && v.y > 0.0f)) v.y = -v.y;
        body->SetVelocity(v);
    }
    void OnTriggerEnter2D(Collider2D&) override { ++triggerCalls; }
    void OnTriggerStay2D(Collider2D&) override { ++triggerCalls; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerCalls; }
};

void BuildScene(Scene& scene, const SceneSize& size) {
    Random random(7);
    const float side = size.Side();
    for (int i = 0; size.sprites && i < kSpriteObjects * size.size; ++i) {
        SceneObject& object = scene.CreateObject("Sprite");
        object.transform().SetPosition({random.Range(0.0f, side), random.Range(0.0f, side), 0.0f});
        object.AddComponent<SpriteRenderer>().SetSprite("bench/sprite");
        object.AddComponent<Sway>();
    }
    for (int i = 0; size.triggers && i < kStaticTriggers * size.size; ++i) {
        SceneObject& zone = scene.CreateObject("Zone");
        zone.transform().SetPosition({random.Range(0.0f, side), random.Range(0.0f, side), 0.0f});
        zone.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f}).SetTrigger(true);
    }
    for (int i = 0; size.triggers && i < kMovingTriggers * size.size; ++i) {
        SceneObject& mover = scene.CreateObject("Mover");
        mover.transform().SetPosition({random.Range(0.0f, side), random.Range(0.0f, side), 0.0f});
        auto& body = mover.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        body.SetVelocity({random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)});
        mover.AddComponent<CircleCollider2D>(0.4f).SetTrigger(true);
        mover.AddComponent<Patrol>().side = side;
    }
}

void BuildScene(Scene& scene) {
    BuildScene(scene, SceneSize{});
}

void BuildCamera(Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({kArea / 2, kArea / 2, 0});
    cameraObject.AddComponent<Camera>().orthographicSize = kArea / 2;  // everything in view
}

/// Steps a scene of the benchmark's size (its argument) frame by frame.
void RunSteps(benchmark::State& state, SceneSize size) {
    Log::SetQuiet(true);
    size.size = static_cast<int>(state.range(0));
    auto runtime = std::make_unique<Runtime>();
    runtime->Scenes().RegisterScene("Bench", [size](Scene& scene) { BuildScene(scene, size); });
    runtime->Scenes().LoadSceneNow("Bench");
    runtime->StepSeconds(1.0f);  // starts, first physics steps, overlaps settled
    for (auto _ : state) {
        runtime->Step(1.0f / 60.0f);
    }
    state.counters["triggerPairs"] = static_cast<double>(runtime->System<PhysicsWorld>().TriggerPairCount());
    runtime.reset();
    Log::SetQuiet(false);
}

void BM_FrameStep(benchmark::State& state) {
    RunSteps(state, SceneSize{});
}
BENCHMARK(BM_FrameStep)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

/// Only the sprite objects and their scripts.
void BM_ObjectStep(benchmark::State& state) {
    RunSteps(state, SceneSize{1, true, false});
}
BENCHMARK(BM_ObjectStep)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

/// Only the triggers, static and moving.
void BM_TriggerStep(benchmark::State& state) {
    RunSteps(state, SceneSize{1, false, true});
}
BENCHMARK(BM_TriggerStep)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

/// The same frame plus drawing it: collecting, culling and y-sorting the 2,000 sprites and
/// issuing their draw calls (to a recording device, so the GPU is not measured).
void BM_FrameStepAndDraw(benchmark::State& state) {
    Log::SetQuiet(true);
    auto runtime = std::make_unique<Runtime>();
    SpriteAtlas atlas;
    Image pixels(16, 16);
    atlas.Add("bench/sprite", pixels);
    runtime->System<RenderSystem>().SetAtlas(&atlas);
    runtime->Scenes().RegisterScene("Bench", [](Scene& scene) {
        BuildScene(scene);
        BuildCamera(scene);
    });
    runtime->Scenes().LoadSceneNow("Bench");
    runtime->StepSeconds(1.0f);
    NullRenderDevice device;
    device.SetSize(1280, 720);
    for (auto _ : state) {
        runtime->Step(1.0f / 60.0f);
        runtime->System<RenderSystem>().DrawWorld(device);
        device.Present();
        device.ForgetCalls();  // the recording would otherwise grow without end
    }
    state.counters["drawn"] = static_cast<double>(runtime->System<RenderSystem>().LastStats().drawn);
    runtime.reset();
    Log::SetQuiet(false);
}
BENCHMARK(BM_FrameStepAndDraw)->Unit(benchmark::kMillisecond);
