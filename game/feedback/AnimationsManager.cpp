/*
 * Shows alerts, floating texts, panel and button animations, the splash and particles, usually by
 * setting a starting state at once, starting tweens and leaving the later steps to a timed
 * sequence. A text alert is guarded by its busy flag, which only its own sequence clears. Pooled
 * alerts instead go through ClaimEntry, which hands out an inactive object with a claim number,
 * and PooledRun, which checks that number after each wait before it touches the object. Sequences
 * look objects up again after waiting, since a reference may have become empty meanwhile.
 */
#include "game/feedback/AnimationsManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/ScreenAnchor.h"
#include "game/startup/GameManager.h"
#include "game/ui/UISpriteAnimation.h"

using namespace engine;

namespace game {

ObjectRef<AnimationsManager> AnimationsManager::instance;

namespace {

// Text alerts fade out over this long after their hold.
constexpr float kTextAlertFadeSeconds = 2.0f;
// Add-item alerts fade out over this long.
constexpr float kAddItemFadeSeconds = 0.5f;
// Border alerts start with this much of them showing below the top edge.
constexpr Vec2 kBorderStart{0.0f, -19.0f};
// Floating texts: start one world unit over the character, rise 0.7 over 1 s, fade over 1 s.
constexpr float kFloatingStartHeight = 1.0f;
constexpr float kFloatingRise = 0.7f;
constexpr float kFloatingSeconds = 1.0f;
// The loading indicator appears this long after EnableBunny.
constexpr float kBunnyShowDelay = 0.05f;

// Accepts null and returns null for it, so SetAlpha and TweenAlpha can be given the result of a
// lookup directly; an object without a canvas group is silently left alone.
CanvasGroup* GroupOf(SceneObject* object) {
    return object ? object->GetComponent<CanvasGroup>() : nullptr;
}

void SetAlpha(SceneObject* object, float alpha) {
    if (CanvasGroup* group = GroupOf(object)) group->alpha = alpha;
}

void TweenAlpha(SceneObject* object, float to, float seconds) {
    if (CanvasGroup* group = GroupOf(object)) Tween::Alpha(*group, to, seconds);
}

void Play(const ObjectRef<ParticleSystem>& system) {
    if (ParticleSystem* p = system.Get()) p->Play();
}

void Stop(const ObjectRef<ParticleSystem>& system) {
    if (ParticleSystem* p = system.Get()) p->Stop();
}

}  // namespace

void AnimationsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one Animation Manager in the scene!");
}

void AnimationsManager::Start() {
    if (SceneObject* tab = signTab.Get()) tab->SetActive(false);
    DeactivateAlerts();
}

// ---- Text alerts -------------------------------------------------------------------------

void AnimationsManager::ShowWorldAlertTexts(const std::string& textToShow) {
    // The busy check comes before the sound, so a dropped request is silent as well as invisible.
    if (isWorldAlert) return;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayAlertMessage();
    StartTextAlert(worldAlertGO, worldAlertText, textToShow, xWorldDestAlertText, yWorldDestAlertText,
                   worldAlertTimer, isWorldAlert);
}

void AnimationsManager::ShowHomeAlertTexts(const std::string& textToShow) {
    if (isHomeAlert) return;
    StartTextAlert(homeAlertGO, homeAlertText, textToShow, xHomeDestAlertText, yHomeDestAlertText,
                   homeAlertTimer, isHomeAlert);
}

void AnimationsManager::ShowQuestAlertText(const std::string& textToShow) {
    if (isQuestAlert) return;
    StartTextAlert(questAlertGO, questAlertText, textToShow, xQuestDestAlertText, yQuestDestAlertText,
                   questAlertTimer, isQuestAlert);
}

