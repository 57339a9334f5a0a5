/*
 * Drives the on-screen feedback of a running game through its manager: alert texts, pooled
 * pop-ups, tabs, the splash, button rows, the loading indicator and zone particles. A test starts
 * the game in a harness, calls the manager, steps game time and reads the scene objects it
 * changed. Text channels own one object and a busy flag, while pools hand out the first inactive
 * entry; both drop a request they cannot serve instead of queueing it. Waits are built from the
 * manager's own timer fields, with a small margin on either side of the moment under test, so
 * changed timings do not break the checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/startup/GameManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/startup/GameManager.h"
#include "game/ui/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/LogCapture.h"

using namespace engine;
using namespace game;

namespace {

/// A played "PlayerBase" whose first frame has run (the manager has started).
struct Feedback {
    // The order of these two members matters: the reference below binds to the instance that
    // exists only once the harness has started the game.
    GameHarness h;
    AnimationsManager& m;
    Feedback() : m(*AnimationsManager::instance) { h.StepFrames(1); }

    /// Silences every source and returns how many voices the mixer plays from then on.
    std::function<size_t()> CountSounds() {
        for (AudioSource* source : h.Runtime().Scenes().FindObjectsOfType<AudioSource>(true)) source->Stop();
        AudioMixer& mixer = h.Runtime().System<AudioMixer>();
        // The baseline is read after the sources are stopped, so sounds from startup do not count.
        // The returned function refers to the mixer and must not be called once this harness is
        // gone.
        size_t before = mixer.ActiveVoiceCount();
        return [&mixer, before] { return mixer.ActiveVoiceCount() - before; };
    }
};

// An unset reference counts as inactive, so callers need no separate null check.
bool Active(const ObjectRef<SceneObject>& object) {
    return object && object->ActiveSelf();
}

int ActiveCount(const std::vector<ObjectRef<SceneObject>>& pool) {
    int n = 0;
    for (const auto& e : pool) n += Active(e) ? 1 : 0;
    return n;
}

// The path must lead to an object with a `Text`, since neither lookup is checked. The result
// refers to the component's own string and follows later changes to it.
const std::string& EntryText(SceneObject& entry, const char* path) {
    return entry.FindChild(path)->GetComponent<Text>()->text;
}

}  // namespace

TEST(AnimationsManager, StartHidesTheSignTabAndEveryAlert) {
    Feedback f;
    EXPECT_FALSE(Active(f.m.signTab));
    EXPECT_FALSE(Active(f.m.worldAlertGO));
    EXPECT_FALSE(Active(f.m.homeAlertGO));
    EXPECT_FALSE(Active(f.m.questAlertGO));
    for (const auto* pool :
         {&f.m.addItemAlertGO, &f.m.addItemAlertUIGO, &f.m.borderUIAlertGO, &f.m.floatingTextGOArr}) {
        // Without this an empty pool would pass the count of zero below and prove nothing.
        EXPECT_FALSE(pool->empty());
        EXPECT_EQ(ActiveCount(*pool), 0);
    }
    EXPECT_EQ(f.h.Find("_AnimationsManager")->GetComponent<AnimationsManager>(), &f.m);
}

TEST(AnimationsManager, BusyWorldChannelDropsTheNewText) {
    Feedback f;
    auto sounds = f.CountSounds();
    f.m.ShowWorldAlertTexts("Not enough coins");
    // The second call finds the channel busy, so it neither replaces the text nor plays the sound.
    f.m.ShowWorldAlertTexts("Too far away");  // same frame: the flag is already set
    EXPECT_TRUE(f.m.isWorldAlert);
    EXPECT_EQ(f.m.worldAlertText->text, "Not enough coins");
    EXPECT_EQ(sounds(), 1u);  // the alert sound, once

    // On screen for its timer plus the 2 s fade, and the dropped text never comes.
    const float shown = static_cast<float>(f.m.worldAlertTimer) + 2.0f;
    f.h.Step(shown - 0.1f);
    // Counting starts afresh, so the alert sound from the first text cannot be mistaken for a new
    // one.
    sounds = f.CountSounds();
    f.m.ShowWorldAlertTexts("Still too far");
    EXPECT_EQ(sounds(), 0u);  // dropped, silently
    EXPECT_TRUE(Active(f.m.worldAlertGO));
    EXPECT_EQ(f.m.worldAlertText->text, "Not enough coins");
    // Goes from 0.1 s before the end of the run to 0.1 s after it, which brackets the moment the
    // channel is freed.
    f.h.Step(0.2f);
    EXPECT_FALSE(Active(f.m.worldAlertGO));
    EXPECT_FALSE(f.m.isWorldAlert);
    EXPECT_EQ(f.m.worldAlertText->text, "Not enough coins");

    // Once the flag is cleared the channel takes a new text at once, with its sound.
    sounds = f.CountSounds();
    f.m.ShowWorldAlertTexts("Inventory is full");
    EXPECT_TRUE(Active(f.m.worldAlertGO));
    EXPECT_EQ(f.m.worldAlertText->text, "Inventory is full");
    EXPECT_EQ(sounds(), 1u);
}

TEST(AnimationsManager, TextChannelsAreIndependent) {
    Feedback f;
    auto sounds = f.CountSounds();
    f.m.ShowHomeAlertTexts("home");
    f.m.ShowQuestAlertText("quest");
    EXPECT_EQ(sounds(), 0u);  // only the world channel has a sound
    f.m.ShowWorldAlertTexts("world");
    EXPECT_EQ(sounds(), 1u);
    EXPECT_TRUE(Active(f.m.worldAlertGO) && Active(f.m.homeAlertGO) && Active(f.m.questAlertGO));
    EXPECT_EQ(f.m.worldAlertText->text, "world");
    EXPECT_EQ(f.m.homeAlertText->text, "home");
    EXPECT_EQ(f.m.questAlertText->text, "quest");

    // Each slides to its own destination while it holds.
    f.h.Step(static_cast<float>(f.m.questAlertTimer) - 0.05f);
    Vec3 quest = f.m.questAlertGO->transform().LocalPosition();
    EXPECT_NEAR(quest.x, f.m.xQuestDestAlertText, 0.5f);
    EXPECT_NEAR(quest.y, f.m.yQuestDestAlertText, 0.5f);

    // A busy home channel drops its new text; the quest channel is unaffected.
    f.m.ShowHomeAlertTexts("home again");
    EXPECT_EQ(f.m.homeAlertText->text, "home");
}

namespace {

/// One pooled kind: its entries, how to request one, and what a request shows.
struct PoolCase {
    const char* name;
    // A pointer to member names the pool without needing a manager, so one table can be applied to
    // the fresh manager of each case.
    std::vector<ObjectRef<SceneObject>> AnimationsManager::*pool;
    // The string is the content to look for later: a sprite name for the add-item pool, which
    // shows no text, and the label for the other kinds.
    std::function<void(AnimationsManager&, const std::string&)> show;
    std::function<std::string(SceneObject&)> shown;
};

std::vector<PoolCase> PoolCases() {
    return {
        {"add-item", &AnimationsManager::addItemAlertGO,
         [](AnimationsManager& m, const std::string& s) {
             // The atlas is looked up when the request is made, so a runtime must be alive by
             // then, and the name must exist in the atlas.
             m.ShowAddItemAlert(&Runtime::Current().System<RenderSystem>().Atlas().Get(s));
         },
         [](SceneObject& e) { return e.GetComponent<UIImage>()->sprite->name; }},
        {"add-item UI", &AnimationsManager::addItemAlertUIGO,
         [](AnimationsManager& m, const std::string& s) { m.ShowAddItemUIAlert(m.foxIcon, s); },
         [](SceneObject& e) { return EntryText(e, "Content/Name"); }},
        {"border", &AnimationsManager::borderUIAlertGO,
         [](AnimationsManager& m, const std::string& s) { m.ShowBorderUIAlert(m.heartSprite, s); },
         [](SceneObject& e) { return EntryText(e, "Text"); }},
        {"floating text", &AnimationsManager::floatingTextGOArr,
         [](AnimationsManager& m, const std::string& s) { m.FloatingTextParticles(s, FloatingTextType::XP); },
         [](SceneObject& e) { return EntryText(e, "Text"); }},
    };
}

}  // namespace

TEST(AnimationsManager, PoolsClaimTheFirstFreeEntryInArrayOrder) {
    for (const PoolCase& c : PoolCases()) {
        SCOPED_TRACE(c.name);
        // A new game per case, so no entry is still taken from the kind tested before.
        Feedback f;
        auto& pool = f.m.*(c.pool);
        ASSERT_GE(pool.size(), 3u);
        // Entries 0 and 2 are switched on by hand, leaving a gap at 1. The request must fill the
        // gap; taking the number of busy entries as the next index would land on 2. It also shows
        // that the active state alone marks an entry as taken.
        pool[0]->SetActive(true);  // busy with earlier runs
        pool[2]->SetActive(true);
        // The conversion to `std::string` makes this compare characters; two plain `char` pointers
        // would compare addresses.
        const std::string content = c.name == std::string("add-item") ? "icon/clock" : "next";
        c.show(f.m, content);
        EXPECT_TRUE(Active(pool[1]));
        EXPECT_EQ(c.shown(*pool[1]), content);
        EXPECT_EQ(ActiveCount(pool), 3);
    }
}

TEST(AnimationsManager, FullPoolsDropTheRequestForGood) {
    for (const PoolCase& c : PoolCases()) {
        SCOPED_TRACE(c.name);
        Feedback f;
        const bool sprites = c.name == std::string("add-item");
        auto& pool = f.m.*(c.pool);
        // The requests come without a frame between them, so each must mark its entry as taken
        // immediately for the pool to fill.
        for (size_t i = 0; i < pool.size(); ++i) c.show(f.m, sprites ? "icon/coin" : "kept");
        EXPECT_EQ(ActiveCount(pool), static_cast<int>(pool.size()));
        const std::string dropped = sprites ? "icon/boat" : "dropped";
        c.show(f.m, dropped);
        // Watch every frame until every run is over: the dropped request never appears.
        for (int frame = 0; frame < 210; ++frame) {
            for (const auto& e : pool) {
                if (Active(e)) {
                    ASSERT_NE(c.shown(*e), dropped) << "frame " << frame;
                }
            }
            f.h.StepFrames(1);
        }
        EXPECT_EQ(ActiveCount(pool), 0);
    }
}

// Guards the spacing of alerts requested in the same frame, such as several items picked up at
// once.
TEST(AnimationsManager, ItemsTakenTogetherShowTheirAlertsOneAboveAnother) {
    Feedback f;
    const Sprite* icon = f.m.foxIcon;
    for (int i = 0; i < 3; ++i) {
        f.m.ShowAddItemAlert(icon);
        f.m.ShowAddItemUIAlert(icon, "Wood");
    }
    f.h.Step(0.5f);
    // Rectangles are read straight after this, so the layout has to be brought up to date with the
    // movement of the last half second.
    f.h.Runtime().System<UISystem>().UpdateLayout();
    // With no part given the entry itself is measured; otherwise the named child is, for entries
    // whose visible part sits below the root.
    auto rectsOf = [](const std::vector<ObjectRef<SceneObject>>& pool, const char* part) {
        std::vector<Rect> rects;
        for (const auto& e : pool) {
            if (!Active(e)) continue;
            SceneObject* shown = part ? e->FindChild(part) : e.Get();
            rects.push_back(RectTransformUtility::ScreenRect(*shown->rectTransform()));
        }
        return rects;
    };
    for (const auto& rects :
         {rectsOf(f.m.addItemAlertGO, nullptr), rectsOf(f.m.addItemAlertUIGO, "Content")}) {
        ASSERT_EQ(rects.size(), 3u);
        for (size_t a = 0; a < rects.size(); ++a) {
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const Rect& r = rects[a];
                const Rect& q = rects[b];
                // Two rectangles overlap only if they do so on both axes. The comparisons are
                // strict, so alerts that merely touch pass: one from 0 to 40 and the next starting
                // at 40 fail the test 40 < 40.
                const bool overlap = r.x < q.x + q.width && q.x < r.x + r.width && r.y < q.y + q.height &&
                                     q.y < r.y + r.height;
                EXPECT_FALSE(overlap) << "entries " << a << " and " << b;
            }
        }
    }
}

TEST(AnimationsManager, TwoFloatingTextsInOneFrameUseTwoEntries) {
    Feedback f;
    f.m.FloatingTextParticles("-12", FloatingTextType::ReduceHP);
    f.m.FloatingTextParticles("XP: 40", FloatingTextType::XP);
    auto& pool = f.m.floatingTextGOArr;
    // The first call has already activated its entry when the second looks for a free one, so the
    // texts do not overwrite each other.
    EXPECT_EQ(ActiveCount(pool), 2);
    EXPECT_EQ(EntryText(*pool[0], "Text"), "-12");
    EXPECT_EQ(EntryText(*pool[1], "Text"), "XP: 40");

    // They rise 0.7 world units over a second, fade over the next and free their entries.
    float startY = pool[0]->transform().LocalPosition().y;
    f.h.Step(1.05f);
    EXPECT_GT(pool[0]->transform().LocalPosition().y, startY);
    // Together the two steps make 2.1 s, just past the one-second rise and one-second fade.
    f.h.Step(1.05f);
    EXPECT_EQ(ActiveCount(pool), 0);
}

// Checks the colour both from the lookup and on the label. A value outside the enumeration falls
// back to white.
TEST(AnimationsManager, FloatingTextColoursFollowTheirType) {
    struct Case {
        FloatingTextType type;
        Color expected;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const Case cases[] = {
        {FloatingTextType::ReduceHP, red},
        {FloatingTextType::RestoreHP, red},  // healing is red too
        {FloatingTextType::XP, {1, 235 / 255.0f, 4 / 255.0f, 1}},
        {FloatingTextType::QuestComplete, blue},
        {FloatingTextType::GainSkillPoint, blue},
        {FloatingTextType::ConsumableBonus, {0, 1, 0, 1}},
        {static_cast<FloatingTextType>(99), Color::White()},
    };
    Feedback f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(AnimationsManager::InitFloatingTextColor(c.type), c.expected);
        // Frees the entry used by the previous case, so that each request lands in entry 0, where
        // the label is read.
        f.m.ResetObjectsPool();
        f.m.FloatingTextParticles("7", c.type);
        EXPECT_EQ(f.m.floatingTextGOArr[0]->FindChild("Text")->GetComponent<Text>()->color, c.expected);
    }
}

// Guards against a cancelled run touching an entry that has since been claimed again.
TEST(AnimationsManager, ResetPoolFreesEntriesAndTheOldRunLeavesTheNewOneAlone) {
    Feedback f;
    f.m.ShowBorderUIAlert(f.m.heartSprite, "first");
    f.h.Step(0.5f);
    f.m.ResetObjectsPool();
    EXPECT_EQ(ActiveCount(f.m.borderUIAlertGO), 0);
    // The reset freed entry 0, so this run reuses the very object the first run was animating.
    f.m.ShowBorderUIAlert(f.m.clockIcon, "second");
    SceneObject& entry = *f.m.borderUIAlertGO[0];
    // The first run's hold ended here; the second must still be showing at full opacity.
    f.h.Step(f.m.moveYTimer - 0.5f + 0.2f);
    EXPECT_TRUE(entry.ActiveSelf());
    EXPECT_EQ(EntryText(entry, "Text"), "second");
    EXPECT_FLOAT_EQ(entry.GetComponent<CanvasGroup>()->alpha, 1.0f);
}

// Closing schedules the deactivation for `closeTabTimer` later, and opening the tab again does not
// call it off.
TEST(AnimationsManager, TabClosedAndReopenedWithinCloseTimeIsStillDeactivated) {
    Feedback f;
    SceneObject& tab = *f.m.signTab;
    f.m.Open(tab);
    EXPECT_TRUE(tab.ActiveSelf());
    // Opening activates the tab at scale zero in the same call and then grows it, so it is active
    // before it can be seen.
    EXPECT_EQ(tab.transform().LocalScale().x, 0.0f);
    f.h.Step(f.m.openTabTimer + 0.05f);
    EXPECT_NEAR(tab.transform().LocalScale().x, 1.0f, 1e-3f);

    f.m.Close(&tab);
    f.h.Step(f.m.closeTabTimer * 0.5f);
    f.m.Open(tab);
    EXPECT_TRUE(tab.ActiveSelf());
    // The time is measured from the close, not the reopening: two halves of `closeTabTimer` and a
    // margin of 0.05 s reach the scheduled deactivation.
    f.h.Step(f.m.closeTabTimer * 0.5f + 0.05f);
    EXPECT_FALSE(tab.ActiveSelf());

    f.m.Close(nullptr);  // an absent tab is ignored
}

// Tells apart the two uses of the splash fade: covering the screen, which leaves the image up, and
// the final uncovering, which removes it and sets off the warm-up.
TEST(AnimationsManager, FadeSplashWithoutDisableLeavesTheSplash) {
    Feedback f;
    // The fade that removes the splash starts the character panel's warm-up: the game manager
    // has the tab manager activate the panel at scale 0.
    SceneObject& panel = f.h.Find("_AnimationsManager")->GetScene().CreateObject("PlayerStatsStandIn");
    // It must begin inactive, or `warmedUp` could not tell an activation by the game from the
    // initial state.
    panel.SetActive(false);
    ASSERT_NE(UIManager::instance.Get(), nullptr);
    UIManager::instance->playerStatsTab = &panel;
    auto warmedUp = [&] { return panel.ActiveSelf() && panel.transform().LocalScale().x == 0.0f; };
    auto alpha = [&] { return f.m.splashImageGO->GetComponent<CanvasGroup>()->alpha; };

    // The two times add up to 1.5 s, so the 3 s step goes well past the end; the splash stays,
    // fully opaque, and no warm-up follows.
    f.m.FadeSplashImage(false, 1.0f, 0.5f, false);  // cover the screen and stay
    EXPECT_TRUE(f.m.splashImage->Enabled());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    f.h.Step(3.0f);
    EXPECT_TRUE(Active(f.m.splashImageGO));
    EXPECT_TRUE(f.m.splashImage->Enabled());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FALSE(warmedUp());

    f.m.FadeSplashImage(true, 3.0f, 0.0f, true);  // the game's start: uncover, then hand over
    // Looks 0.1 s before and 0.1 s after the end of the three-second fade, to show that the
    // warm-up and the removal wait for it to finish.
    f.h.Step(2.9f);
    EXPECT_FALSE(warmedUp());
    EXPECT_TRUE(Active(f.m.splashImageGO));
    f.h.Step(0.2f);
    EXPECT_TRUE(warmedUp());
    EXPECT_FALSE(Active(f.m.splashImageGO));
    EXPECT_FALSE(f.m.splashImage->Enabled());
}

/// An active stand-in for the row of panel buttons, which the game manager hides at the end of
/// the tab buttons' exit animation.
SceneObject& ButtonsParentStandIn(Feedback& f) {
    SceneObject& parent = f.h.Find("_AnimationsManager")->GetScene().CreateObject("ButtonsParentStandIn");
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded here and the next line guards the access.
    EXPECT_NE(GameManager::instance.Get(), nullptr);
    if (GameManager* game = GameManager::instance.Get()) game->allButtonsParent = &parent;
    return parent;
}

TEST(AnimationsManager, HideTabsButtonsWithAnEmptyRowHidesTheButtonsRowAfterTheDelay) {
    Feedback f;
    ASSERT_TRUE(f.m.tabsArr.empty());
    SceneObject& parent = ButtonsParentStandIn(f);
    f.m.HideTabsButtonsAnim();
    // The row should vanish at `showButDelay` + 0.1 s. The first look is 0.03 s before that and
    // the second 0.02 s after.
    f.h.Step(f.m.showButDelay + 0.1f - 0.03f);
    EXPECT_TRUE(parent.ActiveSelf());
    f.h.Step(0.05f);
    EXPECT_FALSE(parent.ActiveSelf());
}

TEST(AnimationsManager, TabButtonsFadeInOneAfterAnotherAndOutFromTheLast) {
    Feedback f;
    SceneObject& row = f.h.Find("_AnimationsManager")->GetScene().CreateObject("Row");
    std::vector<CanvasGroup*> groups;
    for (int i = 0; i < 3; ++i) {
        SceneObject& button = row.CreateChild("Tab" + std::to_string(i));
        groups.push_back(&button.AddComponent<CanvasGroup>());
        // The row is empty in the loaded scene, so the test supplies its own buttons; their order
        // here is the order of fading in.
        f.m.tabsArr.push_back(&button);
    }
    const float step = f.m.showButDelay, fade = f.m.fadeButDelay;
    f.m.ShowTabsButtonsAnim();
    // Showing sets each button transparent in the call itself, before a frame runs, so none
    // flashes up at its old opacity.
    for (CanvasGroup* g : groups) EXPECT_EQ(g->alpha, 0.0f);
    f.h.Step(step + 0.02f);  // the first has begun fading in, the last has not
    EXPECT_GT(groups[0]->alpha, 0.0f);
    EXPECT_EQ(groups[2]->alpha, 0.0f);
    // Long enough for three staggered starts plus the full fade of the last button.
    f.h.Step(3 * step + fade + 0.1f);
    for (CanvasGroup* g : groups) EXPECT_FLOAT_EQ(g->alpha, 1.0f);

    // Hooked up only now, so the hiding checked below comes from the exit animation and not from
    // the entrance.
    SceneObject& parent = ButtonsParentStandIn(f);
    f.m.HideTabsButtonsAnim();
    f.h.Step(step + 0.02f);
    // The exit runs backwards: the last button is already fading while the first is still opaque,
    // and the parent stays active until the end.
    EXPECT_LT(groups[2]->alpha, 1.0f);
    EXPECT_FLOAT_EQ(groups[0]->alpha, 1.0f);
    EXPECT_TRUE(parent.ActiveSelf());
    f.h.Step(3 * step + fade + 0.1f);
    for (CanvasGroup* g : groups) EXPECT_FLOAT_EQ(g->alpha, 0.0f);
    EXPECT_FALSE(parent.ActiveSelf());
}

TEST(AnimationsManager, ButtonPunchReturnsToItsScale) {
    Feedback f;
    SceneObject& button = *f.m.signTab;
    f.m.OpenTabIncreaseScale(button);
    f.h.StepFrames(2);  // near the punch's first peak
    EXPECT_GT(button.transform().LocalScale().x, 1.1f);
    // A second punch taken from the enlarged scale would settle there. Starting over from one is
    // what lets repeated presses end at the normal size.
    f.m.OpenTabIncreaseScale(button);  // pressed again mid-punch: starts over from scale one
    f.h.Step(f.m.tweenDuration + 0.05f);
    EXPECT_NEAR(button.transform().LocalScale().x, 1.0f, 1e-3f);
}

TEST(AnimationsManager, LoadingIndicatorFadesInAndOut) {
    Feedback f;
    SceneObject& bunny = *f.m.bunnyLoadingAnimGO;
    EXPECT_FALSE(bunny.ActiveSelf());
    f.m.EnableBunny(0.5f);
    f.h.StepFrames(1);
    EXPECT_FALSE(bunny.ActiveSelf());  // appears 0.05 s later
    // The 0.05 s delay and the 0.5 s fade end at 0.55 s, which this step passes.
    f.h.Step(0.6f);
    EXPECT_TRUE(bunny.ActiveSelf());
    EXPECT_FLOAT_EQ(bunny.GetComponent<CanvasGroup>()->alpha, 1.0f);
    f.m.DisableBunny(0.5f);
    // 0.45 s into the half-second fade the object must still be active; 0.1 s later it must be
    // gone.
    f.h.Step(0.45f);
    EXPECT_TRUE(bunny.ActiveSelf());
    f.h.Step(0.1f);
    EXPECT_FALSE(bunny.ActiveSelf());
}

TEST(AnimationsManager, ZoneParticlesFollowTheTable) {
    Feedback f;
    struct Case {
        ZoneParticles zone;
        bool dust, cloud, wind, orange, blue, snow;
    };
    const Case cases[] = {
        {ZoneParticles::Island, false, true, true, true, true, false},
        {ZoneParticles::Desert, true, false, true, false, false, false},
        {ZoneParticles::Dungeon, false, false, true, false, false, false},
        {ZoneParticles::House, false, false, false, false, false, false},
        {ZoneParticles::Snowpeaks, false, false, true, false, false, true},
    };
    // One manager serves the rows in turn, so each row also checks that emitters left on by the
    // previous zone are stopped: going from Island to Desert turns the clouds off and the dust on.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.zone));
        f.m.UpdateZoneParticles(c.zone);
        EXPECT_EQ(f.m.dustparticles->IsEmitting(), c.dust);
        EXPECT_EQ(f.m.cloudParticles->IsEmitting(), c.cloud);
        EXPECT_EQ(f.m.windParticles->IsEmitting(), c.wind);
        EXPECT_EQ(f.m.butterflyOrangeParticles->IsEmitting(), c.orange);
        EXPECT_EQ(f.m.butterflyBlueParticles->IsEmitting(), c.blue);
        EXPECT_EQ(f.m.snowParticles->IsEmitting(), c.snow);
    }
    // Snow is still on from the last row, so a fallback that stopped the emitters would be caught
    // here.
    f.m.UpdateZoneParticles(static_cast<ZoneParticles>(42));  // changes nothing
    EXPECT_TRUE(f.m.snowParticles->IsEmitting());

    f.m.HealParticlesEffect();
    f.h.StepFrames(2);
    EXPECT_GT(f.m.heartParticles->ParticleCount(), 0);
    // A looping effect would still have live particles after this wait.
    f.h.Step(2.0f);
    EXPECT_FALSE(f.m.heartParticles->IsAlive());  // once, not looping
}

// Ties each field to its sprite by name, as the two are spelled differently: `questionMarkSprite`
// must hold `icon/question_mark`.
TEST(AnimationsManager, IconCatalogueComesFromTheIconSprites) {
    Feedback f;
    EXPECT_EQ(f.m.heartSprite->name, "icon/heart");
    EXPECT_EQ(f.m.questioMarkSprite->name, "icon/question_mark");
    EXPECT_EQ(f.m.transSprite->name, "icon/trans");
    EXPECT_EQ(f.m.potionsHut->name, "icon/potions_hut");
    EXPECT_EQ(f.m.clockIcon->name, "icon/clock");
}

TEST(AnimationsManager, DuplicateIsLoggedAndItsObjectRemoved) {
    // Declared outside the block, so it is still recording while the game inside is torn down and
    // the count covers that too.
    test_support::LogCapture log;
    {
        Feedback f;
        Scene& scene = f.h.Find("_AnimationsManager")->GetScene();
        scene.CreateObject("SecondAnimationsManager").AddComponent<AnimationsManager>();
        // The duplicate's object is looked for only after a frame has run; the first manager must
        // remain the instance.
        f.h.StepFrames(1);
        EXPECT_EQ(f.h.Find("SecondAnimationsManager"), nullptr);
        EXPECT_EQ(AnimationsManager::instance.Get(), &f.m);
    }
    EXPECT_EQ(log.CountContaining("More than one Animation Manager in the scene!"), 1);
}
