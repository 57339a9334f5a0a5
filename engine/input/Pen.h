#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

/// A pen or stylus. The layout is known so bindings to "<Pen>/..." are valid, but no backend
/// creates pens yet. Controls: "position", "tip", "press", "eraser", "pressure", "barrel1".
class Pen : public InputDevice {
public:
    explicit Pen(std::string name = "Pen");
    bool IsPointer() const override { return true; }
};

}  // namespace engine
