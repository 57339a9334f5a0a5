#pragma once

#include <string>

#include "game/farming/WallClockTimer.h"

namespace game {

/// The wall-clock timer of a tree, a rock or a food station: they wait this long after every
/// gathering before they can be gathered again.
class Timer : public WallClockTimer {
public:
    /// Starts the wait; the gathering point calls it when it is cut or mined out.
    void ClickInteractiveResource();

protected:
    /// "Ready!" in English.
    std::string ReadyText() const override;
};

}  // namespace game
