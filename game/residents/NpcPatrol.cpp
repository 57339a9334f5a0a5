/*
 * Moves a walker along its waypoints in physics steps, while the per-frame update picks its sprite
 * and types out dialogue. Reaching an end flips the direction and starts a pause, and the end of
 * that pause selects the next waypoint. Contact with the player holds the walker through a
 * separate flag, so a pause and a hold can overlap. Both zero the speed, and each restores it from
 * its own saved value.
 */
#include "game/residents/NpcPatrol.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/residents/ResidentsFeedback.h"

using namespace engine;

namespace game {

using namespace residents;

namespace {

constexpr float kFramesPerSecond = 6.0f;

}  // namespace

void NpcPatrol::OnEnable() {
    isIdle = false;
    pauseLeft_ = 0.0f;
    speed = kWalkSpeed;
    curPointIndex = 0;
    // The half-unit lift puts the walker exactly kNear from point 0, and the strict comparison in
    // FixedUpdate does not count that as near, so it first steps towards the point.
    if (!pointsArr.empty()) transform().SetPosition({pointsArr[0].x, pointsArr[0].y + 0.5f, 0.0f});
}

void NpcPatrol::Start() {
    curPointIndex = 0;
    isFrontDir = true;
    Hide(interactiveCanvas.Get());
    Hide(dialogueTab.Get());
    isStopped = false;
    // StopCollideWithPlayer restores this value, so a speed changed after Start is lost at the
    // next contact.
    speedRef_ = speed;
    isWalking = true;
}

Vec2 NpcPatrol::CurrentPoint() const {
    if (pointsArr.empty()) return {0.0f, 0.0f};
    // The modulo keeps the lookup inside the list even if the index is past its end.
    return pointsArr[static_cast<size_t>(curPointIndex) % pointsArr.size()];
}

void NpcPatrol::Update() {
    if (!animActive) return;
    const Vec3 at = transform().Position();
    const Vec2 target = CurrentPoint();
    const Vec2 move{target.x - at.x, target.y - at.y};
    // Within 0.01 of the target the offset gives no useful direction, so the last facing stays.
    if (std::abs(move.x) + std::abs(move.y) > 0.01f) facing_ = move;
    frameClock_ += Time::deltaTime;
    ShowFrame();
    if (!typing_.empty() && typed_ < typing_.size()) {
        typeClock_ += Time::deltaTime;
        // A long frame can release several characters: with textSpeed 0.03 and 0.1 s on the clock,
        // three appear and about 0.01 s carries over. The length check also ends the loop when
        // textSpeed is 0.
        while (typeClock_ >= textSpeed && typed_ < typing_.size()) {
            typeClock_ -= textSpeed;
            ++typed_;
        }
        if (Text* text = dialogueText.Get()) text->text = typing_.substr(0, typed_);
    }
}

void NpcPatrol::ShowFrame() {
    auto* renderer = sceneObject().GetComponent<SpriteRenderer>();
    if (!renderer || art.empty()) return;
    // An exact diagonal counts as up or down, because side needs the larger x. Left reuses the
    // side clip, mirrored.
    const bool side = std::abs(facing_.x) > std::abs(facing_.y);
    const char* dir = side ? "side" : (facing_.y > 0 ? "up" : "down");
    renderer->flipX = side && facing_.x < 0;
    const int frames = isWalking ? 4 : 2;
    // At clock 1.0 the sixth frame is due: 6 % 4 gives walk frame 2, 6 % 2 gives idle frame 0.
    const int frame = static_cast<int>(frameClock_ * kFramesPerSecond) % frames;
    renderer->SetSprite(art + (isWalking ? "/walk_" : "/idle_") + dir + "_" + std::to_string(frame));
}

void NpcPatrol::FixedUpdate() {
    if (!animActive || pointsArr.size() < 2) return;
    // The pause runs on game time, one physics step at a time, also while the character
    // holds the walker up.
    if (isIdle) {
        pauseLeft_ -= Time::fixedDeltaTime;
        if (pauseLeft_ <= 0.0f) EndPause();
    }
    // Tested after the pause countdown, since EndPause may just have set isWalking to true and a
    // held walker must not show it.
    if (isStopped) {
        isWalking = false;
        return;
    }
    if (isIdle) return;
    isWalking = true;
    const int last = static_cast<int>(pointsArr.size()) - 1;
    const Vec3 at = transform().Position();
    // Reads the current index on each call but keeps the position from before this step's move, so
    // a call after the index changes tests the new waypoint from the old position.
    auto nearTarget = [&] {
        const Vec2 target = CurrentPoint();
        return std::hypot(target.x - at.x, target.y - at.y) < kNear;
    };
    if (isFrontDir) {
        if (nearTarget() && curPointIndex < last) {
            ++curPointIndex;
        } else {
            MoveTowards(CurrentPoint());
        }
        if (nearTarget() && curPointIndex == last) ReachEnd();
    } else {
        if (nearTarget() && curPointIndex > 0) {
            --curPointIndex;
        } else {
            MoveTowards(CurrentPoint());
        }
        if (nearTarget() && curPointIndex == 0) ReachEnd();
    }
}

void NpcPatrol::MoveTowards(Vec2 target) {
    const Vec3 at = transform().Position();
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    const float distance = std::hypot(dx, dy);
    const float step = speed * Time::fixedDeltaTime;
    // Snapping when the rest fits in one step prevents overshoot, and also keeps a zero distance
    // out of the division below.
    if (distance <= step || distance <= 0.0f) {
        transform().SetPosition({target.x, target.y, at.z});
    } else {
        transform().SetPosition({at.x + dx / distance * step, at.y + dy / distance * step, at.z});
    }
}

// Flips the direction before the pause, so EndPause already sees the new one. With idleTimer at 0
// or less nothing flips and the walker settles on the end point.
void NpcPatrol::ReachEnd() {
    if (idleTimer <= 0.0f) return;
    isWalking = false;
    isFrontDir = !isFrontDir;
    isIdle = true;
    pausedSpeed_ = speed;
    speed = 0.0f;
    pauseLeft_ = idleTimer;
}

void NpcPatrol::EndPause() {
    speed = pausedSpeed_;
    isWalking = true;
    isIdle = false;
    const int last = static_cast<int>(pointsArr.size()) - 1;
    // With four points, a pause at index 3 resumes towards 2. A pause at the start resumes at 0,
    // which is already near, so the next step advances to 1.
    curPointIndex = isFrontDir ? 0 : last - 1;
}

void NpcPatrol::OnTriggerEnter2D(Collider2D& other) {
    if (other.CompareTag("Player")) StartCollideWithPlayer();
}

void NpcPatrol::OnTriggerExit2D(Collider2D& other) {
    if (other.CompareTag("Player")) StopCollideWithPlayer();
}

void NpcPatrol::StartCollideWithPlayer() {
    speed = 0.0f;
    isStopped = true;
    isWalking = false;
    Sound(&SoundManager::PlayEmotePopUI, true);
    OpenPanel(interactiveCanvas.Get());
}

void NpcPatrol::StopCollideWithPlayer() {
    Sound(&SoundManager::PlayEmotePopUI, false);
    isStopped = false;
    // During a pause the speed stays 0, because EndPause will restore it from pausedSpeed_.
    speed = isIdle ? 0.0f : speedRef_;
    isWalking = !isIdle;
    ClosePanel(interactiveCanvas.Get());
    ClosePanel(dialogueTab.Get());
    typing_.clear();
    typed_ = 0;
}

std::string NpcPatrol::RandomLine() const {
    if (dialogueLines.empty()) return {};
    const int pick = Random::Shared().Range(0, static_cast<int>(dialogueLines.size()));
    return Localize(dialogueLines[static_cast<size_t>(pick)]);
}

void NpcPatrol::ClickInteractiveButton() {
    Sound(&SoundManager::ClickSound);
    ClosePanel(interactiveCanvas.Get());
    OpenPanel(dialogueTab.Get());
    // Emptying the typed line stops Update from overwriting the full line set next.
    typing_.clear();
    if (Text* text = dialogueText.Get()) text->text = RandomLine();
    if (Text* name = mainNameText.Get()) name->text = Localize(nameKey);
    if (Text* title = subNameText.Get()) title->text = Localize(titleKey);
    if (UIImage* image = npcImage.Get()) image->sprite = portraitSprite;
}

void NpcPatrol::NextLine() {
    // The index only counts presses, as the line itself is random and may repeat. Three lines
    // allow two presses from index 0, and an empty list allows none.
    if (index >= static_cast<int>(dialogueLines.size()) - 1) return;
    ++index;
    Sound(&SoundManager::PlayScribbleSound);
    typing_ = RandomLine();
    typed_ = 0;
    typeClock_ = 0.0f;
    if (Text* text = dialogueText.Get()) text->text.clear();
}

}  // namespace game
