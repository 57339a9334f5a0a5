/*
 * Moves the fox each frame, fades it between distant points and handles the question whether it
 * follows or stays. Update picks a speed and a goal from stayHome and the distance to the player,
 * and the animator is fed from the same step. The trigger callbacks keep inRange, which gates the
 * question; the answer sets stayHome, which the next Update obeys. Fades run beside this as a
 * sequence plus alpha tweens, so walking never waits for them.
 */
#include "game/companion/FoxMovement.h"

#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/player/PlayerMovement.h"
#include "game/world/WalkingCreature.h"

using namespace engine;

namespace game {
namespace {

void WorldAlert(const char* key) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(Localize(key));
}

void Click() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

}  // namespace

ObjectRef<FoxMovement> FoxMovement::instance;

void FoxMovement::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

// References that are already set are kept; only empty ones are looked up.
void FoxMovement::Start() {
    if (!myAnim) myAnim = GetComponent<Animator>();
    if (!canvasGroup) canvasGroup = GetComponent<SpriteRenderer>();
    if (!target) {
        if (PlayerMovement* player = PlayerMovement::instance.Get()) target = &player->sceneObject();
    }
    inRange = false;
    stayHome = true;
    // Every game starts with the fox at home; it stands there already, so no fade is needed.
    transform().SetPosition({teleportToHomePos.x, teleportToHomePos.y, 0.0f});
    SetAlpha(1.0f);
    CloseFollowQuestionTab(false);
    ShowNearby(false);
}

// Without a live FoxAbilities the fox counts as locked.
bool FoxMovement::IsUnlocked() {
    const FoxAbilities* abilities = FoxAbilities::instance.Get();
    return abilities && abilities->isPetSkillsUnlocked;
}

// ---- Movement ----------------------------------------------------------------------------------

void FoxMovement::Update() {
    SceneObject* player = target.Get();
    // Without a player nothing moves, not even a fox on its way home.
    if (!player) return;
    const Vec3 toPlayer = player->transform().Position() - transform().Position();
    const float distance = toPlayer.Length();
    // Both limits belong to the walking band. With 1.2 and 3.5, a following fox stands at 1.1,
    // walks at 1.2 and at 3.5, and runs at 3.6. A fox at home walks home at normal speed in every
    // band.
    if (distance >= chaseMinRange && distance <= chaseMaxRange) {
        NormalSpeed();
        stayHome ? MoveToHomePosition() : FollowPlayer();
    } else if (distance < chaseMaxRange) {
        NormalSpeed();
        stayHome ? MoveToHomePosition() : InteractingWithPlayer();
    } else if (stayHome) {
        NormalSpeed();
        MoveToHomePosition();
    } else {
        ChaseSpeed();
        FollowPlayer();
    }
    // Points at the player even while the fox walks home; moveX and moveY point at the goal of the
    // step instead.
    SetMove("lastMoveX", "lastMoveY", toPlayer);
    FaceClipDirection();
}

void FoxMovement::FaceClipDirection() {
    WalkingCreature::FaceClipDirection(myAnim.Get(), canvasGroup.Get());
}

void FoxMovement::SetMove(const char* x, const char* y, Vec3 toward) {
    WalkingCreature::SetMove(myAnim.Get(), x, y, toward);
}

void FoxMovement::StepTowards(Vec3 goal) {
    WalkingCreature::StepTowards(transform(), goal, movementSpeed);
}

// Needs a live target, which Update has checked before it calls this. It heads for the player's
// exact position; the fox stops short only because Update changes to standing inside
// chaseMinRange.
void FoxMovement::FollowPlayer() {
    const Vec3 goal = target.Get()->transform().Position();
    if (Animator* animator = myAnim.Get()) animator->SetBool("isMoving", true);
    SetMove("moveX", "moveY", goal - transform().Position());
    StepTowards(goal);
}

void FoxMovement::MoveToHomePosition() {
    SceneObject* home = homePos.Get();
    if (!home) return;
    const Vec3 goal = home->transform().Position();
    SetMove("moveX", "moveY", goal - transform().Position());
    StepTowards(goal);
    // Compared after the step, so the frame that reaches the goal already ends the walking
    // animation.
    if (Animator* animator = myAnim.Get()) animator->SetBool("isMoving", transform().Position() != goal);
}

void FoxMovement::InteractingWithPlayer() {
    if (Animator* animator = myAnim.Get()) {
        animator->SetBool("isMoving", false);
        animator->SetBool("isAttacking", false);
    }
}

// ---- Fading to another point -------------------------------------------------------------------

void FoxMovement::TeleportFox(float x, float y) {
    // A new journey replaces a fade still running: the fox ends where it was sent last.
    StopSequence(fade_);
    // Stopping the sequence alone is not enough: in its second half it has already finished and
    // only the fade-in tween is left.
    Tween::Cancel(sceneObject());
    fade_ = StartSequence(Fade({x, y}));
}

// Takes the point by value because the coroutine still needs it after the wait. With a one-second
// fade the fox is moved at second 1, when it should be invisible, and is fully visible again at
// about second 2.
Sequence FoxMovement::Fade(Vec2 to) {
    auto get = [this] { return canvasGroup ? canvasGroup->color.a : 1.0f; };
    auto set = [this](float alpha) { SetAlpha(alpha); };
    Tween::Alpha(sceneObject(), 0.0f, kFadeSeconds, get, set);
    co_await Wait(kFadeSeconds);
    transform().SetPosition({to.x, to.y, 0.0f});
    Tween::Alpha(sceneObject(), 1.0f, kFadeSeconds, get, set);
}

void FoxMovement::SetAlpha(float alpha) {
    if (SpriteRenderer* sprite = canvasGroup.Get()) sprite->color.a = alpha;
}

// ---- Nearness and the question -----------------------------------------------------------------

void FoxMovement::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = true;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayEmotePopUI(true);
    ShowNearby(true);
}

// Leaving also closes the question, since the two answers do not test inRange themselves.
void FoxMovement::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = false;
    ShowNearby(false);
    CloseFollowQuestionTab(false);
}

void FoxMovement::ShowNearby(bool shown) {
    if (SceneObject* bubble = bubbleGO.Get()) bubble->SetActive(shown);
    // A locked fox tells the player, once near, that it is waiting.
    if (SceneObject* line = waitingLineGO.Get()) line->SetActive(shown && !IsUnlocked());
}

void FoxMovement::OpenFollowQuestionTab() {
    if (!inRange) {
        WorldAlert("Alerts.YouAreTooFarAway");
        return;
    }
    if (!IsUnlocked()) {
        WorldAlert("Alerts.CompleteNashisQuests");
        return;
    }
    if (SceneObject* tab = followTab.Get()) tab->SetActive(true);
    Click();
}

void FoxMovement::ChooseFollow() {
    stayHome = false;
    CloseFollowQuestionTab(false);
    Click();
}

// stayHome is set first, so the fox already walks towards homePos while it fades out; the fade
// then puts it at teleportToHomePos, and it walks any distance left between the two.
void FoxMovement::ChooseStayHome() {
    stayHome = true;
    TeleportToHomePos();
    CloseFollowQuestionTab(false);
    Click();
}

// The callers here pass false: they either close the tab silently or play their own click.
void FoxMovement::CloseFollowQuestionTab(bool isSound) {
    if (SceneObject* tab = followTab.Get()) tab->SetActive(false);
    if (!isSound) return;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
}

}  // namespace game
