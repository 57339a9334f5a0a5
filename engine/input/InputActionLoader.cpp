/*
 * Builds an InputActionAsset from JSON and stops at the first bad item with a DataError that
 * carries the file and the JSON path. FromFile reads text, FromText parses it, and FromJson walks
 * the maps and then the control schemes. Inside a map the actions are created before the bindings
 * are read, because bindings refer to actions by name. The asset is owned locally until it is
 * returned, so an exception discards a half-built one.
 */
#include "engine/input/InputActionLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/InputValue.h"

namespace engine {
namespace {

using nlohmann::json;

// Typed reads that name the JSON path of whatever is wrong.
struct Reader {
    // Held by reference, so the string must outlive the Reader.
    const std::string& file;

    // Being noreturn lets callers go on as if the check had passed, and lets ParseType end without
    // a return.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw DataError(file, where, problem);
    }
    const json& Field(const json& object, const std::string& where, const char* key) const {
        if (!object.is_object()) Fail(where, "expected an object");
        auto it = object.find(key);
        if (it == object.end()) Fail(where, std::string("missing field \"") + key + "\"");
        return *it;
    }
    std::string String(const json& object, const std::string& where, const char* key) const {
        const json& v = Field(object, where, key);
        if (!v.is_string()) Fail(where + "/" + key, "expected a string");
        return v.get<std::string>();
    }
    std::string OptionalString(const json& object, const std::string& where, const char* key) const {
        // contains() is false for a non-object, so this returns empty there; a required read of
        // the same value reports the wrong type. A key that is present but null still fails as not
        // a string.
        if (!object.contains(key)) return {};
        return String(object, where, key);
    }
    bool OptionalBool(const json& object, const std::string& where, const char* key) const {
        if (!object.contains(key)) return false;
        // Indexing a const json needs an existing key, which the check above ensures.
        const json& v = object[key];
        if (!v.is_boolean()) Fail(where + "/" + key, "expected true or false");
        return v.get<bool>();
    }
    const json& Array(const json& object, const std::string& where, const char* key, bool required) const {
        // Static because the function returns a reference; a local array would be gone by the time
        // the caller loops over it.
        static const json kEmpty = json::array();
        if (!required && !object.contains(key)) return kEmpty;
        const json& v = Field(object, where, key);
        if (!v.is_array()) Fail(where + "/" + key, "expected an array");
        return v;
    }
};

InputActionType ParseType(const Reader& r, const std::string& where, const std::string& text) {
    if (text == "Button") return InputActionType::Button;
    if (text == "Value") return InputActionType::Value;
    if (text == "PassThrough") return InputActionType::PassThrough;
    r.Fail(where, "unknown action type \"" + text + "\" (expected Button, Value or PassThrough)");
}

// `where` is the map's JSON path, such as "/maps/0". Indexes are appended to it, so a bad name in
// the third action is reported at "/maps/0/actions/2/name".
void ReadMap(const Reader& r, InputActionAsset& asset, const json& m, const std::string& where) {
    const std::string name = r.String(m, where, "name");
    // Checked before adding, since AddActionMap would only log the duplicate and return the
    // existing map, and this map's actions would then be mixed into it.
    if (asset.FindActionMap(name)) r.Fail(where + "/name", "duplicate action map \"" + name + "\"");
    InputActionMap& map = asset.AddActionMap(name);

    const json& actions = r.Array(m, where, "actions", true);
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string at = where + "/actions/" + std::to_string(i);
        const std::string actionName = r.String(actions[i], at, "name");
        if (map.FindAction(actionName)) r.Fail(at + "/name", "duplicate action \"" + actionName + "\"");
        const std::string typeText =
            actions[i].contains("type") ? r.String(actions[i], at, "type") : "Button";
        const InputActionType type = ParseType(r, at + "/type", typeText);
        const std::string expected = r.OptionalString(actions[i], at, "expectedControlType");
        if (!expected.empty() && !ControlTypeFromName(expected))
            r.Fail(at + "/expectedControlType", "unknown control type \"" + expected + "\"");
        map.AddAction(actionName, type, expected, r.OptionalBool(actions[i], at, "initialStateCheck"));
    }

    const json& bindings = r.Array(m, where, "bindings", false);
    // The open composite, carried from one record to the next. A composite record sets it, its
    // parts leave it alone, and a plain binding clears it. For example, a composite followed by
    // "up" and "down" parts is accepted, but a part placed after a later plain binding fails.
    InputAction* compositeAction = nullptr;
    std::string compositePath;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const std::string at = where + "/bindings/" + std::to_string(i);
        const json& b = bindings[i];
        InputBinding binding;
        binding.name = r.OptionalString(b, at, "name");
        binding.path = r.String(b, at, "path");
        binding.groups = r.OptionalString(b, at, "groups");
        binding.isComposite = r.OptionalBool(b, at, "isComposite");
        binding.isPartOfComposite = r.OptionalBool(b, at, "isPartOfComposite");
        if (binding.isComposite && binding.isPartOfComposite)
            r.Fail(at, "a binding cannot be both a composite and a part of one");

