#pragma once

#include <string>

namespace engine {
class Application;
class PixelArtLibrary;
class SceneManager;
}  // namespace engine

inline constexpr const char* kDemoSceneName = "Demo";

/// What the demo scene needs from the launcher.
struct DemoSceneSettings {
    std::string dataDir;
    std::string platform = "PC";             // "Android" and "iOS" show the on-screen joystick
    const engine::PixelArtLibrary* art = nullptr;
    std::string storeNotice;                 // shown when the saved data had to be set aside
};

/// Registers the engine demo: a small island map, a character that walks under keyboard,
/// gamepad or touch, a panel that opens with a scale tween, a button with a synthesized
/// sound, a label in two languages and a counter kept in the saved data.
void RegisterDemoScene(engine::SceneManager& scenes, engine::Application& app, const DemoSceneSettings& settings);
