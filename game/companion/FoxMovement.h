#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {
class Animator;
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// How the fox moves. It starts every game at home; once its abilities are unlocked the player
/// can tell it, standing next to it, to follow or to stay home. A following fox trails the
/// player at its walking speed, runs at its catching-up speed when left farther behind than
/// chaseMaxRange and stands still closer than chaseMinRange; a fox at home walks back to its
/// home point. Journeys fade it out and in again at a matching point. Positions are set
/// directly, without physics velocity. Host object: "Fox" in the world.
class FoxMovement : public engine::Component {
public:
    static engine::ObjectRef<FoxMovement> instance;
    static constexpr const char* kHostName = "Fox";
    /// Seconds of each half of a fade: out, then in at the new point.
    static constexpr float kFadeSeconds = 1.0f;

    engine::ObjectRef<engine::Animator> myAnim;
    /// The player; found at start when not set.
    engine::ObjectRef<engine::SceneObject> target;
    /// World units per second: walking, and catching up with a player left far behind.
    float normalSpeed = 2.5f;
    float chaseSpeed = 5.0f;
    /// Beyond the maximum the fox catches up; closer than the minimum it stops.
    float chaseMaxRange = 3.5f;
    float chaseMinRange = 1.2f;
    /// The marker of the fox's home point.
    engine::ObjectRef<engine::SceneObject> homePos;
    /// Where the fox reappears after each kind of journey.
    engine::Vec2 teleportToHomePos{};
    engine::Vec2 teleportToDungeonPos{};
    engine::Vec2 teleportToDesertDockPos{};
    engine::Vec2 teleportToIslandDockPos{};
    engine::Vec2 teleportToPlayerHomePos{};
    engine::Vec2 teleportToSnowpeaksDockPos{};
    /// The speed in use this frame.
    float movementSpeed = 0.0f;
    /// True: the fox stays at home; false: it follows. Not stored: every game starts at home.
    bool stayHome = true;
    /// The follow-or-stay question.
    engine::ObjectRef<engine::SceneObject> followTab;
    /// The player is next to the fox.
    bool inRange = false;
    /// The fox's picture, faded on journeys.
    engine::ObjectRef<engine::SpriteRenderer> canvasGroup;
    /// The bubble offered over the fox while the player is next to it.
    engine::ObjectRef<engine::SceneObject> bubbleGO;
    /// The line over a fox that still waits to be unlocked, shown while the player is near.
    engine::ObjectRef<engine::SceneObject> waitingLineGO;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Shows the question: refused when the player is not near, then when the fox is locked.
    void OpenFollowQuestionTab();
    void ChooseFollow();
    /// Stays home: fades the fox to its home point.
    void ChooseStayHome();
    void CloseFollowQuestionTab(bool isSound);
    bool ReturnIsFoxStayHome() const { return stayHome; }

    /// The fades of a following fox on journeys (their callers check stayHome first).
    void TeleportToHomePos() { TeleportFox(teleportToHomePos.x, teleportToHomePos.y); }
    void TeleportToDungeon() { TeleportFox(teleportToDungeonPos.x, teleportToDungeonPos.y); }
    void TeleportToDesertDock() { TeleportFox(teleportToDesertDockPos.x, teleportToDesertDockPos.y); }
    void TeleportToIslandDock() { TeleportFox(teleportToIslandDockPos.x, teleportToIslandDockPos.y); }
    void TeleportToSnowpeaksDock() {
        TeleportFox(teleportToSnowpeaksDockPos.x, teleportToSnowpeaksDockPos.y);
    }
    void TeleportToPlayerHome() { TeleportFox(teleportToPlayerHomePos.x, teleportToPlayerHomePos.y); }
    /// Fades the fox out over a second, puts it at (x, y), and fades it in over a second. The
    /// movement goes on meanwhile.
    void TeleportFox(float x, float y);

    void NormalSpeed() { movementSpeed = normalSpeed; }
    void ChaseSpeed() { movementSpeed = chaseSpeed; }
    void FollowPlayer();
    void MoveToHomePosition();
    void InteractingWithPlayer();

private:
    engine::Sequence Fade(engine::Vec2 to);
    void StepTowards(engine::Vec3 goal);
    void SetMove(const char* x, const char* y, engine::Vec3 toward);
    void FaceClipDirection();
    void SetAlpha(float alpha);
    void ShowNearby(bool shown);
    static bool IsUnlocked();

    engine::SequenceHandle fade_;
};

}  // namespace game
