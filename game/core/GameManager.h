#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The game scene's top-level manager. So far only its two saved options; the start sequence,
/// saving and quitting, and the menus are added below in this class.
class GameManager : public engine::Component {
public:
    static engine::ObjectRef<GameManager> instance;

    // ---- Saved options -------------------------------------------------------------------
    /// Sound on (the listener volume is 1 when on, 0 when off).
    bool isSound = false;
    /// Guide on: the guide button shows and tutorials may start.
    bool isGuide = false;

    /// isSound = the stored "ToggleSound" is 1 (absent: off until a new game turns it on).
    void LoadToggleSoundData();
    /// isGuide = the stored "ToggleGuide" is 1 (absent: off until a new game turns it on).
    void LoadToggleGuideData();
    /// New game: both options on; they are stored with the next save point.
    void ResetToggleSettings();

    // ---- Lifecycle -----------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    // ---- Start sequence, save and quit, menus and options ----------------------------------
    // (The start-up issue adds its fields and operations here.)
};

}  // namespace game
