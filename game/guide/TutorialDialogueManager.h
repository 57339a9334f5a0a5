#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// A tutorial: its unique name (its saved key), its kind, its texts and icon, and its run-time
/// progress.
struct TutorialSO {
    std::string tutorialName;
    TutorialType tutorialType = TutorialType::StartGame;
    std::string tutorialNameKey;
    std::string tutorialInfoKey;
    /// JustDialogue: completed as soon as it shows. IncludesAction: completed by its action.
    TutorialActionOrNot tutorialActionOrNot = TutorialActionOrNot::JustDialogue;
    std::string tutorialIconName;
    const engine::Sprite* tutorialIcon = nullptr;
    /// Text keys for the line-by-line mode.
    std::vector<std::string> lines;
    bool isStarted = false;
    bool isCompleted = false;
};

/// The one-time tutorials: each feature's first use asks for its tutorial, which shows while
/// the guide option is on until it is completed; completion is saved. Closing the first
/// tutorial of a new game asks whether to keep tutorials on. Found on "_TutorialsManager".
class TutorialDialogueManager : public engine::Component {
public:
    static engine::ObjectRef<TutorialDialogueManager> instance;
    static constexpr const char* kHostName = "_TutorialsManager";

    /// Every tutorial, one per TutorialType (the tutorials list's tutorialsListArr).
    std::vector<TutorialSO> tutorialsListArr;

    // ---- The panel (set by the guide section) ----------------------------------------------
    engine::ObjectRef<engine::SceneObject> tutorialPanelGO;
    engine::ObjectRef<engine::Text> tutorialText;
    engine::ObjectRef<engine::Text> tutorialNameText;
    engine::ObjectRef<engine::UIImage> tutorialIconImage;
    /// The "completed" banner of an action tutorial.
    engine::ObjectRef<engine::SceneObject> tutorialCompleted;
    engine::ObjectRef<engine::SceneObject> closeButton;
    /// Shown instead of the close button while an action tutorial waits: pressing it completes it.
    engine::ObjectRef<engine::SceneObject> doneButton;
    /// The question whether to keep tutorials on, asked when the first tutorial closes.
    engine::ObjectRef<engine::SceneObject> tutorialsQuestionTabGO;
    /// The banner's rise and fade, in seconds.
    float textMovementTime = 0.6f;
    float textFadeTime = 0.6f;

    /// A tutorial panel is open.
    bool isTutorialActive = false;
    /// Index in tutorialsListArr of the tutorial on screen, -1 for none.
    int curTutorialIndex = -1;

    void Awake() override;
    void Start() override;

    /// What every feature calls on its first use: InitDialogueInfo on the live manager unless
    /// that type's tutorial is completed; nothing in a game without tutorials.
    static void StartTutorialIfNotCompleted(TutorialType tutorialType);
    /// True when a tutorial of that type is completed.
    bool IsTutorialTypeCompleted(TutorialType tutorialType) const;
    /// Shows that type's tutorial unless one is open, the new-character panel shows, the guide
    /// option is off, or it was started or completed already.
    void InitDialogueInfo(TutorialType tutorialType);
    /// The close button: hides the panel, stores every completion, and after the first tutorial
    /// of a game asks whether to keep tutorials on.
    void CloseTabButton();
    /// Marks the tutorial on screen completed.
    void UpdateTutorialCompleted();
    /// The banner sequence of an action tutorial: rises, fades, then completes it and shows the
    /// close button.
    void TutorialCompleted();
    /// The keep-tutorials answers: the guide option is set (and stored) and the question closes.
    void AnswerTutorialsQuestion(bool keepTutorials);

    /// Loads each tutorial's completion (key: its tutorialName, 1 = completed).
    void LoadTutorialsData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes each tutorial's completion (a tutorial is closed).
    void SaveTutorialsData();
    /// Stores every tutorial as not completed and clears isStarted and isCompleted in memory
    /// (new game, and a new player confirming a name).
    void ResetTutorialsData();

private:
    TutorialSO* CurrentTutorial();
    bool MayShowTutorials() const;
    void ShowTutorial(TutorialSO& tutorial);
    void ToggleCloseButton(bool canClose);
    engine::Sequence CompletedBanner();
};

}  // namespace game
