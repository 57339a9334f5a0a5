#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class SceneObject;

/// Runs the tweens of one runtime: `Runtime::Current().System<TweenSystem>()`; game code uses
/// the `Tween` functions instead. Tweens advance once per frame after Update and the timed
/// sequences, in game time unless they ignore the time scale. A tween created during a frame
/// starts advancing on the next frame, like a timed sequence's wait, so a tween and a
/// `Wait` of the same length end on the same frame.
///
/// Tweens apply in the order they were created: two tweens on the same property of the same
/// object both run, and the later one's value is the one that shows.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    /// Takes a new tween and gives it an id.
    TweenHandle Add(TweenRecord record);

    void AfterSequences(float deltaTime) override;

    /// The tween with this id while it is active, else nullptr. Valid until the next frame step.
    TweenRecord* Find(int id);
    /// Stops one tween without calling its on-complete function. False if it was not active.
    bool Cancel(int id);
    /// Stops every tween whose target is `target`; returns how many.
    int Cancel(const SceneObject& target);
    bool IsTweening(const SceneObject& target) const;
    bool IsActive(int id) const;
    /// Active tweens (delayed ones included).
    size_t Count() const;

private:
    void Advance(TweenRecord& tween, double deltaTime);
    void Apply(TweenRecord& tween, float eased);
    void Finish(TweenRecord& tween);

    std::vector<std::unique_ptr<TweenRecord>> tweens_;
    std::unordered_map<int, TweenRecord*> byId_;
    int nextId_ = 1;
};

}  // namespace engine
