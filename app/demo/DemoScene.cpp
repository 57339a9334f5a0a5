#include "DemoScene.h"

#include "DemoCameraFollow.h"
#include "DemoWalker.h"
#include "engine/app/Application.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

SceneObject& BuildWalker(Scene& scene, const DemoSceneSettings& settings) {
    SceneObject& walker = scene.CreateObject("Player");
    walker.SetTag("Player");
    walker.transform().SetPosition({0, 0, 0});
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
    camera.backgroundColor = Color::FromBytes(40, 96, 160);
    cameraObject.AddComponent<DemoCameraFollow>().target = &target;
}

}  // namespace

void RegisterDemoScene(SceneManager& scenes, Application& app, const DemoSceneSettings& settings) {
    scenes.RegisterScene(kDemoSceneName, [settings](Scene& scene) {
        SceneObject& walker = BuildWalker(scene, settings);
        BuildCamera(scene, walker);
    });
}
