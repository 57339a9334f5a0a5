/*
 * Shows a new game's story text with an animated figure and lets the player cut it short.
 * EnableIntroTab shows the panel and clears the skip flag, ShowIntroText starts the timed
 * sequence, and Update polls for a skip while the panel is active. A skip leaves the panel itself
 * active: hiding it is DiableIntroTab's job.
 */
#include "game/startup/IntroPreStart.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/UISpriteAnimation.h"

using namespace engine;

namespace game {
namespace {

CanvasGroup* FadeGroupOf(SceneObject* object) {
    return object ? object->GetComponent<CanvasGroup>() : nullptr;
}

}  // namespace

void IntroPreStart::Start() {
    HideBunnyAnim();
    if (Text* text = introText.Get()) text->text = Localize("Intro.IntroText");
}

void IntroPreStart::Update() {
    SceneObject* intro = introGO.Get();
    // The isSkipped test lets each showing be skipped once; EnableIntroTab arms it again.
    if (!intro || !intro->ActiveInHierarchy() || isSkipped) return;
    if (IsSkipPressed()) SkipIntro();
}

bool IntroPreStart::IsSkipPressed() const {
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Space)) return true;
    InputSystem& input = InputSystem::Current();
    if (input.Pointer().pressedThisFrame) return true;  // mouse, touch or the gamepad's cursor
    const Gamepad* pad = input.CurrentGamepad();
    return pad && pad->WasPressedThisFrame(GamepadButton::South);
}

void IntroPreStart::SkipIntro() {
    isSkipped = true;
    // This stops the text sequence, but the figure's frames run in a chain owned by its own sprite
    // animation, so HideBunnyAnim must end those.
    StopAllSequences();
    HideBunnyAnim();
}

void IntroPreStart::EnableIntroTab() {
    isSkipped = false;
    if (SceneObject* intro = introGO.Get()) intro->SetActive(true);
}

void IntroPreStart::DiableIntroTab() {
    if (SceneObject* intro = introGO.Get()) intro->SetActive(false);
}

void IntroPreStart::ShowIntroText() {
    StartSequence(IntroTextSequence());
}

Sequence IntroPreStart::IntroTextSequence() {
    Text* text = introText.Get();
    if (!text) co_return;
    // Held as a reference because 10 s of waits pass before the fade, and the object may be gone
    // by then.
    ObjectRef<SceneObject> textObject(text->sceneObject());
    if (CanvasGroup* group = FadeGroupOf(textObject.Get())) group->alpha = 1.0f;
    text->text = Localize("Intro.IntroText");
    co_await Wait(2.0f);
    StartBunnyAnim();
    co_await Wait(8.0f);
    // The fade starts at 2 + 8 = 10 s and lasts 2 s, which makes the 12 s total.
    if (CanvasGroup* group = FadeGroupOf(textObject.Get())) Tween::Alpha(*group, 0.0f, 2.0f);
}

void IntroPreStart::StartBunnyAnim() {
    SceneObject* bunny = bunnyLoadingAnimGO.Get();
    if (!bunny) return;
    // Activation comes first because the frame chain belongs to a component on this object and
    // ends when the object is deactivated.
    bunny->SetActive(true);
    if (auto* animation = bunny->GetComponent<UISpriteAnimation>()) animation->Func_PlayUIAnim();
    if (CanvasGroup* group = FadeGroupOf(bunny)) Tween::Alpha(*group, 1.0f, 1.0f);
}

void IntroPreStart::HideBunnyAnim() {
    SceneObject* bunny = bunnyLoadingAnimGO.Get();
    if (!bunny) return;
    if (auto* animation = bunny->GetComponent<UISpriteAnimation>()) animation->Func_StopUIAnim();
    if (CanvasGroup* group = FadeGroupOf(bunny)) group->alpha = 0.0f;
    bunny->SetActive(false);
}

}  // namespace game
