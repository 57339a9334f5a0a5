#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
}  // namespace engine

namespace game {

/// The home chest in the world. Its bubble (its first child, a point the bubble button follows
/// on screen) bobs above it; the bubble's button opens the chest while the character stands
/// next to it: the lid lifts with a squeak and the chest panel shows beside the bag in the
/// inventory. Needs a trigger collider on its object for the character's presence.
class ChestStorageObject : public engine::Component {
public:
    /// The animator triggers of the lid.
    static constexpr const char* kOpenTrigger = "open";
    static constexpr const char* kCloseTrigger = "close";
    /// The bubble's bob: this many world units up and back, each way over kBobSeconds.
    static constexpr float kBobHeight = 0.2f;
    static constexpr float kBobSeconds = 2.0f;

    /// The chest panel.
    engine::ObjectRef<engine::SceneObject> chestStorageTab;
    /// The open button (the bubble's), not interactable while the chest is open.
    engine::ObjectRef<engine::Button> button;
    bool inRange = false;
    bool isOpen = false;
    engine::ObjectRef<engine::Animator> anim;
    /// The bubble's point above the chest (the first child), taken when it starts.
    engine::ObjectRef<engine::SceneObject> emoteGO;

    /// Hides the panel, takes the animator and the bubble, and starts the bubble's bob.
    void Start() override;
    /// Closes the lid, with its squeak, when the open chest's panel went away: by the panel's
    /// close button, or with the inventory (its own button, Escape, or another panel opening).
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// The character walked away: the panel hides and the lid closes quietly.
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// The open button: in range, the inventory opens with the chest panel on its first page
    /// and the chest opens; out of range the world alert "Alerts.YouAreTooFarAway".
    void OpenChestStorage();
    /// The panel's close button: hides the panel and closes the lid with its squeak.
    void CloseChestStorageTab();
    void OpenChest();
    void CloseChest(bool isSound);

private:
    void HidePanel();
};

}  // namespace game
