/*
 * Runs the game's start, the saving and quitting sequences, and the sound and guide options. Start
 * puts the panels and regions into their first state and launches StartSequenceRun, which plays
 * the intro for a new game and then brings in music and play. Timed work is written as coroutines,
 * and since a manager may vanish during a wait, instances are looked up again after it. Options
 * follow one path: a field holds the value, an Update method applies it, and a Save method writes
 * it to its key.
 */
#include "game/startup/GameManager.h"

#include "engine/app/Runtime.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/LoadingBar.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveBasicInfo.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/startup/IntroPreStart.h"

using namespace engine;

namespace game {

ObjectRef<GameManager> GameManager::instance;

namespace {

// Does nothing when the reference is unset or its object is gone, so every panel of this class is
// optional.
void Hide(const ObjectRef<SceneObject>& object) {
    if (SceneObject* o = object.Get()) o->SetActive(false);
}

void Show(const ObjectRef<SceneObject>& object) {
    if (SceneObject* o = object.Get()) o->SetActive(true);
}

}  // namespace

void GameManager::Awake() {
    // Asks for the whole object to be removed if another GameManager is already registered, not
    // just this component.
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void GameManager::Start() {
    Hide(repairToolTabGO);
    Hide(translationMistakeGO);
    // A reference assigned while the scene was built is kept; otherwise the intro is looked for on
    // this object.
    if (!introPreStart) introPreStart = GetComponent<IntroPreStart>();

    isOptionsTab = true;
    isButtonsMenu = true;
    // Must come before StartGame: the sequence can lead to panels such as the thank-you tab being
    // opened, and hiding them afterwards would close them again.
    HideStartPanels();

    StartGame();

    Hide(allButtonsParent);
    isButtonsMenuAnimCd = false;
    // A game always begins on the home island.
    Hide(desertObjects);
    Hide(snowpeaksObjects);

    // Both flags are read before they are applied; the Update methods look at the fields, not at
    // the saved keys.
    LoadToggleSoundData();
    LoadToggleGuideData();
    UpdateSoundState();
    UpdateGuideState();

    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->UpdateZoneParticles(ZoneParticles::Island);
    }
}

void GameManager::HideStartPanels() {
    for (const ObjectRef<SceneObject>* panel :
         {&optionsParentGO, &LoadingParentGO, &contactTab, &thankYouTab, &languageTab,
          &toggleTutorialsQuestionTabGO, &controllerControllsTab, &controllsTab}) {
        Hide(*panel);
    }
}

// ---- Start sequence ----------------------------------------------------------------------

void GameManager::StartGame() {
    StartSequence(StartSequenceRun());
}

// An existing save skips the intro and goes straight on to the music and the splash fade. The
// steps after the intro are the same for both cases.
Sequence GameManager::StartSequenceRun() {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) animations->EnableSplashImage();
    PlayerStatsManager* stats = PlayerStatsManager::instance.Get();
    if (stats && stats->IsNewGame()) {
        if (IntroPreStart* intro = introPreStart.Get()) intro->EnableIntroTab();
        // Started as its own sequence, so its wait runs beside the intro's 12 seconds and is not
        // added to them.
        StartSequence(IntroStarter());
        if (SoundManager* sounds = SoundManager::instance.Get()) {
            sounds->PlayScribbleSound();
            sounds->PlayBirdsBgSound();
        }
        // The intro lasts 12 s unless the player skips it.
        const double introEnd = Time::time + 12.0;
        // Checks once a frame, so a skip takes effect on the next one. The small margin keeps
        // rounding in the clock from costing an extra frame: a time of 0.0000001 s before the end
        // counts as reached. Without an intro component the full time still passes.
        while (Time::time < introEnd - 1e-6) {
            const IntroPreStart* shown = introPreStart.Get();
            if (shown && shown->IsSkipped()) break;
            co_await WaitFrames(1);
        }
    }
    // Called on both paths, also when no intro was shown.
    if (IntroPreStart* intro = introPreStart.Get()) intro->DiableIntroTab();
    if (MusicManager* music = MusicManager::instance.Get()) {
        music->UpdateMusicLocation(MusicLocation::Island);
        music->FadeInMusic(music->ReturnRandomClipByType(MusicType::Music), 5.0f);
    }
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->FadeSplashImage(true, 3.0f, 0.0f, true);
    }
    // Fetched afresh, as the pointer taken at the top may be stale after up to 12 seconds of
    // waiting.
    if (PlayerStatsManager* s = PlayerStatsManager::instance.Get()) s->CheckForNewGamePlayerNewInputReq();
    if (!startupNoticeKey.empty()) {
        co_await Wait(3.0f);  // once the splash has gone
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->ShowQuestAlertText(Localize(startupNoticeKey));
        }
    }
}

Sequence GameManager::IntroStarter() {
    if (IntroPreStart* intro = introPreStart.Get()) intro->ShowIntroText();
    co_await Wait(1.0f);
}

void GameManager::InitPlayerStatsFirstLoad() {
    StartSequence(PlayerStatsWarmUp());
}

