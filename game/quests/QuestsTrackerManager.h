#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class QuestTrackerUI;

/// The quest log: a full-screen tab listing every quest with an unfinished stage, and a detail
/// panel for the entry pressed. Opened by the L key and its button. Nothing of it is saved.
/// Found on "_QuestsManager".
class QuestsTrackerManager : public engine::Component {
public:
    static engine::ObjectRef<QuestsTrackerManager> instance;
    static constexpr const char* kHostName = "_QuestsManager";

    engine::ObjectRef<engine::SceneObject> questsLogTabGO;
    /// The list entries, a fixed pool.
    std::vector<engine::ObjectRef<QuestTrackerUI>> questTrackUIArr;
    engine::ObjectRef<engine::Text> questStage, questDesc, questObj, questProgress, questRewards,
        questLogTopTitleText;
    engine::ObjectRef<engine::UIImage> rewardImgOne, rewardImgTwo, questImg;
    const engine::Sprite* transSprite = nullptr;
    const engine::Sprite* xpSprite = nullptr;
    engine::Color completeColor{0.62f, 0.86f, 0.5f, 1.0f};

    void Awake() override;
    /// The L key toggles the tab (not while a name is typed or the start-up splash shows).
    void Update() override;

    void OpenTab();
    void CloseTab();
    void ToggleTab();
    bool IsQuestTrackerTabOpen() const;
    /// The first entry tracking the quest of this name, or nullptr.
    QuestTrackerUI* ReturnQuestTrackerUIByQuestName(const std::string& questName) const;
    /// The detail panel's progress line (the quest manager writes it while showing a quest).
    void UpdateQuestProgressText(const std::string& text);
    /// While the tab is open: the quest's entry in the complete colour or in white.
    void ColourQuestEntry(const std::string& questName, bool isMet);
    /// The detail panel with no quest shown.
    void ResetDetailPanel();
};

}  // namespace game
