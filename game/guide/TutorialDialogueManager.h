#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace game {

/// A tutorial: its unique name (its saved key), its kind, and its run-time progress.
struct TutorialSO {
    std::string tutorialName;
    TutorialType tutorialType = TutorialType::StartGame;
    bool isStarted = false;
    bool isCompleted = false;
};

/// The one-time tutorials. At start it loads which were completed; the game does not show them
/// yet. Found on "_TutorialsManager".
class TutorialDialogueManager : public engine::Component {
public:
    static engine::ObjectRef<TutorialDialogueManager> instance;
    static constexpr const char* kHostName = "_TutorialsManager";

    /// Every tutorial, one per TutorialType (the tutorials list's tutorialsListArr).
    std::vector<TutorialSO> tutorialsListArr;

    void Awake() override;
    void Start() override;

    /// Loads each tutorial's completion (key: its tutorialName, 1 = completed).
    void LoadTutorialsData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes each tutorial's completion (a tutorial is closed).
    void SaveTutorialsData();
    /// Stores every tutorial as not completed and clears isStarted and isCompleted in memory
    /// (new game, and a new player confirming a name).
    void ResetTutorialsData();
};

}  // namespace game
