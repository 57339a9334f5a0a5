#include "game/farming/CropTimer.h"

namespace game {

void CropTimer::ClickInteractiveButton() {
    Restart();
}

}  // namespace game
