/*
 * Shows a panel of question pages and writes the chosen question's answer into one shared text.
 * The range flag is set from outside, by CheckInRange, and gates only the opening of the panel.
 * Each opening starts again on page 0, with the prompt in place of the last answer.
 */
#include "game/residents/NPC_Assistant.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerRegistration.h"
#include "game/residents/ResidentsFeedback.h"
#include "game/ui/UIManager.h"

using namespace engine;

namespace game {

using namespace residents;

ObjectRef<NPC_Assistant> NPC_Assistant::instance;

void NPC_Assistant::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one NPC_Assistant exists in the scene!");
}

void NPC_Assistant::Start() {
    inRange = false;
    Hide(assistantTab.Get());
    PickQuestionTab(0);
    ResetAnswer();
}

void NPC_Assistant::ResetAnswer() {
    if (Text* text = descriptionText.Get()) text->text = Localize("Zozura.Question.PickAQuestion");
}

void NPC_Assistant::OpenAssistantTab() {
    if (!inRange) {
        WorldAlert("AlertResourceObjects.FarAway");
        return;
    }
    PickQuestionTab(0);
    ResetAnswer();
    // The other tabs are closed before this panel opens, so that closing them cannot affect it.
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseAllTabs();
    OpenPanel(assistantTab.Get());
    Sound(&SoundManager::ClickSound);
}

void NPC_Assistant::CloseAssistantTab() {
    Hide(assistantTab.Get());
    Sound(&SoundManager::ClickSound);
}

void NPC_Assistant::PickQuestionTab(int tabNum) {
    for (size_t i = 0; i < questionsTabArr.size(); ++i) {
        // Each page is set either way, so the previous one needs no tracking. A number outside the
        // list, such as -1, hides them all.
        if (SceneObject* page = questionsTabArr[i].Get()) page->SetActive(static_cast<int>(i) == tabNum);
    }
}

void NPC_Assistant::UpdateQuestionText(const std::string& descKey) {
    if (Text* text = descriptionText.Get()) text->text = Localize(descKey);
    Sound(&SoundManager::PageTurnOne);
}
}  // namespace game
