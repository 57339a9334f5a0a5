/*
 * Draws a bar after the end of the linked field's text, in the text's own colour when there is
 * one. Draw checks the blink phase first, then asks CaretRect for the place, which also refuses
 * while the field is unfocused.
 */
#include "engine/ui/InputCaret.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace engine {

void InputCaret::Awake() {
    Graphic::Awake();
    raycastTarget = false;
}

bool InputCaret::CaretRect(const UIElement& element, Rect& out) const {
    InputField* f = field.Get();
    if (!f || !f->IsFocused()) return false;
    // At least one whole pixel, so a scaled-down canvas does not thin the caret away.
    float width = std::max(1.0f, std::round(std::abs(element.pixelScale.x)));
    Text* text = f->textComponent.Get();
    if (text) {
        if (auto end = text->LastEndPoint()) {
            out = {end->topRight.x, end->topRight.y, width, end->lineHeight};
            return true;
        }
        // Not drawn yet (no fonts): the start of the text's rectangle.
        Rect r = RectTransformUtility::ScreenRect(text->rectTransform());
        float h = static_cast<float>(text->fontSize) * std::abs(element.pixelScale.y);
        out = {r.x, r.y + (r.height - h) * 0.5f, width, h};
        return true;
    }
    out = {element.screenRect.x, element.screenRect.y, width, element.screenRect.height};
    return true;
}

void InputCaret::Draw(UIDrawContext& context, const UIElement& element) {
    InputField* f = field.Get();
    if (!f) return;
    // Counted from the moment of focus, so the caret starts visible: a period of 1 shows it for
    // the first 0.5 of each second. A period of 0 makes fmod return NaN, but the test below then
    // skips blinking.
    double phase = std::fmod(Time::unscaledTime - f->FocusTime(), static_cast<double>(blinkPeriod));
    if (blinkPeriod > 0.0f && phase >= blinkPeriod * 0.5) return;
    Rect caret;
    if (!CaretRect(element, caret)) return;
    Color tint = DrawColor(element);
    if (Text* text = f->textComponent.Get()) tint = text->color * Color{1, 1, 1, element.groupAlpha};
    context.device.FillRect(caret, tint);
}

}  // namespace engine
