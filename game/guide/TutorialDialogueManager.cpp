/*
 * Shows one tutorial at a time in a shared panel and remembers which are done. A request by type
 * passes MayShowTutorials, and InitDialogueInfo then makes the matching tutorial current through
 * curTutorialIndex. Plain dialogue counts as completed once shown, while an action tutorial waits
 * for TutorialCompleted, whose banner ends by marking it and offering the close button.
 * CloseTabButton clears the current tutorial and saves the flags, so a completion stays in memory
 * until then.
 */
#include "game/guide/TutorialDialogueManager.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/startup/GameManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/guide/GuidePanel.h"
#include "game/progression/PlayerStatsManager.h"

using namespace engine;

namespace game {

ObjectRef<TutorialDialogueManager> TutorialDialogueManager::instance;

namespace {

void PlayEmotePop() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(sounds->emotePopUI);
}

}  // namespace

void TutorialDialogueManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one TutorialDialogueManager exists in the scene!");
}

void TutorialDialogueManager::Start() {
    GuidePanel::Show(tutorialPanelGO.Get(), false);
    GuidePanel::Show(tutorialCompleted.Get(), false);
    GuidePanel::Show(tutorialsQuestionTabGO.Get(), false);
    isTutorialActive = false;
    LoadTutorialsData();
}

// Each flag is stored under the tutorial's tutorialName, so changing that name loses the saved
// progress of that tutorial.
void TutorialDialogueManager::LoadTutorialsData() {
    for (TutorialSO& tutorial : tutorialsListArr)
        tutorial.isCompleted = SaveKeys::ReadFlag(tutorial.tutorialName);
}

// Static, so callers need no reference of their own; without a manager in the scene the call does
// nothing.
void TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType tutorialType) {
    TutorialDialogueManager* tutorials = instance.Get();
    if (tutorials && !tutorials->IsTutorialTypeCompleted(tutorialType))
        tutorials->InitDialogueInfo(tutorialType);
}

// One completed tutorial of the type is enough. A type that is not in the list counts as not
// completed.
bool TutorialDialogueManager::IsTutorialTypeCompleted(TutorialType tutorialType) const {
    for (const TutorialSO& tutorial : tutorialsListArr) {
        if (tutorial.tutorialType == tutorialType && tutorial.isCompleted) return true;
    }
    return false;
}

// Null when nothing is current (index -1) or the index lies outside the list. The pointer goes
// into the vector, so it must not be kept across a change of the list's size.
TutorialSO* TutorialDialogueManager::CurrentTutorial() {
    if (curTutorialIndex < 0 || curTutorialIndex >= static_cast<int>(tutorialsListArr.size())) return nullptr;
    return &tutorialsListArr[static_cast<size_t>(curTutorialIndex)];
}

bool TutorialDialogueManager::MayShowTutorials() const {
    // A request made while another tutorial is open is dropped, not queued; the caller has to ask
    // again.
    if (isTutorialActive) return false;
    // A game without the guide option has no tutorials.
    const GameManager* game = GameManager::instance.Get();
    if (!game || !game->ReturnIsTutorialsEnabled()) return false;
    // The new-character panel comes first; its own tutorial follows once it closes.
    if (const PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) {
        const SceneObject* panel = stats->newGamePlayerDataGO.Get();
        if (panel && panel->ActiveInHierarchy()) return false;
    }
    return true;
}

void TutorialDialogueManager::InitDialogueInfo(TutorialType tutorialType) {
    if (!MayShowTutorials()) return;
    for (size_t i = 0; i < tutorialsListArr.size(); ++i) {
        TutorialSO& tutorial = tutorialsListArr[i];
        if (tutorial.tutorialType != tutorialType) continue;
        // The search ends at the first tutorial of the type, even when that one is started or done
        // and nothing is shown.
        if (tutorial.isStarted || tutorial.isCompleted) return;
        curTutorialIndex = static_cast<int>(i);
        ShowTutorial(tutorial);
        return;
    }
}

void TutorialDialogueManager::ShowTutorial(TutorialSO& tutorial) {
    PlayEmotePop();
    tutorial.isStarted = true;
    if (Text* title = tutorialNameText.Get()) title->text = Localize(tutorial.tutorialNameKey);
    if (Text* body = tutorialText.Get()) body->text = Localize(tutorial.tutorialInfoKey);
    if (UIImage* icon = tutorialIconImage.Get()) icon->sprite = tutorial.tutorialIcon;
    GuidePanel::Show(tutorialCompleted.Get(), false);
    isTutorialActive = true;
    GuidePanel::Open(tutorialPanelGO.Get());
    // Dialogue asks nothing of the player, so it is completed at once and can be closed. Other
    // tutorials stay started, with the done button in place of the close button.
    if (tutorial.tutorialActionOrNot == TutorialActionOrNot::JustDialogue) {
        PlayEmotePop();
        ToggleCloseButton(true);
        tutorial.isStarted = false;
        tutorial.isCompleted = true;
    } else {
        ToggleCloseButton(false);
    }
}