// Opens the stats tab for half a second and closes it again, so that its first opening happens
// during start-up and not in play.
Sequence GameManager::PlayerStatsWarmUp() {
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->OpenTabBeforeGameStartInit();
    co_await Wait(0.5f);
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->CloseAllTabsAfterWarmUp();
}

// ---- Save points -------------------------------------------------------------------------

void GameManager::ShowSavingOverlay(const std::string& text) {
    // The overlay is activated before the bar is started, because the bar sits on a child of it.
    Show(LoadingParentGO);
    if (LoadingBar* bar = LoadingBar::instance.Get()) bar->ActivateLoadingBar(text);
}

void GameManager::SaveGame() {
    StartSequence(SaveAndContinue());
}

// The save is made at once and its result kept; the three seconds after it just keep the overlay
// readable. The outcome is announced when the overlay is hidden, so the alert is not covered.
Sequence GameManager::SaveAndContinue() {
    ShowSavingOverlay(Localize("Alerts.SavingGame") + ". . .");
    SaveBasicInfo* save = SaveBasicInfo::instance.Get();
    // A missing save manager counts as a failed save.
    const bool saved = save && save->SaveData();
    co_await Wait(3.0f);
    Hide(LoadingParentGO);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowQuestAlertText(Localize(saved ? "Alerts.SaveGameComplete" : "Alerts.SaveGameFailed"));
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->DiscoverFishSound();
}

void GameManager::QuitGame() {
    StartSequence(SaveAndQuit());
}

// Unlike SaveAndContinue, this leaves the overlay up until the game closes. A failed save is
// reported but does not stop the quit.
Sequence GameManager::SaveAndQuit() {
    ShowSavingOverlay(Localize("LoadingBar.SavingGameData"));
    SaveBasicInfo* save = SaveBasicInfo::instance.Get();
    if (!(save && save->SaveData())) {
        // The player is told before the game closes; the last good save stays on disk.
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->ShowQuestAlertText(Localize("Alerts.SaveGameFailed"));
        }
    }
    co_await Wait(3.0f);
    // Without a current runtime there is nothing to ask, and the request is skipped.
    if (Runtime::HasCurrent()) Runtime::Current().RequestQuit();
}

// ---- Regions and panels ------------------------------------------------------------------

void GameManager::EnableDesertObjects() {
    Show(desertObjects);
}
void GameManager::DisableDesertObjects() {
    Hide(desertObjects);
}

void GameManager::ToggleSnowpeaksObjects(bool isActive) {
    if (SceneObject* snow = snowpeaksObjects.Get()) snow->SetActive(isActive);
}

void GameManager::DisableButtonsParent() {
    Hide(allButtonsParent);
}

// Also clears isButtonsMenu, which DisableButtonsParent leaves as it was.
void GameManager::CloseToggleButtons() {
    Hide(allButtonsParent);
    isButtonsMenu = false;
}

// ---- Options -----------------------------------------------------------------------------

void GameManager::LoadToggleSoundData() {
    isSound = SaveKeys::ReadFlag(SaveKeys::kToggleSound);
}

void GameManager::LoadToggleGuideData() {
    isGuide = SaveKeys::ReadFlag(SaveKeys::kToggleGuide);
}

// Changes the running state and leaves the saved keys alone; ResetToggleSoundData and
// ResetToggleGuideData do the reverse.
void GameManager::ResetToggleSettings() {
    isSound = true;
    isGuide = true;
    UpdateSoundState();
    UpdateGuideState();
}

void GameManager::UpdateSoundState() {
    // Sound is switched off through the listener's volume, so music and effects keep playing
    // silently and return in place.
    AudioListener::SetVolume(isSound ? 1.0f : 0.0f);
}

void GameManager::UpdateGuideState() {
    if (SceneObject* guide = guideButtonGO.Get()) guide->SetActive(isGuide);
}

// Applies the choice and writes it at once, so it does not depend on the player saving the game.
void GameManager::ToggleAudio(bool soundOn) {
    isSound = soundOn;
    UpdateSoundState();
    SaveToggleSoundData();
}

void GameManager::ToggleGuide(bool guideOn) {
    isGuide = guideOn;
    UpdateGuideState();
    SaveToggleGuideData();
}

// ---- Saved state -------------------------------------------------------------------------

void GameManager::SaveToggleSoundData() {
    SaveKeys::WriteFlag(SaveKeys::kToggleSound, isSound);
}

void GameManager::SaveToggleGuideData() {
    SaveKeys::WriteFlag(SaveKeys::kToggleGuide, isGuide);
}

void GameManager::ResetToggleSoundData() {
    // Writes the default, on, without reading isSound, so the audible state does not change until
    // the flag is loaded or reset.
    SaveKeys::WriteFlag(SaveKeys::kToggleSound, true);
}

void GameManager::ResetToggleGuideData() {
    SaveKeys::WriteFlag(SaveKeys::kToggleGuide, true);
}

}  // namespace game
