#pragma once

#include "engine/scene/ObjectRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

class InputField;

/// The blinking caret of a focused input field, drawn after the end of its text. The field
/// creates it on a child object named "Caret" the first time it is focused.
class InputCaret : public Graphic {
public:
    ObjectRef<InputField> field;
    /// Seconds of one on-off blink.
    float blinkPeriod = 1.0f;

    void Awake() override;
    void Draw(UIDrawContext& context, const UIElement& element) override;
    /// The caret rectangle in window pixels for the field's current text (none when unfocused).
    bool CaretRect(const UIElement& element, Rect& out) const;
};

}  // namespace engine
