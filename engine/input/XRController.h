#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

/// A tracked hand controller. The layout is known so bindings to "<XRController>/..." are
/// valid, but the game runs on no XR platform, so none is ever added. Controls:
/// "devicePosition" (Vector3), "deviceRotation" (Quaternion), "trigger", "grip",
/// "primaryButton", "secondaryButton".
class XRController : public InputDevice {
public:
    explicit XRController(std::string name = "XRController");
};

}  // namespace engine
