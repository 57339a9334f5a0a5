/*
 * Sets up interface objects in code: it makes child rectangles, puts image, text, button and
 * navigation components on them, and returns a reference so the caller can adjust the result.
 * Placed pieces go through Rect; Label adds a translation component beside a PlainText, and Button
 * combines SkinImage with a Label child. The factory keeps no state of its own. Sprites given by
 * name are looked up in the current Runtime's atlas, so that must be up before a skinned piece is
 * built.
 */
#include "game/ui/UiFactory.h"

#include "engine/app/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/NavigationPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

using namespace engine;

namespace game {

const engine::Sprite* UiFactory::Sprite(const char* name) {
    // Get returns a reference, so the pointer is not null, but it is usable only as long as the
    // atlas keeps that sprite.
    return &Runtime::Current().System<RenderSystem>().Atlas().Get(name);
}

SceneObject& UiFactory::Rect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                             Vec2 size) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform& rect = object.AddRectTransform();
    // One point serves as both anchors and the pivot, so the size does not follow the parent's and
    // the position is measured between matching points: anchor {0, 1} with position {8, -8} puts
    // the top-left corner 8 right of and 8 below the parent's.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return object;
}

SceneObject& UiFactory::Fill(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    object.AddRectTransform().StretchToParent();
    return object;
}

UIImage& UiFactory::SkinImage(SceneObject& object, const char* sprite) {
    auto& image = object.AddComponent<UIImage>();
    image.sprite = Sprite(sprite);
    image.type = ImageType::Sliced;
    // A quarter of the pixels per unit enlarges the slice borders by 1 / 0.25 = 4, in step with
    // the skin's scale.
    image.pixelsPerUnitMultiplier = 0.25f;
    return image;
}

UIImage& UiFactory::ColourImage(SceneObject& object, Color colour) {
    auto& image = object.AddComponent<UIImage>();
    image.color = colour;
    return image;
}

Text& UiFactory::PlainText(SceneObject& object, int fontSize, Color colour, TextAnchor alignment) {
    auto& text = object.AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = colour;
    text.alignment = alignment;
    // Text lying over a button must let the click through to the button's image.
    text.raycastTarget = false;
    return text;
}

Text& UiFactory::PlainText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                           Vec2 size, int fontSize, Color colour, TextAnchor alignment) {
    return PlainText(Rect(parent, name, anchor, position, size), fontSize, colour, alignment);
}

UIImage& UiFactory::Icon(SceneObject& parent, const std::string& name, const engine::Sprite* sprite,
                         Vec2 anchor, Vec2 position, Vec2 size) {
    auto& image = Rect(parent, name, anchor, position, size).AddComponent<UIImage>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

UIImage& UiFactory::FillBar(SceneObject& parent, const std::string& name, const char* sprite, Vec2 size) {
    auto& fill = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, size).AddComponent<UIImage>();
    fill.sprite = Sprite(sprite);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

LocalizedText& UiFactory::Label(SceneObject& parent, const std::string& name, const std::string& key,
                                Vec2 anchor, Vec2 position, Vec2 size, int fontSize, Color colour) {
    SceneObject& object = Rect(parent, name, anchor, position, size);
    // The Text sits on the same object as the LocalizedText and takes the default MiddleCenter
    // alignment.
    PlainText(object, fontSize, colour);
    auto& localized = object.AddComponent<LocalizedText>();
    localized.key = key;
    return localized;
}

engine::Button& UiFactory::Button(SceneObject& parent, const std::string& name, const std::string& key,
                                  Vec2 anchor, Vec2 position, Vec2 size, std::function<void()> onClick) {
    SceneObject& object = Rect(parent, name, anchor, position, size);
    // The image comes first because the button needs its address as target graphic.
    UIImage& image = SkinImage(object, "ui/button_normal");
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // Calling an empty std::function throws, so a button without an action gets no listener.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    // Centred with the button's own size, the label's rectangle covers the button exactly.
    Label(object, "Label", key, {0.5f, 0.5f}, {0, 0}, size, 22, kInk);
    return button;
}

engine::NavigationPanel& UiFactory::Navigable(SceneObject& panel, SceneObject* first,
                                              std::function<void()> onCancel) {
    auto& navigation = panel.AddComponent<NavigationPanel>();
    navigation.firstSelected = first;
    if (onCancel) navigation.onCancel.AddListener(std::move(onCancel));
    return navigation;
}

}  // namespace game
