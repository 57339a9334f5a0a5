#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class UISpriteAnimation;

/// The smith's furnace, where worn equipment is repaired for one coin per missing point of
/// durability. While the character stands at it a bubble shows above it; the bubble's button
/// opens the repair panel with the worn equipment, its durability and the price, and the
/// panel's repair button asks PlayerStatsManager to repair. One per scene; a second only logs.
/// Needs a trigger collider on its object for the character's presence.
class RepairItems : public engine::Component {
public:
    static engine::ObjectRef<RepairItems> instance;

    /// The character stands at the furnace.
    bool inRange = false;
    /// The repair panel.
    engine::ObjectRef<engine::SceneObject> repairTab;
    /// The price question, or the good-condition message.
    engine::ObjectRef<engine::Text> repairText;
    /// The durability line of the panel.
    engine::ObjectRef<engine::Text> durabilityText;
    /// Pictures of the worn melee weapon, range weapon and armour.
    std::vector<engine::ObjectRef<engine::UIImage>> equipmentImagesArr;
    /// The furnace animation in the panel.
    engine::ObjectRef<UISpriteAnimation> furanceSpriteAnim;
    /// The bubble above the furnace.
    engine::ObjectRef<engine::SceneObject> emoteGO;

    /// Registers; a second station logs "More than one RepairItems script exists in the scene!"
    /// and stays.
    void Awake() override;
    /// Out of range; panel and bubble hidden.
    void Start() override;
    /// Brings the bubble back when it went while the character stands here (the closing of a
    /// quick leave ends after the character came back).
    void Update() override;
    /// The character arrives: the bubble pops up.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// The character leaves: the panel closes (quietly) if it shows, the bubble goes.
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// The bubble's button: in range, the panel opens with its sound, its texts and the
    /// furnace animation; out of range the world alert "Alerts.YouAreTooFarAway".
    void EnableRepairTab();
    /// Closes the panel with its animation; the close sound only when closed by its button.
    void DisableRepairTab(bool isButton);
    /// Hides the panel at once.
    void CloseRepairTab();
    /// The panel's repair button. The texts are filled again afterwards, so the panel never
    /// offers a repair that has already been made.
    void RepairEquipment();
    /// Fills the panel: the worn equipment, the durability, and with D the durability either
    /// "RepairItem.RepairYourEquipment" (100 - D) "Dock.goldCoins"? for D below 100, or
    /// "RepairItem.EquipmentInGoodCondition".
    void InitializeRepairTabInfo();
    bool IsRepairTabShowing() const;

private:
    void ShowBubble();
};

}  // namespace game
