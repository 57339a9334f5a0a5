#pragma once

#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace rendertest {

/// A solid image of one colour.
inline engine::Image Solid(int w, int h, engine::Color color) {
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, color);
    }
    return image;
}

/// A runtime with an empty scene, an application-owned atlas, a main camera at the origin
/// (size 5) and a 1280x720 null device: 72 screen pixels per world unit.
class RenderScene {
public:
    RenderScene() {
        runtime.System<engine::RenderSystem>().SetAtlas(&atlas);
        engine::SceneObject& cam = scene.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
    }

    engine::RenderSystem& System() { return runtime.System<engine::RenderSystem>(); }

    engine::SpriteRenderer& AddSprite(const std::string& objectName, const engine::Sprite& sprite,
                                      engine::Vec2 at, int layer = engine::SortingLayer::Default,
                                      int order = 0) {
        engine::SceneObject& object = scene.CreateObject(objectName);
        object.transform().SetPosition(at);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>(&sprite);
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        return renderer;
    }

    // The atlas is declared first so that it outlives the runtime that points at it.
    engine::SpriteAtlas atlas{256};
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    engine::NullRenderDevice device{1280, 720};
    engine::Camera* camera = nullptr;
};

}  // namespace rendertest
