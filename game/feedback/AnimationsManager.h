#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Enums.h"

namespace engine {
struct Sprite;
class ParticleSystem;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class ScreenAnchor;

/// The game's feedback, one manager singleton on "_AnimationsManager": three single-slot text
/// alerts (world, home, quest), three pools of image alerts (add-item, add-item UI, border),
/// pooled floating texts, the open/close animation of every panel, the button punch, the
/// staggered tab-button row, the full-screen splash, the loading indicator, and the zone and
/// healing particles. Callers pass texts already localized.
///
/// Every alert run is a timed sequence of this manager that owns its channel or pool entry
/// from the call that shows it until it hides it; a busy channel or a full pool drops the
/// request (nothing is queued). An entry is free exactly when its object is inactive.
class AnimationsManager : public engine::Component {
public:
    static engine::ObjectRef<AnimationsManager> instance;
    static constexpr const char* kHostName = "_AnimationsManager";

    // ---- Tabs
    float openTabTimer = 0.25f;
    float closeTabTimer = 0.2f;

    // ---- Text alerts: the local position each slides to, its slide and hold time (whole
    // seconds), its text and object (with a canvas group), and the run-time busy flag.
    int xQuestDestAlertText = 0, yQuestDestAlertText = 0;
    int questAlertTimer = 2;
    engine::ObjectRef<engine::Text> questAlertText;
    engine::ObjectRef<engine::SceneObject> questAlertGO;
    bool isQuestAlert = false;

    int xWorldDestAlertText = 0, yWorldDestAlertText = 0;
    int worldAlertTimer = 2;
    engine::ObjectRef<engine::Text> worldAlertText;
    engine::ObjectRef<engine::SceneObject> worldAlertGO;
    bool isWorldAlert = false;

    int xHomeDestAlertText = 0, yHomeDestAlertText = 0;
    int homeAlertTimer = 2;
    engine::ObjectRef<engine::Text> homeAlertText;
    engine::ObjectRef<engine::SceneObject> homeAlertGO;
    bool isHomeAlert = false;

    // ---- Add-item alerts: each entry has a canvas group and an image of its own.
    int xAddItemDestAlertText = 0, yAddItemDestAlertText = 0;
    int addItemAlertTimer = 1;
    std::vector<engine::ObjectRef<engine::SceneObject>> addItemAlertGO;

    // ---- Add-item UI alerts: each entry has a canvas group; its first child holds the image
    // (first grandchild) and the name text (second grandchild).
    int xAddItemUIDestAlertText = 0, yAddItemUIDestAlertText = 0;
    int addItemUIAlertTimer = 2;
    float addItemUIAlertTimerFadeOutTimer = 1.0f;
    std::vector<engine::ObjectRef<engine::SceneObject>> addItemAlertUIGO;

    // ---- Border alerts: each entry has a canvas group; its second child is the text, the
    // first child of its third child the image. They move down `moveYDist` canvas units.
    float moveYDist = 96.0f;
    float moveYTimer = 1.5f;
    float fadeTimer = 1.0f;
    std::vector<engine::ObjectRef<engine::SceneObject>> borderUIAlertGO;

    // ---- Button punch
    float tweenDuration = 0.3f;
    float increaseSizeBy = 1.2f;

    // ---- Particles
    engine::ObjectRef<engine::ParticleSystem> heartParticles;
    engine::ObjectRef<engine::ParticleSystem> dustparticles, cloudParticles, windParticles;
    engine::ObjectRef<engine::ParticleSystem> butterflyOrangeParticles, butterflyBlueParticles, snowParticles;

    // ---- Floating texts: each entry's first child has a canvas group and the text. The entries
    // live under `floatingTextAnchor`, which keeps them over the character; their world-unit
    // offsets are converted to canvas units through it.
    std::vector<engine::ObjectRef<engine::SceneObject>> floatingTextGOArr;
    engine::ObjectRef<ScreenAnchor> floatingTextAnchor;

    // ---- Tab-button row (display order; each has a canvas group). The buttons belong to
    // other panels, which fill this; an empty row is fine.
    std::vector<engine::ObjectRef<engine::SceneObject>> tabsArr;
    float showButDelay = 0.06f;
    float fadeButDelay = 0.2f;

    // ---- Splash, sign tab, loading indicator
    engine::ObjectRef<engine::UIImage> splashImage;
    engine::ObjectRef<engine::SceneObject> splashImageGO;
    engine::ObjectRef<engine::SceneObject> signTab;
    /// Has a canvas group and a UISpriteAnimation.
    engine::ObjectRef<engine::SceneObject> bunnyLoadingAnimGO;

    // ---- The shared icon catalogue other managers pass to the alerts (atlas-owned).
    const engine::Sprite* playerDiedSprite = nullptr;
    const engine::Sprite* dungeonTeleportSprite = nullptr;
    const engine::Sprite* dungeonCompletedSprite = nullptr;
    const engine::Sprite* heartSprite = nullptr;
    const engine::Sprite* questioMarkSprite = nullptr;
    const engine::Sprite* resetTalentsIcon = nullptr;
    const engine::Sprite* brewingIcon = nullptr;
    const engine::Sprite* craftingIcon = nullptr;
    const engine::Sprite* fishingIcon = nullptr;
    const engine::Sprite* cookingIcon = nullptr;
    const engine::Sprite* armory = nullptr;
    const engine::Sprite* tavern = nullptr;
    const engine::Sprite* potionsHut = nullptr;
    const engine::Sprite* generalGoods = nullptr;
    const engine::Sprite* fishingHut = nullptr;
    const engine::Sprite* boatIcon = nullptr;
    const engine::Sprite* foxIcon = nullptr;
    const engine::Sprite* waterIcon = nullptr;
    const engine::Sprite* clockIcon = nullptr;
    const engine::Sprite* transSprite = nullptr;

