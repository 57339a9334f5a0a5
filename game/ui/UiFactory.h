#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class LocalizedText;
class NavigationPanel;
class SceneObject;
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// The anchors panel builders place things by on their parent (0, 0 the bottom left, 1, 1 the top
/// right); `using namespace anchors;` in a builder's file.
namespace anchors {
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kTop{0.5f, 1.0f};
inline constexpr engine::Vec2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vec2 kBottom{0.5f, 0.0f};
}  // namespace anchors

/// Builds the game's interface pieces in its one look: the 16-px skin drawn at four times its
/// size, dark brown text on light panels and cream text on dark ones. Positions are anchored
/// positions in canvas units (reference 1280x720, origin bottom-left).
class UiFactory {
public:
    /// Text on parchment panels and on the green buttons; dark enough to read on both (and on a
    /// disabled button's grey).
    static constexpr engine::Color kInk = engine::Color::FromBytes(24, 14, 10);
    static constexpr engine::Color kCream = engine::Color::FromBytes(255, 244, 214);
    /// The face colours of the skin's pictures, for texts whose colour is chosen to read on
    /// them: the parchment of "ui/panel", the charcoal of "ui/dark_panel" and "ui/slot", the
    /// green of "ui/button_normal".
    static constexpr engine::Color kPanelFace = engine::Color::FromBytes(0xe8, 0xe2, 0xd2);
    static constexpr engine::Color kDarkPanelFace = engine::Color::FromBytes(0x40, 0x35, 0x3f);
    static constexpr engine::Color kButtonFace = engine::Color::FromBytes(0x5f, 0x9b, 0x2d);

    /// The atlas sprite of this name (the magenta "missing" sprite if there is none).
    static const engine::Sprite* Sprite(const char* name);
    /// A child rectangle anchored (and pivoted) at `anchor` of its parent.
    static engine::SceneObject& Rect(engine::SceneObject& parent, const std::string& name,
                                     engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    /// A child that fills its parent.
    static engine::SceneObject& Fill(engine::SceneObject& parent, const std::string& name);
    /// A 9-slice skin image (panel, button, slot...) on `object`.
    static engine::UIImage& SkinImage(engine::SceneObject& object, const char* sprite);
    /// A plain coloured rectangle (dims, backdrops) on `object`.
    static engine::UIImage& ColourImage(engine::SceneObject& object, engine::Color colour);
    /// A text on `object` that never blocks clicks, for texts the game sets itself.
    static engine::Text& PlainText(engine::SceneObject& object, int fontSize, engine::Color colour,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    /// The same text on a child rectangle of its own (see Rect).
    static engine::Text& PlainText(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size, int fontSize,
                                   engine::Color colour,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    /// A picture on a child rectangle that keeps its sprite's proportions and never blocks clicks.
    static engine::UIImage& Icon(engine::SceneObject& parent, const std::string& name,
                                 const engine::Sprite* sprite, engine::Vec2 anchor, engine::Vec2 position,
                                 engine::Vec2 size);
    /// A centred bar of `sprite` that fills from the left by its fill amount (health, experience,
    /// loading); it never blocks clicks.
    static engine::UIImage& FillBar(engine::SceneObject& parent, const std::string& name, const char* sprite,
                                    engine::Vec2 size);
    /// A label that shows the translation of `key`; it never blocks clicks.
    static engine::LocalizedText& Label(engine::SceneObject& parent, const std::string& name,
                                        const std::string& key, engine::Vec2 anchor, engine::Vec2 position,
                                        engine::Vec2 size, int fontSize, engine::Color colour);
    /// A skinned button with a translated label that calls `onClick`.
    static engine::Button& Button(engine::SceneObject& parent, const std::string& name,
                                  const std::string& key, engine::Vec2 anchor, engine::Vec2 position,
                                  engine::Vec2 size, std::function<void()> onClick);
    /// Makes `panel` reachable with the d-pad, stick and keys: `first` is selected by the first
    /// step, `onCancel` runs on Cancel (the east button, Escape) while it is the topmost panel.
    static engine::NavigationPanel& Navigable(engine::SceneObject& panel, engine::SceneObject* first,
                                              std::function<void()> onCancel);
};

}  // namespace game
