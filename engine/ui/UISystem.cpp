/*
 * Runs the interface once per frame in two halves. BeginFrame chooses the input, collects the
 * laid-out elements and hands both to the event system; Draw collects them again, since events may
 * have changed the scene, and paints them in order with clipping, then the focus frame. Both
 * halves start from RootCanvases, whose sort order decides what lies on top. Text textures live in
 * textCache_, which is tied to the device last drawn with and is trimmed at the end of each Draw.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {
namespace {

// Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5.2 becomes 10 to
// 16, a width of 6. Negative sizes end as zero, which Draw treats as fully clipped.
IntRect ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

UISystem::UISystem() : events_(*this) {}

UIInput UISystem::ReadInputSystem(InputSystem& input) {
    UIInput ui;
    PointerState p = input.Pointer();
    ui.pointer = {p.position, p.down, p.pressedThisFrame, p.releasedThisFrame, p.scroll, p.valid};
    ui.text = input.EditsThisFrame();
    const Keyboard& keyboard = input.keyboard();
    ui.submit = keyboard.WasPressedThisFrame(Key::Return);
    ui.cancel = keyboard.WasPressedThisFrame(Key::Escape);
    if (InputAction* submit = navigation_.submit) ui.submit = ui.submit || submit->WasPressedThisFrame();
    if (InputAction* cancel = navigation_.cancel) ui.cancel = ui.cancel || cancel->WasPressedThisFrame();
    Vec2 held;
    if (InputAction* navigate = navigation_.navigate) {
        // While a text field has the keyboard, its letters and arrows are typing, not steps.
        const InputControlRef control = navigate->activeControl();
        // Only steps from the keyboard are dropped; a gamepad still navigates while a text field
        // is active. The zero vector then also resets the repeat timing in NavigationStep.
        const bool typed = textInputActive_ && control && control.device == &input.keyboard();
        if (!typed) held = navigate->ReadValue<Vec2>();
    }
    ui.navigate = NavigationStep(held);
    return ui;
}

// Turns a held direction into single steps: one at once, the next after kNavigationRepeatDelay,
// then one per kNavigationRepeatInterval. Releasing or changing direction restarts this. A stick
// at (0.4, 0.9) gives (0, 1), and a tie goes to the vertical axis. It uses unscaled time, and must
// run once per frame because it keeps state.
Vec2 UISystem::NavigationStep(Vec2 held) {
    // The stronger axis wins, so a stick pushed mostly up does not also step sideways.
    Vec2 direction;
    if (std::fabs(held.x) >= 0.5f || std::fabs(held.y) >= 0.5f) {
        if (std::fabs(held.x) > std::fabs(held.y))
            direction.x = held.x > 0.0f ? 1.0f : -1.0f;
        else
            direction.y = held.y > 0.0f ? 1.0f : -1.0f;
    }
    const double now = Time::unscaledTime;
    if (direction.x == 0.0f && direction.y == 0.0f) {
        navigationHeld_ = {};
        return {};
    }
    if (direction.x != navigationHeld_.x || direction.y != navigationHeld_.y) {
        navigationHeld_ = direction;
        navigationNextStep_ = now + kNavigationRepeatDelay;
        return direction;
    }
    // The small tolerance accepts a frame that lands a rounding error before the due time.
    if (now + 1e-6 < navigationNextStep_) return {};
    // Counted from now rather than from the missed due time, so a long frame yields one step and
    // not a burst.
    navigationNextStep_ = now + kNavigationRepeatInterval;
    return direction;
}

void UISystem::DrawFocusFrame(RenderDevice& device, const std::vector<UIElement>& elements) {
    if (!events_.ShowsFocusFrame()) return;
    const SceneObject* selected = events_.CurrentSelected();
    for (const UIElement& e : elements) {
        if (e.object != selected || !e.visible) continue;
        // A gold frame just outside the control, as thick as the skin's outline at its scale.
        constexpr Color kFocus = Color::FromBytes(255, 214, 75);
        // At scale 1 the frame is 3 pixels thick; at 0.5 it would be 1.5, so the minimum of 2
        // applies.
        const float t = std::max(2.0f, 3.0f * e.pixelScale.x);
        const Rect r = e.screenRect;
        // The top and bottom strips cover the corners: around a 100x40 element with t = 3 they are
        // 106 wide, and the side strips are only 40 high.
        device.FillRect({r.x - t, r.y - t, r.width + 2 * t, t}, kFocus);
        device.FillRect({r.x - t, r.y + r.height, r.width + 2 * t, t}, kFocus);
        device.FillRect({r.x - t, r.y, t, r.height}, kFocus);
        device.FillRect({r.x + r.width, r.y, t, r.height}, kFocus);
        return;
    }
}

UISystem::~UISystem() = default;

void UISystem::RegisterCanvas(Canvas& canvas) {
    for (auto& c : canvases_) {
        if (c.Get() == &canvas) return;
    }
    canvases_.emplace_back(&canvas);
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    // References that have gone empty are swept out along the way.
    std::erase_if(canvases_, [&](const ObjectRef<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (auto& ref : canvases_) {
        Canvas* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    }
    // Later canvases are collected later and so drawn on top. Among equal sorting orders, the one
    // with the higher enable sequence wins.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->EnableSequence() < b->EnableSequence();
    });
    return roots;
}

void UISystem::UpdateLayout() {
    for (Canvas* canvas : RootCanvases()) CanvasWalker::Layout(*canvas, Fonts());
}

std::vector<UIElement> UISystem::CollectElements() {
    // Layout comes first, so the collected rectangles reflect this moment's sizes and texts.
    UpdateLayout();
    std::vector<UIElement> elements;
    for (Canvas* canvas : RootCanvases()) CanvasWalker::Collect(*canvas, elements);
    return elements;
}

// BeginFrame then uses this input instead of the input system, unless inputSource_ is set.
void UISystem::SetInput(const UIInput& input) {
    pendingInput_ = input;
    manualInput_ = true;
}

FontRasterizer* UISystem::Fonts() const {
    if (fonts_) return fonts_;
    return Application::HasCurrent() ? Application::Current().GetPlatform().Fonts() : nullptr;
}

void UISystem::SetTextInputActive(bool active) {
    if (active == textInputActive_) return;
    textInputActive_ = active;
    UpdateInterfaceFocus();
    if (textInputHandler_) {
        textInputHandler_(active);
    } else if (Application::HasCurrent()) {
        Application::Current().GetPlatform().SetTextInputActive(active);
    }
}

void UISystem::BeginFrame() {
    if (inputSource_) {
        input_ = inputSource_();
    } else if (!manualInput_) {
        InputSystem* system = Runtime::HasCurrent() ? Runtime::Current().FindSystem<InputSystem>() : nullptr;
        input_ = system ? ReadInputSystem(*system) : UIInput{};
    } else {
        // The copy must precede the clearing below, or this frame would lose its presses. A press
        // with down set reads as pressed now and merely as held next frame.
        input_ = pendingInput_;
        // Position and held state carry over; presses, wheel and typing happen once.
        PointerInput& p = pendingInput_.pointer;
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
        p.scroll = {};
        pendingInput_.text.clear();
        pendingInput_.submit = false;
        pendingInput_.cancel = false;
        pendingInput_.navigate = {};
    }
    std::vector<UIElement> elements = CollectElements();
    events_.Process(input_, elements);
    // Runs after Process, which can move the selection or show the focus frame.
    UpdateInterfaceFocus();
}

void UISystem::UpdateInterfaceFocus() {
    // Written on changes only, so that whoever else sets it (tests) is not overruled each frame.
    const bool focused = textInputActive_ || events_.ShowsFocusFrame();
    // Without a runtime nothing is recorded as written, so a later call tries again.
    if (focused == interfaceFocusWritten_ || !Runtime::HasCurrent()) return;
    if (InputSystem* input = Runtime::Current().FindSystem<InputSystem>())
        input->SetInterfaceHasFocus(focused);
    interfaceFocusWritten_ = focused;
}

// Each call lays out and collects every active root canvas anew, so the answer is current but not
// cheap.
SceneObject* UISystem::RaycastTopmost(Vec2 screenPoint) {
    std::vector<UIElement> elements = CollectElements();
    const UIElement* hit = EventSystem::Raycast(elements, screenPoint);
    return hit ? hit->object : nullptr;
}

void UISystem::Draw(RenderDevice& device) {
    if (lastDevice_ && lastDevice_ != &device) textCache_.Forget();  // those textures died with their device
    lastDevice_ = &device;
    if (Runtime::HasCurrent()) {
        if (RenderSystem* render = Runtime::Current().FindSystem<RenderSystem>()) {
            if (render->Atlas().NeedsUpload(device)) render->Atlas().Upload(device);
        }
    }
    std::vector<UIElement> elements = CollectElements();
    UIDrawContext context{device, Fonts(), textCache_};
    // The world pass leaves the clip off; it is changed only between differently clipped runs.
    std::optional<IntRect> clip;
    for (const UIElement& e : elements) {
        if (!e.visible || !e.graphic->IsActiveAndEnabled()) continue;
        if (e.groupAlpha <= 0.0f) continue;
        std::optional<IntRect> wanted;
        if (e.clip) {
            wanted = ToPixels(*e.clip);
            if (wanted->width == 0 || wanted->height == 0) continue;  // clipped away entirely
        }
        // Two elements under one clip followed by an unclipped one cost two SetClip calls: one to
        // set it and one to lift it.
        if (wanted != clip) {
            device.SetClip(wanted);
            clip = wanted;
        }
        e.graphic->Draw(context, e);
    }
    // Lifted before the focus frame, which lies outside its element and would otherwise be cut by
    // the last clip.
    if (clip) device.SetClip(std::nullopt);
    DrawFocusFrame(device, elements);
    // Comes after drawing, so lines used in this frame are already stamped and count as one frame
    // old.
    textCache_.Trim(device);
}

}  // namespace engine
