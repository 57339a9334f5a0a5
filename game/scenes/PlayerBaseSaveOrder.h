#pragma once

#include "game/core/SaveOrder.h"

namespace game {

/// The saved game of "PlayerBase": which manager writes which group, in the order the whole
/// save and the new-game reset have always written them. Managers are reached through their
/// `instance`; a group whose manager is missing is skipped with a warning.
class PlayerBaseSaveOrder final : public SaveOrder {
public:
    void SaveAll() const override;
    /// Ends with the values that no manager's reset covers on its own: health, experience and
    /// coins.
    void ResetAll() const override;
};

}  // namespace game
