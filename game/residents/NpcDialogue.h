#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/residents/ResidentSO.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

namespace game {

class VendorItemSlot;

/// A resident standing in the world with a trigger area around it. Walking in shows its
/// bubble; pressing the bubble opens the dialogue panel with its portrait, name, title and
/// lines and its action buttons (shop, gifts, quests). A vendor's shop button opens the goods
/// panel beside the bag. The dialogue and shop panels are shared by all residents: the one
/// being talked to fills them.
class NpcDialogue : public engine::Component {
public:
    /// The resident's design record: texts, goods, reputation number.
    ResidentSO resident;
    /// Index of the line shown.
    int index = 0;
    /// The goods slot picked for purchase, -1 none.
    int selectedVendorSlotNum = -1;

    // ---- Scene references (set by the scene builder) -------------------------------------
    /// Atlas prefix of the resident's idle frames ("<art>/idle_down_0" and "_1").
    std::string art;
    const engine::Sprite* npcPortrait = nullptr;
    /// The bubble over the resident; its button opens the dialogue.
    engine::ObjectRef<engine::SceneObject> interactEmote;
    engine::ObjectRef<engine::Button> interactButton;
    engine::ObjectRef<engine::SceneObject> dialogueGO;
    engine::ObjectRef<engine::Text> dialogueText;
    engine::ObjectRef<engine::UIImage> portraitImage;
    engine::ObjectRef<engine::Text> nameText;
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::SceneObject> closeDialogueBut;
    engine::ObjectRef<engine::SceneObject> vendorButtonsParentGO;
    engine::ObjectRef<engine::SceneObject> nextLineGO;
    /// The action buttons inside vendorButtonsParentGO, shown by what this resident offers.
    engine::ObjectRef<engine::SceneObject> shopButtonGO;
    engine::ObjectRef<engine::SceneObject> repButtonGO;
    engine::ObjectRef<engine::SceneObject> questButtonGO;
    /// The shop panel: title, goods area with its pages and their tab buttons, inspect area.
    engine::ObjectRef<engine::SceneObject> vendorGOParent;
    engine::ObjectRef<engine::SceneObject> vendorItemsGO;
    engine::ObjectRef<engine::SceneObject> inspectVendorItemTabGO;
    engine::ObjectRef<engine::Text> storeNameText;
    engine::ObjectRef<engine::Text> tabText;
    std::vector<engine::ObjectRef<engine::SceneObject>> vendorTabsArr;
    std::vector<engine::ObjectRef<engine::SceneObject>> vendorTabsButtons;
    std::vector<engine::ObjectRef<VendorItemSlot>> vendorSlots;

    void Start() override;
    /// Breathes: its two idle frames in turn.
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// The bubble pressed: opens the dialogue at its first line.
    void EnableDialogueTab();
    void StartDialogue();
    /// The next-line button.
    void NextLineButton() { NextLine(); }
    void NextLine();
    /// Shows the last line at once; `index` stays where it was.
    void Skip();
    /// Closes the dialogue (harmless when it is not open) and offers the bubble again.
    void CloseDialogueTab();
    void ToggleNextLineButton(bool isEnable);
    void InitNpcPersonalInfo();
    void EnableInteract();
    void UnableInteract();

    /// The shop button: a vendor shows its goods; every resident then closes the full-screen
    /// tabs and opens the bag, so the shop and the bag stand side by side.
    void OpenVendorTab();
    void ShowVendorMenu();
    void EnableSpecificVendorTab(int chestNum);
    void DisableAllChestTabs();
    void CloseVendorMenu();
    /// Buys one unit of the selected good: refused with an alert (and nothing changed) when
    /// the coins are too few or no slot takes it.
    void BuyItem();

    /// The price checked against the coins before buying: the good's value lowered by a
    /// running buy-price bonus (at least 1); the talent's chance is not counted here.
    static int AffordabilityPrice(int itemValue);
    /// The line shown now (its key).
    const std::string& CurrentLineKey() const;

private:
    float idleClock_ = 0.0f;
    int idleFrame_ = -1;
    void ShowLine(int lineIndex);
    void HideShopAtOnce();
};

}  // namespace game
