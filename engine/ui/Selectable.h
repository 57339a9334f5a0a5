#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

/// The tints of a colour-tint transition, multiplied into the target graphic's colour.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
    /// Real seconds the tint takes to change.
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

/// Base of the controls the player operates (buttons, toggles, text fields): an
/// `interactable` flag, the pointer-driven state (highlighted under the pointer, pressed,
/// selected) and the colour-tint transition of a target graphic. A control is interactable
/// only while its flag is set and every canvas group above it is interactable.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    /// The graphic tinted by the transition; the object's own graphic when empty.
    ObjectRef<Graphic> targetGraphic;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The flag and every canvas group above (up to one that ignores its parents).
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    /// Makes this the selected object of the UI system (keyboard and gamepad focus: Return
    /// submits it).
    void Select();
    /// Whether a press of the pointer selects the control. Text fields do (that is how they get
    /// focus); buttons and toggles do not, so Return after a click does not click them again.
    virtual bool SelectsOnPointerDown() const { return false; }
    /// Applies the current state's tint now (at once when `instant`).
    void ApplyTransition(bool instant = false);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Graphic* TargetGraphic() const;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
