#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/input/InputActionAsset.h"

namespace engine {

/// Reads an action definition from JSON:
///
///   { "name": "PlayerControlls", "version": 1,
///     "maps": [ { "name": "UI",
///                 "actions": [ { "name": "Navigate", "type": "PassThrough",
///                                "expectedControlType": "Vector2", "initialStateCheck": false } ],
///                 "bindings": [ { "action": "Navigate", "name": "Keyboard", "path": "2DVector",
///                                 "isComposite": true },
///                               { "name": "up", "path": "<Keyboard>/w", "groups": "Keyboard&Mouse",
///                                 "isPartOfComposite": true } ] } ],
///     "controlSchemes": [ { "name": "Gamepad", "bindingGroup": "Gamepad",
///                           "devices": [ { "devicePath": "<Gamepad>", "isOptional": false } ] } ] }
///
/// "type" is "Button", "Value" or "PassThrough"; a part binding belongs to the composite before
/// it and may leave out "action". Loading is strict: a missing field, a wrong type, an unknown
/// action, layout, control or composite part throws DataError naming the file and JSON path.
class InputActionLoader {
public:
    /// Reads a file; throws DataError if it cannot be read or is invalid.
    static std::unique_ptr<InputActionAsset> FromFile(const std::string& path);
    /// Reads JSON text; `file` names the source in errors.
    static std::unique_ptr<InputActionAsset> FromText(const std::string& text, const std::string& file);
    static std::unique_ptr<InputActionAsset> FromJson(const nlohmann::json& json, const std::string& file);
};

}  // namespace engine
