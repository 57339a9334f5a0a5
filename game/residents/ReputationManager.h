#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

namespace game {

class NpcDialogue;
class RepTimer;

/// A resident's reputation: its number (part of its saved keys, equal to its position in the
/// list), its hearts (earned by its four favourite gifts) and its bar (filled by tokens).
struct ReputationNPCSO {
    int NPCNumber = 0;
    /// Shown in the reputation tab and the hand-in panel (set by the scene builder).
    std::string nameKey;
    std::string titleKey;
    const engine::Sprite* portrait = nullptr;
    /// Item codes of the two favourite foods and two favourite items (-1: none).
    std::array<int, 4> favorites{-1, -1, -1, -1};
    /// Item codes shown as the rewards of six hearts, twelve hearts and a full bar.
    std::array<int, 3> rewards{-1, -1, -1};
    /// Bar points, 0 to 100.
    int repAmount = 0;
    /// Hearts, 0 to 12.
    int heartAmount = 0;
};

/// The hearts and bar pictures of one resident, in the reputation tab or the hand-in panel.
struct ReputationMeterUI {
    std::vector<engine::ObjectRef<engine::UIImage>> heartsSprites;
    engine::ObjectRef<engine::UIImage> repFillImg;
    engine::ObjectRef<engine::Text> repStatsText;
};

/// Every resident's reputation: the hearts earned by favourite gifts under one shared
/// wall-clock cooldown, and the bar filled by tokens. Owns the reputation tab listing every
/// resident and the hand-in panel opened from a resident's dialogue. At start it loads the
/// hearts and bars.
class ReputationManager : public engine::Component {
public:
    static engine::ObjectRef<ReputationManager> instance;
    static constexpr const char* kHostName = "_ReputationManager";
    static constexpr int kMaxHearts = 12;
    static constexpr int kMaxBar = 100;

    /// All residents, in NPCNumber order.
    std::vector<ReputationNPCSO> repNPCSOArr;

    /// The two tokens every resident takes: one point and two points on the bar.
    int repTokenOneCode = -1;
    int repTokenTwoCode = -1;
    /// The bar's displayed maximum.
    float maxRepNumericValue = 100.0f;
    /// The shared cooldown of heart gifts.
    engine::ObjectRef<RepTimer> repTimerRef;
    const engine::Sprite* fullHeartSprite = nullptr;
    const engine::Sprite* emptyHeartSprite = nullptr;

    // ---- Panels (set by the scene builder) -----------------------------------------------
    engine::ObjectRef<engine::SceneObject> repTab;
    engine::ObjectRef<engine::SceneObject> repTabVendor;
    engine::ObjectRef<engine::SceneObject> generalInfoTab;
    /// One entry per resident in the reputation tab, indexed by NPCNumber.
    std::vector<ReputationMeterUI> entries;
    /// The hand-in panel: the resident's picture and texts, its meter, the six gifts'
    /// pictures and quantities (tokens one and two, then the four favourites).
    ReputationMeterUI handInMeter;
    engine::ObjectRef<engine::UIImage> NPCImage;
    engine::ObjectRef<engine::Text> NPCNameText;
    engine::ObjectRef<engine::Text> NPCTitleText;
    std::array<engine::ObjectRef<engine::UIImage>, 6> giftImages;
    std::array<engine::ObjectRef<engine::Text>, 6> giftQtyTexts;

    void Awake() override;
    void Start() override;

    /// One gift (0 to 3 favourites, 4 and 5 tokens) for the resident being talked to.
    void HandInItem(int itemNum);
    /// Fills the hand-in panel for the resident; opens it when `isOpenTab`.
    void UpdateHandInRepTab(const NpcDialogue& npcDialogue, bool isOpenTab);
    void OpenReputationTab();
    void CloseReputationTab();
    void OpenGeneralInfoTab();
    void CloseGeneralInfoTab();
    void CloseRepVendorTab();

    /// The last record with this number, or nullptr.
    ReputationNPCSO* ReturnRepSOByNPCNum(int NPCNum);
    const ReputationNPCSO* ReturnRepSOByNPCNum(int NPCNum) const;
    /// The item code the gift kind names for this resident; -1 for NONE.
    int ReturnItemCodeByItemTypeOfRepSO(const ReputationNPCSO& repSO, ReputationTypes repType) const;
    void UpdateHeartsUIData(int NPCNum, int fullHeartAmount);
    void UpdateRepBarUIData(int NPCNum, int repAmount);

    /// The bar's text: points (capped at the maximum), " / ", the maximum.
    std::string BarText(int repAmount) const;
    float BarFill(int repAmount) const;

    /// Loads heartAmount and repAmount of every resident.
    void LoadReputationData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes every resident's hearts and bar.
    void SaveReputationData();
    /// New game: no hearts and an empty bar for every resident.
    void ResetReputationData();
};

}  // namespace game
