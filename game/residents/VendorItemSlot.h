#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"
#include "game/items/ItemDef.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

class NpcDialogue;

/// The texts and picture of the shop's inspect area, shared by every goods slot.
struct VendorInspectPanel {
    engine::ObjectRef<engine::Text> itemNameText, itemDescriptionText, itemRarityText, itemValueText,
        itemAPText, itemASText, itemArmorText, itemLevelReqText;
    engine::ObjectRef<engine::UIImage> itemInspectImage;
    const engine::Sprite* blankSprite = nullptr;
};

/// One goods slot of a shop. The shop's opening fills it from a catalogue item; selecting it
/// checks the vendor's reputation for reserved goods, then marks it for purchase and fills the
/// inspect area.
class VendorItemSlot : public engine::Component {
public:
    /// The vendor whose goods the slot shows now.
    engine::ObjectRef<NpcDialogue> npcDialogue;
    /// The slot's index in the vendor's goods list.
    int vendorSlotNum = 0;
    /// The item shown (copied from the catalogue at the shop's opening).
    ItemDef item;
    bool isRepItem = false;
    /// 0 six hearts, 1 twelve hearts, 2 a full bar.
    int repNum = 0;

    engine::ObjectRef<engine::UIImage> itemImage;
    engine::ObjectRef<engine::Text> itemCostText;

    /// Shows `good` in the slot; an empty ItemDef (code -1) hides the slot.
    void Fill(const ItemDef& good, bool repItem, int rep);
    /// The slot's button.
    void SelectSlot();
    /// Whether the slot may be bought; shows the reputation alert when not.
    bool IsRepEligible() const;
    /// Empties the inspect area (the shop closing).
    void ResetInspectItemInfo();
    void OnDisable() override { ResetInspectItemInfo(); }
    /// The shop's shared inspect area, kept by the vendors' manager; none once that manager is
    /// gone (the scene closing), so a slot never writes into a destroyed panel.
    static VendorInspectPanel* Inspect();

    /// The colour of the rarity text for `rarity`; false for a value without one.
    static bool RarityColor(ItemRarity rarity, engine::Color& out);
    void ChangeRarityTextAndImageColor(ItemRarity rarity);
};

}  // namespace game
