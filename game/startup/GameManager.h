#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class IntroPreStart;

/// The game scene's top-level manager: the start sequence, the two saved options (sound and
/// guide), saving and quitting, the regions' object groups and the panel-buttons row.
class GameManager : public engine::Component {
public:
    static engine::ObjectRef<GameManager> instance;
    static constexpr const char* kHostName = "_GameManager";

    // ---- Saved options -------------------------------------------------------------------
    /// Sound on (the listener volume is 1 when on, 0 when off).
    bool isSound = false;
    /// Guide on: the guide button shows and tutorials may start.
    bool isGuide = false;

    /// isSound = the stored "ToggleSound" is 1 (absent: off until a new game turns it on).
    void LoadToggleSoundData();
    /// isGuide = the stored "ToggleGuide" is 1 (absent: off until a new game turns it on).
    void LoadToggleGuideData();
    /// New game: both options on; they are stored with the next save point.
    void ResetToggleSettings();

    // ---- Lifecycle -----------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    // ---- Scene objects (set by the start-up section) -------------------------------------
    engine::ObjectRef<IntroPreStart> introPreStart;
    /// Full-screen overlay holding the LoadingBar; shown while saving.
    engine::ObjectRef<engine::SceneObject> LoadingParentGO;
    /// Shown once at the start of a new game; closed by its own button.
    engine::ObjectRef<engine::SceneObject> thankYouTab;
    engine::ObjectRef<engine::SceneObject> desertObjects;
    engine::ObjectRef<engine::SceneObject> snowpeaksObjects;
    engine::ObjectRef<engine::SceneObject> repairToolTabGO;
    engine::ObjectRef<engine::SceneObject> translationMistakeGO;
    engine::ObjectRef<engine::SceneObject> optionsParentGO;
    engine::ObjectRef<engine::SceneObject> contactTab;
    engine::ObjectRef<engine::SceneObject> languageTab;
    engine::ObjectRef<engine::SceneObject> toggleTutorialsQuestionTabGO;
    engine::ObjectRef<engine::SceneObject> controllerControllsTab;
    engine::ObjectRef<engine::SceneObject> controllsTab;
    engine::ObjectRef<engine::SceneObject> allButtonsParent;
    engine::ObjectRef<engine::SceneObject> guideButtonGO;

    // ---- Menu state ---------------------------------------------------------------------
    bool isOptionsTab = true;
    bool isButtonsMenu = true;
    bool isButtonsMenuAnimCd = false;

    // ---- Start, save and quit -----------------------------------------------------------
    /// The start sequence: intro on a new game, music, splash fade, welcome or new character.
    void StartGame();
    /// Save and continue: the saving overlay, the whole save, 3 s, then "Alerts.SaveGameComplete".
    void SaveGame();
    /// Save and quit: the saving overlay, the whole save, 3 s, then the runtime is asked to quit
    /// (the application's frame loop ends after that frame).
    void QuitGame();
    /// The character panel's warm-up after the splash fade: initialised unseen, then closed.
    void InitPlayerStatsFirstLoad();
    /// A text key shown as a quest alert once the splash has faded (e.g. the saved game was
    /// damaged and restored from its backup); empty for none.
    std::string startupNoticeKey;

    // ---- Regions, panels and options ----------------------------------------------------
    void EnableDesertObjects();
    void DisableDesertObjects();
    void ToggleSnowpeaksObjects(bool isActive);
    /// Hides the row of panel buttons (the end of the tab buttons' exit animation).
    void DisableButtonsParent();
    /// Hides the row of panel buttons and clears isButtonsMenu (closing all panels does this).
    void CloseToggleButtons();
    /// Applies isSound: the listener volume is 1 when on, 0 when off.
    void UpdateSoundState();
    /// Applies isGuide: the guide button shows or hides.
    void UpdateGuideState();
    /// The sound switch: on or off, stored at once.
    void ToggleAudio(bool soundOn);
    /// The guide switch: on or off, stored at once.
    void ToggleGuide(bool guideOn);
    bool ReturnIsTutorialsEnabled() const { return isGuide; }

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes isSound under "ToggleSound".
    void SaveToggleSoundData();
    /// Writes isGuide under "ToggleGuide".
    void SaveToggleGuideData();
    /// New game: sound stored as on.
    void ResetToggleSoundData();
    /// New game: guide stored as on.
    void ResetToggleGuideData();

private:
    engine::Sequence StartSequenceRun();
    engine::Sequence IntroStarter();
    engine::Sequence SaveAndContinue();
    engine::Sequence SaveAndQuit();
    engine::Sequence PlayerStatsWarmUp();
    void ShowSavingOverlay(const std::string& text);
    void HideStartPanels();
};

}  // namespace game
