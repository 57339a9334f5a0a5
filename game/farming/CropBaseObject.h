#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class UIImage;
struct Sprite;
}  // namespace engine

namespace game {

class CropTimer;

/// A crop plot's looks and stage flags. It lives on the plot's object beside its CropTimer,
/// which decides the stages; this class shows them: the emote icon over the plot (the next
/// action), the soil, the plant, the watering splash, the harvest pull and the particles.
///
/// Stage flags: c0 the grass is cleared, c1 a seed is sown, c2 to c6 growth steps 1 to 5 done
/// (c6 ripe), c7 never set. Watering flags w0 to w4: that watering was given and its wait began.
class CropBaseObject : public engine::Component {
public:
    static constexpr int kStageCompleteCount = 8;
    static constexpr int kStageStartedCount = 5;
    /// The crop sprite's foot below the plot's point: a sown seed, and a growing plant.
    static constexpr float kSeedOffset = 0.2f;
    static constexpr float kGrownOffset = 0.55f;
    /// How long the splash and the pull stay shown (s).
    static constexpr float kWaterAnimSeconds = 1.0f;
    static constexpr float kPullAnimSeconds = 1.5f;
    /// Animator triggers of the splash and the pull.
    static constexpr const char* kWaterTrigger = "waterCrop";
    static constexpr const char* kPullTrigger = "pullCrop";

    /// The icon over the plot (on its action button) that shows the next action.
    engine::ObjectRef<engine::UIImage> emoteIcon;
    engine::ObjectRef<engine::SpriteRenderer> groundSprite;
    /// The plant; a child of the plot whose height follows UpdateCropSpritePosition.
    engine::ObjectRef<engine::SpriteRenderer> cropSprite;
    engine::ObjectRef<engine::Animator> waterAnim;
    engine::ObjectRef<engine::Animator> pullCropAnim;
    /// The picture of the pulled crop, shown with the pull (a child of the pull's object).
    engine::ObjectRef<engine::SpriteRenderer> pullCropItemSprite;
    engine::ObjectRef<engine::ParticleSystem> cleanParticles, waterParticls, plantParticles, harvestParticles,
        plantDustParticles;
    std::array<bool, kStageCompleteCount> isStageCompleted{};
    std::array<bool, kStageStartedCount> isStageStarted{};
    /// The crop growing here; -1 for none.
    int curCropID = -1;
    engine::ObjectRef<CropTimer> cropTimer;

    /// Hides the splash and the pull.
    void Awake() override;
    /// Takes the timer beside it and loads the crop growing here (absent: crop 0).
    void Start() override;

    /// Places the crop sprite at the plot's height minus the seed or the grown offset; its x and
    /// depth stay.
    void UpdateCropSpritePosition(bool isSeed);
    /// Shows the watering splash for kWaterAnimSeconds.
    void EnableWaterAnim();
    /// Shows the harvest pull with the crop's picture for kPullAnimSeconds.
    void EnableCropAnim(const engine::Sprite* cropPicture);
    /// Sets the emote, the soil and the plant at once (a null plant draws nothing).
    void ShowLook(const engine::Sprite* emote, const engine::Sprite* ground, const engine::Sprite* crop);

    /// Plays one of the plot's particle effects (an unset one is skipped).
    static void PlayParticles(const engine::ObjectRef<engine::ParticleSystem>& particles);

private:
    engine::Sequence HideAfter(engine::ObjectRef<engine::Animator> animator, float seconds);
    static void ShowAnimator(engine::Animator* animator, bool shown);
};

}  // namespace game
