/*
 * Holds the edited string and keeps the label, the placeholder and the platform's text entry in
 * step with it. Selection drives the edit: a click selects the field, OnSelect opens the edit,
 * OnUpdateSelected feeds typed input through Assign, and EndEdit closes it. The focused_ flag
 * marks an open edit.
 */
#include "engine/ui/InputField.h"

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::Start() {
    UpdateDisplay();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    UpdateDisplay();
}

void InputField::OnDisable() {
    // A field hidden with its panel ends its edit as usual; one destroyed (or unloaded with its
    // scene) ends it quietly, as the listeners' objects may already be gone.
    bool going = sceneObject().IsDestroyRequested() || sceneObject().GetScene().IsUnloading();
    // The destroy request may sit on an ancestor alone, so the whole parent chain is searched.
    for (SceneObject* o = sceneObject().Parent(); o && !going; o = o->Parent())
        going = o->IsDestroyRequested();
    EndEdit(!going);
    Selectable::OnDisable();
}

void InputField::Assign(std::string text, bool notify) {
    // Cut before the comparison, so text that differs only beyond the limit counts as unchanged
    // and notifies nobody.
    if (characterLimit > 0) text = std::string(utf8::Prefix(text, static_cast<size_t>(characterLimit)));
    if (text == text_) return;
    text_ = std::move(text);
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) {
    Assign(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Assign(text, false);
}

void InputField::UpdateDisplay() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::EnsureCaret() {
    if (caret_) return;
    SceneObject& child = sceneObject().CreateChild("Caret");
    child.AddRectTransform().StretchToParent();
    InputCaret& caret = child.AddComponent<InputCaret>();
    caret.field = this;
    caret_ = &caret;
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Select();
}

void InputField::EndEdit(bool notify) {
    if (!focused_) return;
    // Cleared before anything else is called, so a listener that leads back here cannot raise
    // onEndEdit a second time for the same edit.
    focused_ = false;
    if (Runtime::HasCurrent()) {
        if (UISystem* ui = Runtime::Current().FindSystem<UISystem>()) ui->SetTextInputActive(false);
    }
    if (notify) onEndEdit.Invoke(text_);
}

void InputField::DeactivateInputField() {
    EndEdit();
    if (!Runtime::HasCurrent()) return;
    UISystem* ui = Runtime::Current().FindSystem<UISystem>();
    // The edit is already closed, so an EndEdit reached through OnDeselect does nothing. The
    // selection is cleared only if it is still this field, which leaves a selection made by an
    // onEndEdit listener alone.
    if (ui && ui->CurrentSelected() == &sceneObject()) ui->SetSelected(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    // Being selected again during an edit must not restart the blink.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime;
    EnsureCaret();
    // Drawn over the text, whatever children were added since.
    if (InputCaret* caret = caret_.Get()) caret->sceneObject().SetAsLastSibling();
    if (eventData.system) eventData.system->SetTextInputActive(true);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    EndEdit();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_ || !eventData.input) return;
    const UIInput& input = *eventData.input;
    // Works on a copy, so one frame's input raises onValueChanged at most once, however many
    // characters came.
    std::string text = text_;
    // Backspaces come in the typed stream where they were pressed. Other control characters
    // are keys, not text; Return is handled below.
    for (size_t i = 0; i < input.text.size();) {
        char32_t cp = utf8::DecodeNext(input.text, i);
        if (cp == U'\b') {
            utf8::PopBack(text);
            continue;
        }
        if (cp < 0x20 || cp == 0x7F) continue;
        // The limit is checked against the working copy in code points, not bytes: with a limit of
        // 3 and the text abc, a backspace followed by d gives abd.
        if (characterLimit > 0 && utf8::CodePointCount(text) >= static_cast<size_t>(characterLimit)) break;
        utf8::Append(text, cp);
    }
    Assign(std::move(text), true);
    // Comes after Assign, so onEndEdit receives the characters typed in the same frame as Return.
    if (input.submit) DeactivateInputField();
    eventData.Use();
}

}  // namespace engine