    void Awake() override;
    /// Hides the sign tab and every alert.
    void Start() override;

    // ---- Text alerts. Ignored (dropped) while the channel shows one; otherwise the text is
    // on screen for the channel's timer plus a 2 s fade. Only the world alert plays a sound
    // (SoundManager.PlayAlertMessage).
    void ShowWorldAlertTexts(const std::string& textToShow);
    void ShowHomeAlertTexts(const std::string& textToShow);
    void ShowQuestAlertText(const std::string& textToShow);

    // ---- Pooled alerts: the first free entry in array order, or nothing when all are busy.
    void ShowAddItemAlert(const engine::Sprite* imageToShow);
    void ShowAddItemUIAlert(const engine::Sprite* imageToShow, const std::string& itemName);
    void ShowBorderUIAlert(const engine::Sprite* image, const std::string& text);
    /// A text rising over the character for 1 s and fading over 1 s, coloured by its type.
    void FloatingTextParticles(const std::string& amount, FloatingTextType floatingTextType);
    /// The colour of a floating text of this type (RestoreHP is red like ReduceHP).
    static engine::Color InitFloatingTextColor(FloatingTextType floatingTextType);

    // ---- Panels and buttons
    /// Shows a tab: scale 0 at once, then ease-out-back to full size over openTabTimer.
    void Open(engine::SceneObject& gameObject);
    /// Shrinks a tab (ease-in-back over closeTabTimer) and then deactivates it, even if it was
    /// opened again meanwhile. A null tab is ignored.
    void Close(engine::SceneObject* gameObject);
    /// A punch of a pressed button toward increaseSizeBy times its size, back to where it was.
    /// A punch during an earlier one cancels it and starts from scale one.
    void OpenTabIncreaseScale(engine::SceneObject& gameObjectRef);
    /// Fades the tab buttons in one after another, showButDelay apart.
    void ShowTabsButtonsAnim();
    /// Fades them out from the last to the first, then hides the row
    /// (GameManager.DisableButtonsParent) showButDelay + 0.1 s after the first one started fading.
    void HideTabsButtonsAnim();
    /// Every tab button's alpha to 0 at once.
    void ResetTabsButtons();

    // ---- Loading indicator and splash
    /// Shows the loading indicator 0.05 s from now, playing, fading in over `fadeOutTimer` s.
    void EnableBunny(float fadeOutTimer);
    /// Fades it out over `fadeOutTimer` s, then stops and hides it.
    void DisableBunny(float fadeOutTimer);
    /// Turn the splash image's drawing on or off; nothing else changes.
    void EnableSplashImage();
    void DisableSplashImage();
    /// A full-screen fade: `isFadeOut` uncovers the scene (alpha 1 to 0), otherwise covers it,
    /// over `fadeTime` s. After `fadeTime` + `disableSplashDelay` s, with `disableSplashImage`
    /// it starts the character panel's warm-up (GameManager.InitPlayerStatsFirstLoad) and
    /// removes the splash; without, the splash stays as it is.
    void FadeSplashImage(bool isFadeOut, float fadeTime, float disableSplashDelay, bool disableSplashImage);

    // ---- Particles
    /// Plays the zone's ambience set and stops the others (running particles finish).
    void UpdateZoneParticles(ZoneParticles zone);
    void InitIslandParticles();
    void InitDesertParticles();
    void InitDungeonParticles();
    void InitHouseInteriorsParticles();
    void InitSnowpeaksParticles();
    /// One burst of healing hearts over the character.
    void HealParticlesEffect();

    // ---- Reset
    /// Hides the three text alerts and every pool entry (the busy flags are left to the runs).
    void DeactivateAlerts();
    /// Deactivates every entry of the four pools, freeing them at once.
    void ResetObjectsPool();

private:
    using EntryRef = engine::ObjectRef<engine::SceneObject>;

    /// Claims the first inactive entry of `pool` (activating it is the caller's next step).
    engine::SceneObject* ClaimEntry(const std::vector<EntryRef>& pool, uint64_t& claim);
    /// False once the entry was freed by a reset and claimed by another run.
    bool StillOwns(const EntryRef& entry, uint64_t claim) const;
    void StartTextAlert(const EntryRef& alert, const engine::ObjectRef<engine::Text>& text,
                        const std::string& textToShow, int x, int y, int timer, bool& flag);
    float CanvasUnitsPerWorldUnit() const;

    engine::Sequence TextAlertRun(EntryRef alert, int timer, bool* flag);
    engine::Sequence PooledRun(EntryRef entry, uint64_t claim, float hold, float fadeSeconds, bool fadeChild);
    engine::Sequence CloseRun(EntryRef tab);
    engine::Sequence ShowTabsButtonsRun();
    engine::Sequence HideTabsButtonsRun();
    engine::Sequence EnableBunnyRun(float fadeSeconds);
    engine::Sequence DisableBunnyRun(float fadeSeconds);
    engine::Sequence FadeSplashRun(float waitSeconds, bool disableSplash);

    std::unordered_map<const engine::SceneObject*, uint64_t> claims_;
    uint64_t nextClaim_ = 1;
    struct Punch {
        EntryRef target;
        int tweenId = 0;
    };
    std::vector<Punch> punches_;
};

}  // namespace game
