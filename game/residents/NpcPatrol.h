#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

namespace game {

/// A resident who walks its waypoints back and forth, pausing `idleTimer` seconds at each end.
/// The character bumping into it (its trigger) stops it and pops up its speech bubble; pressing
/// the bubble opens a small dialogue with a random line from its list.
class NpcPatrol : public engine::Component {
public:
    static constexpr float kWalkSpeed = 0.75f;
    static constexpr float kNear = 0.5f;

    float speed = kWalkSpeed;
    /// The pause at each end of the path, seconds (above 0).
    float idleTimer = 2.0f;
    /// Waypoints in path order (world positions, at least two).
    std::vector<engine::Vec2> pointsArr;
    std::vector<std::string> dialogueLines;
    std::string nameKey;
    std::string titleKey;
    const engine::Sprite* portraitSprite = nullptr;
    /// Atlas prefix of the walker's clips ("<art>/walk_down_0" ...).
    std::string art;
    /// Seconds between typed characters of a next line.
    float textSpeed = 0.03f;

    engine::ObjectRef<engine::SceneObject> interactiveCanvas;
    engine::ObjectRef<engine::SceneObject> dialogueTab;
    engine::ObjectRef<engine::Text> mainNameText;
    engine::ObjectRef<engine::Text> subNameText;
    engine::ObjectRef<engine::Text> dialogueText;
    engine::ObjectRef<engine::UIImage> npcImage;

    int index = 0;
    int curPointIndex = 0;
    bool isIdle = false;
    bool isFrontDir = true;
    bool isStopped = false;
    bool isWalking = false;
    /// Whether the walker's animation runs; a walker without it stands still.
    bool animActive = true;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void StartCollideWithPlayer();
    void StopCollideWithPlayer();
    void ClickInteractiveButton();
    void NextLine();
    bool IsAnimActive() const { return animActive; }
    engine::Vec2 CurrentPoint() const;

private:
    void MoveTowards(engine::Vec2 target);
    void ReachEnd();
    void EndPause();
    void ShowFrame();
    std::string RandomLine() const;

    float speedRef_ = kWalkSpeed;
    float pausedSpeed_ = kWalkSpeed;
    float pauseLeft_ = 0.0f;
    engine::Vec2 facing_{0.0f, -1.0f};
    float frameClock_ = 0.0f;
    // The line being typed, and how much of it shows.
    std::string typing_;
    size_t typed_ = 0;
    float typeClock_ = 0.0f;
};

}  // namespace game
