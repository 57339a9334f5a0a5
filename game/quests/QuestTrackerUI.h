#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

struct QuestRewards;

/// One entry of the quest log's list: the title of its quest's current stage, on a background
/// coloured by whether the stage's objective is met. Pressing it shows the quest in the detail
/// panel.
class QuestTrackerUI : public engine::Component {
public:
    /// The entry is in use.
    bool isTracked = false;
    engine::ObjectRef<engine::Text> questNameText;
    /// The entry's quest, an index into the quest list (-1: none).
    int curQuest = -1;
    engine::ObjectRef<engine::UIImage> bgImage;

    void Start() override;
    /// Fills the quest log's detail panel for the entry's quest.
    void ShowQuest();
    void UpdateBgImageQuestCompleted();
    void UpdateBgImageQuestInProgress();
    /// The reward sentence of a stage's reward; empty for an unknown kind.
    static std::string GetTextRewardString(const QuestRewards& questReward);
};

}  // namespace game
