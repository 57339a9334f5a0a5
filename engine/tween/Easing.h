#pragma once

namespace engine {

/// Easing curves for tweens. Every curve but Punch runs from 0 at t = 0 to 1 at t = 1;
/// OutBack overshoots above 1 before settling and InBack dips below 0 first.
/// Punch starts and ends at 0: a decaying wobble that peaks at 1 early, so a punch tween
/// swings toward its target and comes back to where it started.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    OutBack,
    InBack,
    Punch,
};

/// Evaluates easing curves.
class Easing {
public:
    /// The eased progress for a linear progress `t`, clamped to 0..1 first.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
