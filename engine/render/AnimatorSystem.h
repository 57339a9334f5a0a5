#pragma once

#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/scene/ObjectRef.h"

namespace engine {

class Animator;

/// Steps every active and enabled Animator of the runtime once per frame, after Update and the
/// timed sequences (AfterSequences), with the frame's game time. Animators register themselves
/// when constructed; reach it with `Runtime::Current().System<AnimatorSystem>()`.
class AnimatorSystem : public EngineSystem {
public:
    ~AnimatorSystem() override;

    void AfterSequences(float deltaTime) override;
    /// Before the tweens and drawing systems' per-frame work.
    int Order() const override { return -10; }

    // Called by the Animator constructor and destructor.
    void Register(Animator& animator);
    void Unregister(Animator& animator);

private:
    std::vector<Animator*> animators_;
    std::vector<ObjectRef<Animator>> stepping_;
};

}  // namespace engine