// Shared by the three text channels. The caller must have checked the flag, since this method
// overwrites whatever the channel is showing.
void AnimationsManager::StartTextAlert(const EntryRef& alert, const ObjectRef<Text>& text,
                                       const std::string& textToShow, int x, int y, int timer, bool& flag) {
    // The flag is set within the call, so a second request in the same frame is dropped.
    flag = true;
    // Only the display depends on the object. The sequence below starts even without it, so the
    // flag is still cleared and the channel does not stay busy for good.
    if (SceneObject* object = alert.Get()) {
        SetAlpha(object, 1.0f);
        if (RectTransform* rect = object->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
        object->SetActive(true);
        if (Text* t = text.Get()) t->text = textToShow;
        // The slide starts from the position reset above and lasts as long as the hold, so the
        // text arrives just as the fade begins.
        Tween::MoveLocal(*object, {static_cast<float>(x), static_cast<float>(y), 0.0f},
                         static_cast<float>(timer))
            .SetEase(Ease::OutQuart);
    }
    StartSequence(TextAlertRun(alert, timer, &flag));
}

// Takes the reference by value because the sequence outlives the call that started it. With a
// timer of 2 the alert holds for 2 s and fades for 2 s, so the channel accepts a new text after
// about 4 s.
Sequence AnimationsManager::TextAlertRun(EntryRef alert, int timer, bool* flag) {
    co_await Wait(static_cast<float>(timer));
    TweenAlpha(alert.Get(), 0.0f, kTextAlertFadeSeconds);
    co_await Wait(kTextAlertFadeSeconds);
    // The object is hidden before the flag is released, so this run cannot hide an alert that a
    // later request has just shown.
    if (SceneObject* object = alert.Get()) object->SetActive(false);
    *flag = false;  // the flag is a field of this manager, which owns the sequence
}

// ---- Pooled alerts -----------------------------------------------------------------------

SceneObject* AnimationsManager::ClaimEntry(const std::vector<EntryRef>& pool, uint64_t& claim) {
    // Array order decides which entry is used, and activity is the only sign of being taken. The
    // caller therefore has to activate the entry before anything else claims from the same pool,
    // or the same object would be handed out twice.
    for (const EntryRef& entry : pool) {
        SceneObject* object = entry.Get();
        if (!object || object->ActiveSelf()) continue;
        // A run whose entry was freed by a reset may still be waiting; its fade tweens must not
        // reach the new run, and the claim number tells the old run it no longer owns it.
        Tween::Cancel(*object);
        // Floating texts fade their first child instead of the entry itself, so a leftover fade
        // may be running on the child and has to be cancelled separately.
        if (SceneObject* child = object->Child(0)) Tween::Cancel(*child);
        // Numbers are never reused while the manager lives. Storing the new one replaces the
        // previous owner's: if run 5 held this object and run 8 claims it, run 5 finds 8 in the
        // map and stops.
        claim = nextClaim_++;
        claims_[object] = claim;
        return object;
    }
    return nullptr;
}

// An emptied reference counts as lost ownership. PooledRun relies on this, as it uses the entry
// without a null check of its own after a true result.
bool AnimationsManager::StillOwns(const EntryRef& entry, uint64_t claim) const {
    SceneObject* object = entry.Get();
    if (!object) return false;
    auto it = claims_.find(object);
    return it != claims_.end() && it->second == claim;
}

// The common ending of all pooled alerts: hold, fade, deactivate. Deactivation is what returns the
// entry to its pool, so an entry is unavailable for hold plus fadeSeconds unless a reset frees it
// earlier.
Sequence AnimationsManager::PooledRun(EntryRef entry, uint64_t claim, float hold, float fadeSeconds,
                                      bool fadeChild) {
    co_await Wait(hold);
    if (!StillOwns(entry, claim)) co_return;
    // The entry is still what gets claimed and deactivated; fadeChild only moves the fade to the
    // object that carries the canvas group.
    SceneObject* faded = fadeChild ? entry->Child(0) : entry.Get();
    TweenAlpha(faded, 0.0f, fadeSeconds);
    co_await Wait(fadeSeconds);
    // The entry may have changed hands during the fade too. Without this second check an old run
    // would hide the new owner's alert halfway through.
    if (!StillOwns(entry, claim)) co_return;
    entry->SetActive(false);
}

void AnimationsManager::ShowAddItemAlert(const Sprite* imageToShow) {
    uint64_t claim = 0;
    SceneObject* entry = ClaimEntry(addItemAlertGO, claim);
    if (!entry) return;
    // The previous run left the alpha at 0 and the entry at its destination, so both are put back
    // before the entry is shown again.
    SetAlpha(entry, 1.0f);
    if (RectTransform* rect = entry->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    entry->SetActive(true);
    if (UIImage* image = entry->GetComponent<UIImage>()) image->sprite = imageToShow;
    float seconds = static_cast<float>(addItemAlertTimer);
    Tween::MoveLocal(
        *entry, {static_cast<float>(xAddItemDestAlertText), static_cast<float>(yAddItemDestAlertText), 0.0f},
        seconds)
        .SetEase(Ease::OutQuart);
    // With the default timer of 1 the entry slides for 1 s and fades for 0.5 s, so it is free
    // again after about 1.5 s.
    StartSequence(PooledRun(entry, claim, seconds, kAddItemFadeSeconds, false));
}

void AnimationsManager::ShowAddItemUIAlert(const Sprite* imageToShow, const std::string& itemName) {
    uint64_t claim = 0;
    SceneObject* entry = ClaimEntry(addItemAlertUIGO, claim);
    if (!entry) return;
    SetAlpha(entry, 1.0f);
    if (RectTransform* rect = entry->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    entry->SetActive(true);
    // The child order in the scene is part of the contract: icon first, name second. A missing
    // child leaves that part unchanged, while the alert still runs.
    if (SceneObject* content = entry->Child(0)) {
        if (SceneObject* icon = content->Child(0)) {
            if (UIImage* image = icon->GetComponent<UIImage>()) image->sprite = imageToShow;
        }
        if (SceneObject* name = content->Child(1)) {
            if (Text* text = name->GetComponent<Text>()) text->text = itemName;
        }
    }
    float seconds = static_cast<float>(addItemUIAlertTimer);
    Tween::MoveLocal(
        *entry,
        {static_cast<float>(xAddItemUIDestAlertText), static_cast<float>(yAddItemUIDestAlertText), 0.0f},
        seconds)
        .SetEase(Ease::OutQuart);
    // The defaults give a 2 s slide and a 1 s fade, so each entry is taken for about 3 s; further
    // requests are dropped once every entry is in that state.
    StartSequence(PooledRun(entry, claim, seconds, addItemUIAlertTimerFadeOutTimer, false));
}

void AnimationsManager::ShowBorderUIAlert(const Sprite* image, const std::string& text) {
    uint64_t claim = 0;
    SceneObject* entry = ClaimEntry(borderUIAlertGO, claim);
    if (!entry) return;
    SetAlpha(entry, 1.0f);
    // This has to come before the tween below, which computes its target from the current
    // position; otherwise a reused entry would start from where its last run ended and move
    // further down each time.
    if (RectTransform* rect = entry->rectTransform()) rect->SetAnchoredPosition(kBorderStart);
    if (SceneObject* label = entry->Child(1)) {
        if (Text* t = label->GetComponent<Text>()) t->text = text;
    }
    if (SceneObject* frame = entry->Child(2)) {
        if (SceneObject* icon = frame->Child(0)) {
            if (UIImage* i = icon->GetComponent<UIImage>()) i->sprite = image;
        }
    }
    entry->SetActive(true);
    SetAlpha(entry, 1.0f);
    // Border alerts live on a screen canvas, whose world units are canvas units.
    Tween::MoveY(*entry, entry->transform().Position().y - moveYDist, moveYTimer).SetEase(Ease::InOutSine);
    // The hold equals the slide time, so the fade starts when the entry stops moving: 1.5 s down
    // and 1 s of fading with the defaults.
    StartSequence(PooledRun(entry, claim, moveYTimer, fadeTimer, false));
}

void AnimationsManager::FloatingTextParticles(const std::string& amount, FloatingTextType floatingTextType) {
    uint64_t claim = 0;
    SceneObject* entry = ClaimEntry(floatingTextGOArr, claim);
    if (!entry) return;
    // May be null. The text and fade are then skipped, but the entry still completes its run and
    // returns to the pool.
    SceneObject* child = entry->Child(0);
    SetAlpha(child, 1.0f);
    // The entries sit under an anchor over the character; their world-unit offsets (one unit
    // up, rising 0.7) become canvas units at the current zoom. The rise is a local move so the
    // text keeps following a character who walks meanwhile.
    float unit = CanvasUnitsPerWorldUnit();
    if (RectTransform* rect = entry->rectTransform())
        rect->SetAnchoredPosition({0.0f, kFloatingStartHeight * unit});
    if (Text* text = child ? child->GetComponent<Text>() : nullptr) {
        text->text = amount;
        text->color = InitFloatingTextColor(floatingTextType);
    }
    entry->SetActive(true);
    SetAlpha(child, 1.0f);
    // The target is relative to the start position set above. If one world unit were 100 canvas
    // units, the text would start 100 up and rise another 70. The conversion happens once, so a
    // zoom change during the rise does not alter the distance.
    Tween::MoveLocalY(*entry, entry->transform().LocalPosition().y + kFloatingRise * unit, kFloatingSeconds)
        .SetEase(Ease::InOutSine);
    // The hold covers the 1 s rise and the fade takes another second, so an entry is busy for
    // about 2 s.
    StartSequence(PooledRun(entry, claim, kFloatingSeconds, kFloatingSeconds, true));
}

Color AnimationsManager::InitFloatingTextColor(FloatingTextType floatingTextType) {
    switch (floatingTextType) {
        case FloatingTextType::ReduceHP:
        case FloatingTextType::RestoreHP:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case FloatingTextType::XP:
            return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
        case FloatingTextType::QuestComplete:
        case FloatingTextType::GainSkillPoint:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case FloatingTextType::ConsumableBonus:
            return {0.0f, 1.0f, 0.0f, 1.0f};
    }
    // Reached only by a value outside the cases above; a new type without a case of its own shows
    // up white.
    return Color::White();
}

// Without an anchor a fixed scale is used, so floating texts still rise but do not follow the
// zoom.
float AnimationsManager::CanvasUnitsPerWorldUnit() const {
    if (ScreenAnchor* anchor = floatingTextAnchor.Get()) return anchor->CanvasUnitsPerWorldUnit();
    return ScreenAnchor::kFallbackCanvasUnitsPerWorldUnit;
}

// ---- Panels and buttons ------------------------------------------------------------------

void AnimationsManager::Open(SceneObject& gameObject) {
    gameObject.SetActive(true);
    // Set before the tween starts, so the growth begins from nothing whatever scale an earlier
    // Close or Open left behind.
    gameObject.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Tween::Scale(gameObject, {1.0f, 1.0f, 0.0f}, openTabTimer).SetEase(Ease::OutBack);
}

void AnimationsManager::Close(SceneObject* gameObject) {
    if (!gameObject) return;
    StartSequence(CloseRun(gameObject));
}

// The tab is looked up again after the wait, as it may be gone by then. Deactivation waits for the
// full closeTabTimer, because hiding the tab sooner would cut the shrinking short.
Sequence AnimationsManager::CloseRun(EntryRef tab) {
    if (SceneObject* object = tab.Get()) {
        Tween::Scale(*object, {0.0f, 0.0f, 0.0f}, closeTabTimer).SetEase(Ease::InBack);
    }
    co_await Wait(closeTabTimer);
    if (SceneObject* object = tab.Get()) object->SetActive(false);
}

void AnimationsManager::OpenTabIncreaseScale(SceneObject& gameObjectRef) {
    // Repeated presses would otherwise start each punch from a swollen scale and ratchet the
    // button bigger: a punch still running on this button is cancelled and the scale reset.
    std::erase_if(punches_, [](const Punch& p) { return !p.target || !Tween::IsTweening(p.tweenId); });
    // This loop only cancels and resets; the records are removed afterwards, since erasing from
    // the vector here would invalidate the iteration. Finished punches were already dropped above,
    // so the scale is reset only for one that is still running.
    for (const Punch& p : punches_) {
        if (p.target.Get() == &gameObjectRef) {
            Tween::Cancel(p.tweenId);
            gameObjectRef.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    std::erase_if(punches_, [&](const Punch& p) { return p.target.Get() == &gameObjectRef; });
    float to = increaseSizeBy;
    int id = Tween::Scale(gameObjectRef, {to, to, to}, tweenDuration).SetEase(Ease::Punch).Id();
    // The tween id is kept so that the next press can cancel just this punch and leave other
    // tweens on the button running.
    punches_.push_back({&gameObjectRef, id});
}

void AnimationsManager::ResetTabsButtons() {
    for (const EntryRef& button : tabsArr) SetAlpha(button.Get(), 0.0f);
}

void AnimationsManager::ShowTabsButtonsAnim() {
    StartSequence(ShowTabsButtonsRun());
}

// The whole row is made transparent first, so later buttons do not stay visible while they wait
// their turn. With a delay of 0.06 the first button starts fading in after 0.06 s, the second
// after 0.12 s and the third after 0.18 s.
Sequence AnimationsManager::ShowTabsButtonsRun() {
    ResetTabsButtons();
    // A copy: the row may be changed by its panels while this runs.
    std::vector<EntryRef> row = tabsArr;
    for (const EntryRef& button : row) {
        SetAlpha(button.Get(), 0.0f);
        co_await Wait(showButDelay);
        TweenAlpha(button.Get(), 1.0f, fadeButDelay);
    }
    co_await Wait(showButDelay);
}

void AnimationsManager::HideTabsButtonsAnim() {
    StartSequence(HideTabsButtonsRun());
}

Sequence AnimationsManager::HideTabsButtonsRun() {
    // Copied for the same reason as in ShowTabsButtonsRun: changing the vector during a wait would
    // invalidate the iterators used below.
    std::vector<EntryRef> row = tabsArr;
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        co_await Wait(showButDelay);
        TweenAlpha(it->Get(), 0.0f, fadeButDelay);
    }
    co_await Wait(showButDelay + 0.1f);
    // Runs even for an empty row, so the parent is hidden whether or not there were buttons to
    // fade.
    if (GameManager* game = GameManager::instance.Get()) game->DisableButtonsParent();
}

// ---- Loading indicator and splash --------------------------------------------------------

void AnimationsManager::EnableBunny(float fadeOutTimer) {
    StartSequence(EnableBunnyRun(fadeOutTimer));
}

// The alpha is zeroed before the delay and the object activated after it, so the indicator cannot
// flash at full strength before its fade starts.
Sequence AnimationsManager::EnableBunnyRun(float fadeSeconds) {
    SetAlpha(bunnyLoadingAnimGO.Get(), 0.0f);
    co_await Wait(kBunnyShowDelay);
    SceneObject* bunny = bunnyLoadingAnimGO.Get();
    if (!bunny) co_return;
    bunny->SetActive(true);
    if (auto* anim = bunny->GetComponent<UISpriteAnimation>()) anim->Func_PlayUIAnim();
    TweenAlpha(bunny, 1.0f, fadeSeconds);
}

void AnimationsManager::DisableBunny(float fadeOutTimer) {
    StartSequence(DisableBunnyRun(fadeOutTimer));
}

// The animation keeps playing while the indicator fades, and is stopped before the object is
// deactivated.
Sequence AnimationsManager::DisableBunnyRun(float fadeSeconds) {
    TweenAlpha(bunnyLoadingAnimGO.Get(), 0.0f, fadeSeconds);
    co_await Wait(fadeSeconds);
    SceneObject* bunny = bunnyLoadingAnimGO.Get();
    if (!bunny) co_return;
    if (auto* anim = bunny->GetComponent<UISpriteAnimation>()) anim->Func_StopUIAnim();
    bunny->SetActive(false);
}

void AnimationsManager::EnableSplashImage() {
    if (UIImage* image = splashImage.Get()) image->SetEnabled(true);
}

void AnimationsManager::DisableSplashImage() {
    if (UIImage* image = splashImage.Get()) image->SetEnabled(false);
}

// The object and the image's drawing are switched on separately because FadeSplashRun turns both
// off; a later fade would stay invisible if either were left out.
void AnimationsManager::FadeSplashImage(bool isFadeOut, float fadeTime, float disableSplashDelay,
                                        bool disableSplashImage) {
    if (SceneObject* object = splashImageGO.Get()) object->SetActive(true);
    EnableSplashImage();
    if (UIImage* image = splashImage.Get()) {
        SceneObject* object = &image->sceneObject();
        // The starting alpha is forced instead of continuing from the current one, so a fade that
        // interrupts another jumps to fully covered or fully clear first.
        SetAlpha(object, isFadeOut ? 1.0f : 0.0f);
        TweenAlpha(object, isFadeOut ? 0.0f : 1.0f, fadeTime);
    }
    // The cleanup is timed from now, not from the end of the fade: a fade of 1 s with a delay of
    // 0.5 s ends the splash after 1.5 s.
    StartSequence(FadeSplashRun(fadeTime + disableSplashDelay, disableSplashImage));
}

Sequence AnimationsManager::FadeSplashRun(float waitSeconds, bool disableSplash) {
    co_await Wait(waitSeconds);
    // Without the flag nothing follows the wait, which leaves a covering splash in place until
    // another call removes it.
    if (!disableSplash) co_return;
    if (GameManager* game = GameManager::instance.Get()) game->InitPlayerStatsFirstLoad();
    DisableSplashImage();
    if (SceneObject* object = splashImageGO.Get()) object->SetActive(false);
}

// ---- Particles ---------------------------------------------------------------------------

void AnimationsManager::UpdateZoneParticles(ZoneParticles zone) {
    // Each zone's method plays or stops all six ambience systems, so zones can follow one another
    // in any order without leftovers. A system added for one zone needs a line in all five
    // methods. The healing hearts are not part of these sets.
    switch (zone) {
        case ZoneParticles::Island:
            InitIslandParticles();
            break;
        case ZoneParticles::Desert:
            InitDesertParticles();
            break;
        case ZoneParticles::Dungeon:
            InitDungeonParticles();
            break;
        case ZoneParticles::House:
            InitHouseInteriorsParticles();
            break;
        case ZoneParticles::Snowpeaks:
            InitSnowpeaksParticles();
            break;
    }
}

void AnimationsManager::InitIslandParticles() {
    Stop(dustparticles);
    Play(cloudParticles);
    Play(windParticles);
    Play(butterflyOrangeParticles);
    Play(butterflyBlueParticles);
    Stop(snowParticles);
}

void AnimationsManager::InitDesertParticles() {
    Play(dustparticles);
    Stop(cloudParticles);
    Play(windParticles);
    Stop(butterflyOrangeParticles);
    Stop(butterflyBlueParticles);
    Stop(snowParticles);
}

void AnimationsManager::InitDungeonParticles() {
    Stop(dustparticles);
    Stop(cloudParticles);
    Play(windParticles);
    Stop(butterflyOrangeParticles);
    Stop(butterflyBlueParticles);
    Stop(snowParticles);
}

// The only zone set that plays nothing; the other four all keep the wind.
void AnimationsManager::InitHouseInteriorsParticles() {
    Stop(dustparticles);
    Stop(cloudParticles);
    Stop(windParticles);
    Stop(butterflyOrangeParticles);
    Stop(butterflyBlueParticles);
    Stop(snowParticles);
}

void AnimationsManager::InitSnowpeaksParticles() {
    Stop(dustparticles);
    Stop(cloudParticles);
    Play(windParticles);
    Stop(butterflyOrangeParticles);
    Stop(butterflyBlueParticles);
    Play(snowParticles);
}

void AnimationsManager::HealParticlesEffect() {
    Play(heartParticles);
}

// ---- Reset -------------------------------------------------------------------------------

void AnimationsManager::DeactivateAlerts() {
    // Only the objects are hidden. A channel whose run is still waiting keeps dropping requests
    // until that run ends, even though nothing is on screen.
    for (const EntryRef* alert : {&homeAlertGO, &questAlertGO, &worldAlertGO}) {
        if (SceneObject* object = alert->Get()) object->SetActive(false);
    }
    ResetObjectsPool();
}

// The claim numbers stay in place on purpose of ownership: a waiting run whose entry nobody has
// claimed since merely deactivates it once more, while a run whose entry was claimed again sees a
// different number and stops.
void AnimationsManager::ResetObjectsPool() {
    for (const std::vector<EntryRef>* pool :
         {&addItemAlertGO, &addItemAlertUIGO, &borderUIAlertGO, &floatingTextGOArr}) {
        for (const EntryRef& entry : *pool) {
            if (SceneObject* object = entry.Get()) object->SetActive(false);
        }
    }
}

}  // namespace game
