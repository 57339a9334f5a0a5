#include "engine/render/AnimatorSystem.h"

#include <algorithm>

#include "engine/render/Animator.h"

namespace engine {

AnimatorSystem::~AnimatorSystem() {
    for (Animator* a : animators_) a->system_ = nullptr;
}

void AnimatorSystem::Register(Animator& animator) {
    animator.system_ = this;
    animators_.push_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it != animators_.end()) animators_.erase(it);
    animator.system_ = nullptr;
}

void AnimatorSystem::AfterSequences(float deltaTime) {
    // Event handlers may create or destroy objects: step a snapshot of handles, so animators
    // created during the walk wait for the next frame and destroyed ones are skipped.
    stepping_.assign(animators_.begin(), animators_.end());
    for (const ObjectRef<Animator>& ref : stepping_) {
        Animator* animator = ref.Get();
        if (animator && animator->IsActiveAndEnabled()) animator->Step(deltaTime);
    }
    stepping_.clear();
}

}  // namespace engine
