#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/residents/VendorItemSlot.h"

namespace engine {
class SceneObject;
}

namespace game {

class NpcDialogue;

/// Knows every resident, tracks the one the character stands beside (`curNpcDialogue`),
/// closes the shop panels and decides which residents are present inside a house.
class CloseAllVendorsTabs : public engine::Component {
public:
    static engine::ObjectRef<CloseAllVendorsTabs> instance;
    static constexpr const char* kHostName = "_CloseAllVendorsTabs";

    /// Every resident in a fixed order; those at kAlwaysPresent are present in every house.
    std::vector<engine::ObjectRef<NpcDialogue>> allNpcDialogueScriptsArr;
    /// The shop panel(s) and the shared inspect area.
    std::vector<engine::ObjectRef<engine::SceneObject>> allVendorsTabsGO;
    engine::ObjectRef<engine::SceneObject> inspectGO;
    /// The inspect area's texts, which every goods slot fills.
    VendorInspectPanel inspectPanel;
    /// The resident in range, or none.
    engine::ObjectRef<NpcDialogue> curNpcDialogue;

    static constexpr int kAlwaysPresent[] = {9, 10, 11};

    void Awake() override;
    void Start() override;

    /// The shop's close button: closes every open shop panel and the bag.
    void CloseVendorTab();
    void UpdateCurrentNPCDialogue(NpcDialogue& npcDialogue);
    void ClearNPCDialogue();
    /// Entering a house: only the residents with `venNum` (and those always present) show.
    void EnableNPCVendor(int venNum);
    /// The current resident, or nullptr.
    NpcDialogue* Current() const;
};

}  // namespace game