// Exactly one of the two buttons is meant to show, so they are switched together.
void TutorialDialogueManager::ToggleCloseButton(bool canClose) {
    GuidePanel::Show(closeButton.Get(), canClose);
    GuidePanel::Show(doneButton.Get(), !canClose);
}

void TutorialDialogueManager::CloseTabButton() {
    // Hidden at once, not shrunk: a closing animation would also hide the next tutorial if one
    // opened before it ended.
    GuidePanel::Show(tutorialPanelGO.Get(), false);
    isTutorialActive = false;
    // Must be read before the index goes back to -1, as the checks below still need the closed
    // tutorial.
    TutorialSO* closed = CurrentTutorial();
    // An action tutorial closed before completion can then be shown again, since InitDialogueInfo
    // refuses started ones.
    if (closed) closed->isStarted = false;
    curTutorialIndex = -1;
    GuidePanel::PlayRandomPop();
    SaveTutorialsData();
    // Closing the opening tutorial leads to the question whether to keep the tutorials on,
    // answered through AnswerTutorialsQuestion.
    if (closed && closed->tutorialType == TutorialType::StartGame) {
        GuidePanel::Open(tutorialsQuestionTabGO.Get());
    }
}

void TutorialDialogueManager::AnswerTutorialsQuestion(bool keepTutorials) {
    if (GameManager* game = GameManager::instance.Get()) game->ToggleGuide(keepTutorials);
    GuidePanel::Close(tutorialsQuestionTabGO.Get());
    GuidePanel::PlayRandomPop();
}

// Changes the flag in memory; CloseTabButton writes it to the save.
void TutorialDialogueManager::UpdateTutorialCompleted() {
    if (TutorialSO* tutorial = CurrentTutorial()) tutorial->isCompleted = true;
}

void TutorialDialogueManager::TutorialCompleted() {
    if (!CurrentTutorial()) return;
    // Hidden before the banner starts, so the button cannot be pressed again to start a second
    // one.
    GuidePanel::Show(doneButton.Get(), false);
    StartSequence(CompletedBanner());
}

Sequence TutorialDialogueManager::CompletedBanner() {
    SceneObject* banner = tutorialCompleted.Get();
    if (banner) {
        // An earlier run leaves the banner moved and faded out, so its position and alpha are put
        // back before it is shown.
        if (RectTransform* rect = banner->rectTransform()) rect->SetAnchoredPosition({0, 0});
        if (auto* group = banner->GetComponent<CanvasGroup>()) group->alpha = 1.0f;
        banner->SetActive(true);
        Tween::MoveLocal(*banner, {0, 60, 0}, textMovementTime).SetEase(Ease::OutQuart);
    }
    co_await Wait(textMovementTime);
    // Fetched again after the wait, because the banner may have been destroyed in the meantime.
    if (SceneObject* b = tutorialCompleted.Get()) {
        if (auto* group = b->GetComponent<CanvasGroup>()) Tween::Alpha(*group, 0.0f, textFadeTime);
    }
    co_await Wait(textFadeTime);
    GuidePanel::Show(tutorialCompleted.Get(), false);
    // Marks the tutorial that is current now; if the panel was closed during the banner and none
    // is open, nothing is marked.
    UpdateTutorialCompleted();
    ToggleCloseButton(true);
}

// ---- Saved state -------------------------------------------------------------------------

void TutorialDialogueManager::SaveTutorialsData() {
    SaveKeys::WriteGroup([this] {
        for (const TutorialSO& tutorial : tutorialsListArr)
            SaveKeys::WriteFlag(tutorial.tutorialName, tutorial.isCompleted);
    });
}

// Clears the saved flags and the ones in memory together, so tutorials can show again without a
// reload. An open panel and curTutorialIndex are left as they are.
void TutorialDialogueManager::ResetTutorialsData() {
    SaveKeys::WriteGroup([this] {
        for (TutorialSO& tutorial : tutorialsListArr) {
            SaveKeys::WriteFlag(tutorial.tutorialName, false);
            tutorial.isStarted = false;
            tutorial.isCompleted = false;
        }
    });
}

}  // namespace game
