#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/sequence/Sequence.h"
#include "game/core/Enums.h"

namespace engine {
class Animator;
class Button;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class Timer;

/// A gathering point in the world: a tree (wood, with the axe), a rock (stone, with the
/// pickaxe) or a food producer (butter, cheese, milk, mozzarella; no tool). Its action button
/// gathers it: the character swings, one pick-up of `objectsToInstantiateArr` and the basic
/// resource drop at the point, a little experience is given, and the point's Timer makes it
/// wait its wall-clock interval before it can be gathered again.
///
/// A rock inside a dungeon (Stone_Dungeon) has no timer: its button (on the object's third
/// child) is disabled for good after one mining, until the dungeon is loaded again.
///
/// Needs a trigger collider on its object for the character's nearness. Refusals are world
/// alerts and change nothing.
class ResourceObject : public engine::Component {
public:
    static constexpr int kAxeItemCode = 350;
    static constexpr int kPickaxeItemCode = 354;
    static constexpr int kMysticalWoodItemCode = 6002;
    /// A quest tree yields mystical wood while the bag and chest together hold fewer than this.
    static constexpr int kMysticalWoodLimit = 15;
    /// Seconds from the swing to the drop, and from a food producer's animation to its drop.
    static constexpr float kToolDropDelay = 0.3f;
    static constexpr float kFoodDropDelay = 1.3f;
    /// The camera shake of a swing and of the drop: seconds and world units.
    static constexpr float kShakeSeconds = 0.15f;
    static constexpr float kShakeMagnitude = 0.03f;
    /// Experience of one gathering, both ends included.
    static constexpr int kMinXP = 4;
    static constexpr int kMaxXP = 9;
    /// The producer's animator trigger of a gathering.
    static constexpr const char* kReadyTrigger = "ready";

    /// Design: the pick-ups one of which drops on every gathering.
    std::vector<engine::ObjectTemplate> objectsToInstantiateArr;
    /// The character is next to the point.
    bool isInRangeOfTree = false;
    /// The point's wall-clock timer, found on the same object at start; none for a dungeon rock.
    engine::ObjectRef<Timer> timer;
    /// Played when the yield drops.
    engine::ObjectRef<engine::ParticleSystem> hitParticles;
    ResourceType resourceType = ResourceType::Wood;
    /// The producer's animator, taken when food is gathered.
    engine::ObjectRef<engine::Animator> anim;
    /// The timer's label: shown only while the character is near, so a grove does not fill the
    /// screen with countdowns. May be unset.
    engine::ObjectRef<engine::SceneObject> timeLabelGO;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// The action button: checks nearness and the tool, then starts the tool or food sequence.
    void GatherResource();
    /// Drops the yield at the point: one entry of objectsToInstantiateArr, the basic resource,
    /// and 4 to 9 experience.
    void SpawnNewItem();
    /// Wood (or mystical wood), stone, or nothing for food.
    void SpawnBasicResource();
    /// One wood pick-up, two with the wood relic active.
    void InstantiateBasicWoodResource();
    void InstantiateMagicalWoodResource();
    /// The tree is a quest tree whose stage is current and the character holds fewer than
    /// kMysticalWoodLimit mystical wood in the bag and chest together.
    bool IsWoodResourceIsMysticalWood() const;
    /// Starts the producer's gathering animation.
    void PickResourceAnim(ResourceType type);

    /// The button a dungeon rock uses instead of a timer's: on the object's third child.
    engine::Button* DungeonButton() const;

private:
    bool IsDungeonRock() const { return resourceType == ResourceType::Stone_Dungeon; }
    bool IsWood() const { return resourceType == ResourceType::Wood; }
    bool IsStone() const { return resourceType == ResourceType::Stone || IsDungeonRock(); }
    void Spawn(const engine::ObjectTemplate& recipe) const;
    /// Whether the active relic is `relic`; no relic manager: none.
    static bool IsRelicActive(RelicType relic);
    static void ShakeCamera();
    engine::Sequence ToolSequence();
    engine::Sequence FoodSequence();
};

}  // namespace game
