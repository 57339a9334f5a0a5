#pragma once

#include <string>

union SDL_Event;

namespace engine {

class InputSystem;

/// The SDL2 input backend: translates SDL events into the input system's injected events.
class SdlInput {
public:
    /// Starts SDL's game controller subsystem if nobody did (SdlPlatform does) and, when
    /// `mappingFile` names an existing file (a gamecontrollerdb.txt), adds its controller
    /// mappings to SDL's built-in database. The player's own mappings in the environment
    /// (SDL_GAMECONTROLLERCONFIG, SDL_GAMECONTROLLERCONFIG_FILE) take precedence over the
    /// file's. Call after SDL_Init. Controllers attached already (also those that only the
    /// file's mappings make controllers), and any plugged in later, arrive as
    /// SDL_CONTROLLERDEVICEADDED events on the next pumps.
    static void Init(const std::string& mappingFile = "");

    /// Feeds one SDL event to the input system: keys (by physical position) and key repeat,
    /// text input, mouse motion, buttons and wheel, game controllers (opened when added and
    /// closed when removed), other joysticks, and finger touches (normalised coordinates times
    /// the window size). Mouse events SDL makes up from touches, and touches it makes up from
    /// the mouse, are dropped so each input arrives once. Other events are ignored.
    static void HandleEvent(const SDL_Event& event, InputSystem& input);
};

}  // namespace engine
