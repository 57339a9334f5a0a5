/*
 * Holds one input definition's maps and control schemes and passes enable, disable and dirty
 * marking on to each map. Lookups scan in insertion order, so the first match wins. The binding
 * mask and device list are stored here, and setting either one marks every map dirty.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Log.h"

namespace engine {

InputActionAsset::InputActionAsset(std::string name, int version)
    : name_(std::move(name)), version_(version) {}

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    if (InputActionMap* existing = FindActionMap(name)) {
        Log::Error("Input: action asset \"{}\" already has a map \"{}\"", name_, name);
        return *existing;
    }
    auto map = std::make_unique<InputActionMap>(std::move(name));
    // The back pointer is set before the map is stored. Maps live behind unique_ptr, so the
    // returned reference stays valid when the vector grows.
    map->asset_ = this;
    maps_.push_back(std::move(map));
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& m : maps_) {
        if (m->name() == name) return m.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    // Splits at the first slash: "Player/Jump" looks for "Jump" in map "Player" only. An unknown
    // map gives null, with no fallback to the search across maps.
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_) {
        if (InputAction* a = m->FindAction(nameOrPath)) return a;
    }
    return nullptr;
}

void InputActionAsset::AddControlScheme(InputControlScheme scheme) {
    // Growth may move the schemes, so pointers from FindControlScheme don't survive this call.
    schemes_.push_back(std::move(scheme));
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& s : schemes_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps_) m->Disable();
}

bool InputActionAsset::enabled() const {
    for (const auto& m : maps_) {
        if (m->enabled()) return true;
    }
    return false;
}

void InputActionAsset::SetBindingMask(std::optional<std::string> groups) {
    bindingMask_ = std::move(groups);
    MarkDirty();
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    devices_ = std::move(devices);
    MarkDirty();
}

void InputActionAsset::MarkDirty() {
    for (const auto& m : maps_) m->MarkDirty();
}

}  // namespace engine
