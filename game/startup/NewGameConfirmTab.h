#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The panel that asks whether to start a new game. It sits on the panel's own scene object,
/// which is built hidden; the menu's new-game button opens it, its buttons confirm or cancel.
class NewGameConfirmTab : public engine::Component {
public:
    /// The panel's scene object, which the menu's new-game button is wired to.
    static constexpr const char* kHostName = "NewGameConfirmTab";

    /// Shows the panel with the tab animation (at once without one) and a pop sound.
    void Open();
    /// Hides the panel with the tab animation (at once without one) and a pop sound.
    void Close();
    /// The confirm button: the saved game's new-save sequence (which loads the scene again).
    void Confirm();
};

}  // namespace game
