#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextTextureCache.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIInput.h"

namespace engine {

class Canvas;
class FontRasterizer;
class InputAction;
class InputSystem;
class RenderDevice;
class SceneObject;

/// The interface of one runtime: its canvases, the pointer's events and the drawing of every
/// canvas over the world. Reach it with `Runtime::Current().System<UISystem>()`.
///
/// Each frame, at BeginFrame (before Start, Update and the timed sequences, so buttons' click
/// listeners run before the game's Update), it sizes every root canvas to the window, lays out
/// layout groups and scroll views, collects the drawn elements and runs the EventSystem on
/// this frame's input. `Draw` repeats the layout (Update may have changed it) and draws the
/// canvases in sorting order, to be called by the application's draw pass after the world.
///
/// The input is read from the runtime's InputSystem (the pointer summary, typed text,
/// Backspace with key repeat, Return and Escape), unless a source is set with `SetInputSource`
/// or input is fed with `SetInput` (tests). Fonts come from `SetFontRasterizer`; without one
/// text is laid out with fixed metrics and not drawn.
class UISystem : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;

    // --- Frame -------------------------------------------------------------------------------
    void BeginFrame() override;
    /// After the input system's BeginFrame, before the render system.
    int Order() const override { return 50; }
    /// Draws every active root canvas, lowest sorting order first, honouring canvas-group alpha
    /// and clipping. Uploads the render system's sprite atlas if it has not reached `device`.
    void Draw(RenderDevice& device);
    /// Sizes the canvases and applies layout groups, content size fitters and scroll clamping
    /// now (game code that reads positions right after changing a layout).
    void UpdateLayout();
    /// The drawn elements of every root canvas in draw order, as of now.
    std::vector<UIElement> CollectElements();

    // --- Input -------------------------------------------------------------------------------
    /// The input of the next frame; from then on the input system is no longer read. The
    /// pointer's position and held state carry over to later frames; the one-frame parts
    /// (presses, releases, wheel, text, keys) are used once.
    void SetInput(const UIInput& input);
    /// A function called at the start of each frame for that frame's input (replaces both the
    /// input system and SetInput); an empty function returns to the input system.
    void SetInputSource(std::function<UIInput()> source) { inputSource_ = std::move(source); }
    /// The input of the frame being processed (or last processed).
    const UIInput& CurrentInput() const { return input_; }

    /// The input actions that drive navigation, Submit and Cancel (an interface action set's
    /// "Navigate", "Submit" and "Cancel"); owned by the caller, who clears them (empty struct)
    /// before they go. Without them Return and Escape still submit and cancel.
    struct NavigationActions {
        InputAction* navigate = nullptr;
        InputAction* submit = nullptr;
        InputAction* cancel = nullptr;
    };
    void SetNavigationActions(const NavigationActions& actions) { navigation_ = actions; }
    const NavigationActions& GetNavigationActions() const { return navigation_; }
    /// Seconds a held direction waits before it repeats, and between repeats.
    static constexpr double kNavigationRepeatDelay = 0.4;
    static constexpr double kNavigationRepeatInterval = 0.12;

    // --- Events ------------------------------------------------------------------------------
    EventSystem& Events() { return events_; }
    /// True when the pointer was over an interface element this frame: the game ignores world
    /// clicks then (a click on a panel does not also attack).
    bool IsPointerOverUI() const { return events_.IsPointerOverUI(); }
    /// The object with keyboard and gamepad focus, or nullptr.
    SceneObject* CurrentSelected() const { return events_.CurrentSelected(); }
    void SetSelected(SceneObject* object) { events_.SetSelected(object); }
    /// The topmost raycast target under a window-pixel point, from a fresh layout.
    SceneObject* RaycastTopmost(Vec2 screenPoint);

    // --- Text --------------------------------------------------------------------------------
    /// The font rasterizer (owned by the caller; must outlive its use here). Without one the
    /// running application's platform fonts are used, if any.
    void SetFontRasterizer(FontRasterizer* fonts) { fonts_ = fonts; }
    FontRasterizer* Fonts() const;
    /// Called with true when a text field starts editing and false when it stops. Without one
    /// the running application's platform starts and stops its text entry (on-screen keyboard).
    void SetTextInputHandler(std::function<void(bool)> handler) { textInputHandler_ = std::move(handler); }
    void SetTextInputActive(bool active);
    bool IsTextInputActive() const { return textInputActive_; }
    TextTextureCache& TextCache() { return textCache_; }

    // --- Canvases (called by Canvas) ---------------------------------------------------------
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    uint64_t NextCanvasSequence() { return ++canvasSequence_; }
    /// The active root canvases in draw order.
    std::vector<Canvas*> RootCanvases() const;

private:
    UIInput ReadInputSystem(InputSystem& input);
    /// One step per push of the navigation direction, repeating while it is held.
    Vec2 NavigationStep(Vec2 held);
    void DrawFocusFrame(RenderDevice& device, const std::vector<UIElement>& elements);
    /// Tells the input system whether the interface has the input focus: a text field edits,
    /// or the selection came from navigation (the game's own input waits meanwhile).
    void UpdateInterfaceFocus();
    bool interfaceFocusWritten_ = false;

    NavigationActions navigation_;
    Vec2 navigationHeld_;
    double navigationNextStep_ = 0.0;
    std::vector<ObjectRef<Canvas>> canvases_;
    uint64_t canvasSequence_ = 0;
    EventSystem events_;
    UIInput pendingInput_;
    UIInput input_;
    std::function<UIInput()> inputSource_;
    bool manualInput_ = false;
    FontRasterizer* fonts_ = nullptr;
    std::function<void(bool)> textInputHandler_;
    bool textInputActive_ = false;
    TextTextureCache textCache_;
    RenderDevice* lastDevice_ = nullptr;
};

}  // namespace engine
