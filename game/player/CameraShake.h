#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"

namespace game {

/// Shakes the camera briefly on hits. On the camera's own object, below "Main Camera" (which
/// the follow moves), so the shake offsets the camera without fighting the follow.
class CameraShake : public engine::Component {
public:
    static engine::ObjectRef<CameraShake> instance;

    void Awake() override;

    /// The shake as a timed sequence for the caller to start (`StartSequence(shake->Shake(0.15f,
    /// 0.075f))`): every frame for `duration` seconds the object sits at its resting local
    /// position plus a random offset of up to `magnitude` world units on each axis, then
    /// returns to rest. Safe if the camera goes away meanwhile.
    engine::Sequence Shake(float duration, float magnitude);
};

}  // namespace game