        InputAction* action = nullptr;
        const std::string actionName = r.OptionalString(b, at, "action");
        // A part may leave out its action and then takes that of the open composite. Composites
        // and plain bindings must name theirs.
        if (binding.isPartOfComposite && actionName.empty()) {
            action = compositeAction;
            if (!action) r.Fail(at, "composite part with no composite before it");
        } else {
            if (actionName.empty()) r.Fail(at, "missing field \"action\"");
            action = map.FindAction(actionName);
            if (!action)
                r.Fail(at + "/action", "unknown action \"" + actionName + "\" in map \"" + name + "\"");
        }
        // Catches a part that names an action itself, either with no composite open or with one
        // open for a different action. `action` can't be null here, as both branches above fail
        // first.
        if (binding.isPartOfComposite && (action != compositeAction || !compositeAction))
            r.Fail(at, "composite part does not follow a composite of action \"" + action->name() + "\"");

        std::string problem;
        // Stands in for the composite record, which has already been moved into its action; only
        // its path is kept for checking the parts.
        const InputBinding composite{.path = compositePath, .isComposite = true};
        if (!InputAction::ValidateBinding(binding, binding.isPartOfComposite ? &composite : nullptr,
                                          &problem))
            r.Fail(at, "binding \"" + binding.path + "\" " + problem);
        // Must come before the move below, which gives away binding.path.
        if (binding.isComposite) {
            compositeAction = action;
            compositePath = binding.path;
        } else if (!binding.isPartOfComposite) {
            compositeAction = nullptr;
        }
        action->AddBindingRecord(std::move(binding));
    }
}

void ReadScheme(const Reader& r, InputActionAsset& asset, const json& s, const std::string& where) {
    InputControlScheme scheme;
    scheme.name = r.String(s, where, "name");
    scheme.bindingGroup = r.OptionalString(s, where, "bindingGroup");
    const json& devices = r.Array(s, where, "devices", false);
    for (size_t i = 0; i < devices.size(); ++i) {
        const std::string at = where + "/devices/" + std::to_string(i);
        const std::string path = r.String(devices[i], at, "devicePath");
        // Bad syntax and an unknown layout are reported separately. The scheme stores the parsed
        // layout, not the path text.
        const std::optional<std::string> layout = InputControlPath::ParseDeviceLayout(path);
        if (!layout)
            r.Fail(at + "/devicePath", "malformed device path \"" + path + "\" (expected \"<Layout>\")");
        if (!InputLayouts::IsKnown(*layout))
            r.Fail(at + "/devicePath", "unknown device layout \"" + path + "\"");
        scheme.devices.push_back({*layout, r.OptionalBool(devices[i], at, "isOptional")});
    }
    // AddControlScheme appends without looking for duplicates, and FindControlScheme would then
    // return only the first. Because this runs after the device loop, a bad device is reported
    // before a duplicate name.
    if (asset.FindControlScheme(scheme.name))
        r.Fail(where + "/name", "duplicate control scheme \"" + scheme.name + "\"");
    asset.AddControlScheme(std::move(scheme));
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionLoader::FromJson(const json& root, const std::string& file) {
    const Reader r{file};
    if (!root.is_object()) r.Fail("", "expected a JSON object at the top");
    // Used when the definition has no "version" field.
    int version = 1;
    if (root.contains("version")) {
        if (!root["version"].is_number_integer()) r.Fail("/version", "expected an integer");
        version = root["version"].get<int>();
    }
    // The root's path is the empty string, so a key appended to it gives "/name".
    auto asset = std::make_unique<InputActionAsset>(r.OptionalString(root, "", "name"), version);
    const json& maps = r.Array(root, "", "maps", true);
    for (size_t i = 0; i < maps.size(); ++i) ReadMap(r, *asset, maps[i], "/maps/" + std::to_string(i));
    const json& schemes = r.Array(root, "", "controlSchemes", false);
    for (size_t i = 0; i < schemes.size(); ++i)
        ReadScheme(r, *asset, schemes[i], "/controlSchemes/" + std::to_string(i));
    return asset;
}

// `file` only labels errors here; nothing is opened.
std::unique_ptr<InputActionAsset> InputActionLoader::FromText(const std::string& text,
                                                              const std::string& file) {
    return FromJson(JsonFile::Parse(text, file), file);
}

std::unique_ptr<InputActionAsset> InputActionLoader::FromFile(const std::string& path) {
    return FromText(JsonFile::ReadText(path), path);
}

}  // namespace engine
