#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A push button: `onClick` runs when the pointer goes down and up on it (or Submit while it is
/// selected), only while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    /// Clicks the button from code, under the same conditions as the pointer.
    void Press();
};

}  // namespace engine
