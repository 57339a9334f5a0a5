/*
 * Draws a crop plot and holds the stage flags that its timer reads and changes. The timer calls
 * ShowLook and UpdateCropSpritePosition after a change of stage, and the two Enable methods show
 * an effect that a sequence hides again. References that are unset are skipped, so a plot without
 * some of its parts still works.
 */
#include "game/farming/CropBaseObject.h"

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/farming/CropTimer.h"

using namespace engine;

namespace game {

void CropBaseObject::Awake() {
    ShowAnimator(waterAnim.Get(), false);
    ShowAnimator(pullCropAnim.Get(), false);
}

void CropBaseObject::Start() {
    if (!cropTimer) cropTimer = sceneObject().GetComponent<CropTimer>();
    // The crop is saved under the timer's id; with no timer there is no key to read and curCropID
    // stays -1.
    if (const CropTimer* timer = cropTimer.Get())
        curCropID = Storage::Current().GetInt(SaveKeys::CropId(timer->uniqueObjectString));
}

void CropBaseObject::UpdateCropSpritePosition(bool isSeed) {
    SpriteRenderer* crop = cropSprite.Get();
    if (!crop) return;
    SceneObject& plant = crop->sceneObject();
    const SceneObject* parent = plant.Parent();
    const float parentY = parent ? parent->transform().Position().y : 0.0f;
    Vec3 at = plant.transform().Position();
    // Measured from the parent and not from the sprite's present height, so repeated calls do not
    // add up. With the parent at 3.0 a seed sits at 2.8 and a grown plant at 2.45.
    at.y = parentY - (isSeed ? kSeedOffset : kGrownOffset);
    plant.transform().SetPosition(at);
}

void CropBaseObject::EnableWaterAnim() {
    Animator* animator = waterAnim.Get();
    if (!animator) return;
    ShowAnimator(animator, true);
    animator->SetTrigger(kWaterTrigger);
    StartSequence(HideAfter(waterAnim, kWaterAnimSeconds));
}

void CropBaseObject::EnableCropAnim(const Sprite* cropPicture) {
    Animator* animator = pullCropAnim.Get();
    if (!animator) return;
    ShowAnimator(animator, true);
    if (SpriteRenderer* picture = pullCropItemSprite.Get()) {
        picture->sprite = cropPicture;
        picture->sceneObject().SetActive(true);
    }
    animator->SetTrigger(kPullTrigger);
    StartSequence(HideAfter(pullCropAnim, kPullAnimSeconds));
}

void CropBaseObject::ShowLook(const Sprite* emote, const Sprite* ground, const Sprite* crop) {
    if (UIImage* icon = emoteIcon.Get()) icon->sprite = emote;
    if (SpriteRenderer* soil = groundSprite.Get()) soil->sprite = ground;
    if (SpriteRenderer* plant = cropSprite.Get()) plant->sprite = crop;
}

void CropBaseObject::PlayParticles(const ObjectRef<ParticleSystem>& particles) {
    if (ParticleSystem* system = particles.Get()) system->Play();
}

// The reference is taken by value, so the sequence keeps its own copy through the wait. It is
// resolved after the wait, and ShowAnimator ignores a null result.
Sequence CropBaseObject::HideAfter(ObjectRef<Animator> animator, float seconds) {
    co_await Wait(seconds);
    ShowAnimator(animator.Get(), false);
}

void CropBaseObject::ShowAnimator(Animator* animator, bool shown) {
    if (animator) animator->sceneObject().SetActive(shown);
}

}  // namespace game
