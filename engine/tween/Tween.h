#pragma once

#include <concepts>
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SceneObject;

/// Starts tweens on the current runtime's TweenSystem. Every tween has a target object (the
/// target-less Value tween aside) and runs from the target's value when it starts (after its
/// delay) to the given value over `seconds` game seconds, linearly unless SetEase says otherwise.
/// A tween whose target is destroyed is dropped silently; one on an inactive object keeps
/// running. Two tweens on the same property of one object both run and the later one wins.
/// Call from game code during a frame or between frames; the tween starts advancing on the
/// next frame.
///
///     Tween::MoveLocal(alert, {x, y, 0}, 2.0f).SetEase(Ease::OutQuart);
///     Tween::Scale(tab, {1, 1, 0}, 0.3f).SetEase(Ease::OutBack);
///     int id = Tween::MoveY(button, y + 0.1f, 1.5f).SetEase(Ease::InOutSine).SetLoopPingPong().Id();
class Tween {
public:
    /// World position to `worldTo` (world units).
    static TweenHandle Move(SceneObject& target, Vec3 worldTo, float seconds);
    /// Position relative to the parent to `to` (canvas units for interface objects).
    static TweenHandle MoveLocal(SceneObject& target, Vec3 to, float seconds);
    /// One world axis only, the other coordinates left as they are at each frame.
    static TweenHandle MoveX(SceneObject& target, float worldX, float seconds);
    static TweenHandle MoveY(SceneObject& target, float worldY, float seconds);
    static TweenHandle MoveLocalX(SceneObject& target, float x, float seconds);
    static TweenHandle MoveLocalY(SceneObject& target, float y, float seconds);
    /// Local scale to `to`. With Ease::Punch the scale swings toward `to` and comes back.
    static TweenHandle Scale(SceneObject& target, Vec3 to, float seconds);
    /// Local rotation about z to `degrees`.
    static TweenHandle RotateZ(SceneObject& target, float degrees, float seconds);

    /// Hands a value running from `from` to `to` to `onValue` each frame; stops with `target`.
    static TweenHandle Value(SceneObject& target, float from, float to, float seconds,
                             std::function<void(float)> onValue);
    /// The same without a target: it runs until it ends or is cancelled by id.
    static TweenHandle Value(float from, float to, float seconds, std::function<void(float)> onValue);

    /// An opacity on `target` (a fade group's alpha) to `to`, read with `get` when the tween
    /// starts and written with `set` each frame. Both must stay valid while `target` lives.
    static TweenHandle Alpha(SceneObject& target, float to, float seconds, std::function<float()> get,
                             std::function<void(float)> set);
    /// An opacity component (one with `Alpha()` and `SetAlpha(float)`, or a float field `alpha`)
    /// to `to`. The tween belongs to the component's object and stops if the component goes.
    template <typename C>
    static TweenHandle Alpha(C& component, float to, float seconds) {
        ObjectRef<C> ref(component);
        auto get = [ref]() -> float {
            C* c = ref.Get();
            if (!c) return 0.0f;
            if constexpr (HasAlphaField<C>) {
                return c->alpha;
            } else {
                return c->Alpha();
            }
        };
        auto set = [ref](float value) {
            C* c = ref.Get();
            if (!c) return;
            if constexpr (HasAlphaField<C>) {
                c->alpha = value;
            } else {
                c->SetAlpha(value);
            }
        };
        TweenHandle handle = Alpha(component.sceneObject(), to, seconds, std::move(get), std::move(set));
        GuardWith(handle, component);
        return handle;
    }

    /// Stops the tween with this id (no on-complete call). False if it was not running.
    static bool Cancel(int id);
    /// Stops every tween whose target is `target` (not its children); returns how many.
    static int Cancel(SceneObject& target);
    /// True while a tween (delayed or running) has `target` as its target.
    static bool IsTweening(const SceneObject& target);
    /// True while the tween with this id is delayed or running.
    static bool IsTweening(int id);

private:
    /// Drops the tween when `component` is destroyed.
    static void GuardWith(const TweenHandle& handle, Component& component);

    template <typename C>
    static constexpr bool HasAlphaField = requires(C& c) {
        { c.alpha } -> std::convertible_to<float>;
    };
};

}  // namespace engine
