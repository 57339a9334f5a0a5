#pragma once

#include <string>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;
class InputCaret;

/// A one-line text entry. A click focuses it (it becomes the selected object and the platform's
/// text entry starts); typed text is appended, Backspace removes the last code point (every
/// byte of it), Return or a click elsewhere ends the edit. `textComponent` shows the text,
/// `placeholder` shows while the text is empty, and a caret blinks at the end while focused.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    ObjectRef<Text> textComponent;
    ObjectRef<Graphic> placeholder;
    /// Most code points the text may hold; 0 is no limit.
    int characterLimit = 0;
    /// After every change of the text, with the new text.
    UIEvent<const std::string&> onValueChanged;
    /// When the edit ends (Return, focus lost), with the text.
    UIEvent<const std::string&> onEndEdit;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    const std::string& GetText() const { return text_; }
    /// Replaces the text (cut to the character limit) and notifies onValueChanged if it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool IsFocused() const { return focused_; }
    /// Focuses the field (as a click does).
    void ActivateInputField();
    /// Ends the edit: onEndEdit, text entry stops, the field is deselected.
    void DeactivateInputField();
    /// Real time at which the field was focused (the caret blinks from there).
    double FocusTime() const { return focusTime_; }

    bool SelectsOnPointerDown() const override { return true; }
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

private:
    void Assign(std::string text, bool notify);
    void UpdateDisplay();
    void EnsureCaret();
    void EndEdit(bool notify = true);

    std::string text_;
    bool focused_ = false;
    double focusTime_ = 0.0;
    ObjectRef<InputCaret> caret_;
};

}  // namespace engine
