/*
 * Shows one of two guide pages inside a single panel, chosen from the character's level at each
 * opening, and leaves the showing, animation and sound to GuidePanel.
 */
#include "game/guide/AssistantGuide.h"

#include "engine/scene/SceneObject.h"
#include "game/core/ManagerRegistration.h"
#include "game/guide/GuidePanel.h"
#include "game/progression/XPManager.h"

using namespace engine;

namespace game {

ObjectRef<AssistantGuide> AssistantGuide::Instance;

void AssistantGuide::Awake() {
    RegisterManager(Instance, *this, DuplicateAction::RemoveComponent,
                    "More than one AssistantGuide script in the scene!");
}

void AssistantGuide::Start() {
    GuidePanel::Show(assitantGuideGO.Get(), false);
    GuidePanel::Show(guideTabOne.Get(), false);
    GuidePanel::Show(guideTabTwo.Get(), false);
}

void AssistantGuide::OpenAssitantTab() {
    // Both pages go off first, since the one left from the last opening may no longer suit the
    // level.
    GuidePanel::Show(guideTabOne.Get(), false);
    GuidePanel::Show(guideTabTwo.Get(), false);
    GuidePanel::Open(assitantGuideGO.Get());
    GuidePanel::PlayRandomPop();
    const XPManager* xp = XPManager::instance.Get();
    // With no XPManager the level counts as 1. Level 10 still gets page one, level 11 page two.
    const int level = xp ? xp->level : 1;
    GuidePanel::Show((level <= kLastLevelOfPageOne ? guideTabOne : guideTabTwo).Get(), true);
}

void AssistantGuide::CloseAssitantTab() {
    GuidePanel::Close(assitantGuideGO.Get());
    GuidePanel::PlayRandomPop();
}

}  // namespace game
