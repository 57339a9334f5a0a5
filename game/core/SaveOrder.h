#pragma once

namespace game {

/// The order in which the whole saved game is written and reset. Each manager saves and resets
/// the keys it owns; an order only calls them one after another. It knows every subsystem, so
/// the scene builder supplies it, and SaveBasicInfo runs it inside one store transaction.
class SaveOrder {
public:
    virtual ~SaveOrder() = default;

    /// Writes every group of the saved game from the live managers.
    virtual void SaveAll() const = 0;
    /// Writes a new game's value of every key the reset covers.
    virtual void ResetAll() const = 0;
};

}  // namespace game
