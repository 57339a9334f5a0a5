#include "game/scenes/WorldBubbleBuilder.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "game/feedback/ScreenAnchor.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

// The 16x14 bubble drawn at three times its size, like the panels' icons.
constexpr Vec2 kBubbleSize{48.0f, 42.0f};
constexpr const char* kCanvasName = "WorldBubbleCanvas";

}  // namespace

SceneObject& WorldBubbleCanvas(PlayerBaseBuilder& builder) {
    if (SceneObject* existing = builder.scene.Find(kCanvasName)) return *existing;
    SceneObject& object = builder.scene.CreateObject(kCanvasName);
    object.AddRectTransform();
    auto& canvas = object.AddComponent<Canvas>();
    // Scaled as the interface's canvas is, so that bubbles keep their size beside its panels.
    const Canvas* interface = builder.canvas.GetComponent<Canvas>();
    canvas.referenceResolution = interface ? interface->referenceResolution : Vec2{1280.0f, 720.0f};
    canvas.matchWidthOrHeight = interface ? interface->matchWidthOrHeight : 0.5f;
    canvas.sortingOrder = (interface ? interface->sortingOrder : 0) - 1;
    return object;
}

Button& BuildWorldBubble(SceneObject& canvas, const std::string& name, const char* sprite,
                         SceneObject& target, Vec2 worldOffset, std::function<void()> onClick) {
    SceneObject& bubble = UiFactory::Rect(canvas, name, {0, 0}, {0, 0}, kBubbleSize);
    bubble.rectTransform()->pivot = {0.5f, 0.0f};
    auto& image = bubble.AddComponent<UIImage>();
    image.sprite = UiFactory::Sprite(sprite);
    image.preserveAspect = true;
    auto& button = bubble.AddComponent<Button>();
    button.targetGraphic = &image;
    if (onClick) button.onClick.AddListener(std::move(onClick));
    auto& anchor = bubble.AddComponent<ScreenAnchor>();
    anchor.target = &target;
    anchor.targetName.clear();  // never another object once the target is gone
    anchor.worldOffset = worldOffset;
    return button;
}

}  // namespace game
