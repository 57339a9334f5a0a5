/*
 * Switches a class entry between its chosen and normal look and passes the choice to
 * PickPlayerTextureManager. Both public ways of selecting go through Choose; SelectClass adds the
 * check for an unchanged class and the click sound. Without the manager the entry still highlights
 * itself, but no choice is recorded.
 */
#include "game/progression/ClassSlot.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/ui/UISpriteAnimation.h"

using namespace engine;

namespace game {

void ClassSlot::SelectClass() {
    PickPlayerTextureManager* classes = PickPlayerTextureManager::instance.Get();
    if (classes && classes->classNum == classNum) return;
    Choose();
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

void ClassSlot::SelectClassOnNewGameOnPickTab() {
    Choose();
}

void ClassSlot::Choose() {
    PickPlayerTextureManager* classes = PickPlayerTextureManager::instance.Get();
    // Clears all listed entries, this one included, so it has to run before this entry's highlight
    // is switched on.
    if (classes) classes->ResetSelectedClass();
    ShowHighlight(true);
    if (classes) {
        // Set before UpdateClassNameText, which builds the label from this number.
        classes->classNum = classNum;
        classes->UpdateClassNameText();
    }
}

void ClassSlot::ShowHighlight(bool isSelected) {
    if (SceneObject* normal = normalBg.Get()) normal->SetActive(!isSelected);
    if (SceneObject* selected = selectedBg.Get()) selected->SetActive(isSelected);
    UISpriteAnimation* animation = spriteAnimation.Get();
    if (isSelected) {
        if (animation) animation->Func_PlayUIAnim();
        return;
    }
    if (animation) animation->Func_StopUIAnim();
    if (UIImage* image = classImage.Get()) image->sprite = defaultSprite;
}

bool ClassSlot::IsHighlighted() const {
    const SceneObject* selected = selectedBg.Get();
    return selected && selected->ActiveSelf();
}

}  // namespace game
