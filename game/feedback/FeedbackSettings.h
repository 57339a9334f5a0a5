#pragma once

#include "engine/core/Math.h"

namespace game {

/// The scene values of the alerts and feedback, in one place: the builder of "PlayerBase" lays
/// out the alert objects and fills AnimationsManager's fields from these. They are layout
/// choices that go with the objects the builder makes, so they live beside it in code rather
/// than in a data file. Durations are game seconds; positions and sizes are canvas units
/// (reference 1280x720, measured from the anchor).
struct FeedbackSettings {
    // ---- Tabs and buttons
    float openTabTimer = 0.25f;
    float closeTabTimer = 0.2f;
    float tweenDuration = 0.3f;   // button punch
    float increaseSizeBy = 1.2f;  // button punch peak, times the normal size
    float showButDelay = 0.06f;   // per tab button, in and out
    float fadeButDelay = 0.2f;

    // ---- Text alerts. Each sits on a holder at `anchor` (a fraction of the screen) plus
    // `holderOffset`, appears at the holder and slides to `destination` over `timer` whole
    // seconds, which is also how long it holds before its 2 s fade.
    struct TextChannel {
        engine::Vec2 anchor;
        engine::Vec2 holderOffset;
        engine::Vec2 destination;
        int timer = 2;
    };
    TextChannel world{{0.5f, 1.0f}, {0.0f, -116.0f}, {0.0f, -24.0f}, 2};  // centre-top, slides down
    TextChannel home{{0.5f, 0.25f}, {0.0f, 0.0f}, {0.0f, 24.0f}, 2};      // lower-middle, slides up
    TextChannel quest{{0.5f, 0.75f}, {0.0f, -44.0f}, {0.0f, 24.0f}, 3};   // upper-middle, slides up
    int alertFontSize = 24;

    // ---- Add-item alerts: an icon rising beside the character's head (the character is at the
    // screen centre), clear of the floating texts above it.
    int addItemPoolSize = 5;
    engine::Vec2 addItemHolderOffset{-76.0f, 56.0f};
    engine::Vec2 addItemDestination{0.0f, 56.0f};
    int addItemAlertTimer = 1;
    float addItemIconSize = 56.0f;
    /// Each entry of the pool rises from its own place, this far above the previous one, so
    /// several items taken at once show one above another instead of on top of each other.
    float addItemStackStep = 62.0f;

    // ---- Add-item UI alerts: icon and name (coins, fox energy) rising at the lower right.
    int addItemUIPoolSize = 5;
    engine::Vec2 addItemUIHolderOffset{-170.0f, 170.0f};  // from the lower-right corner
    engine::Vec2 addItemUIDestination{0.0f, 70.0f};
    int addItemUIAlertTimer = 2;
    float addItemUIAlertTimerFadeOutTimer = 1.0f;
    float addItemUIStackStep = 62.0f;

    // ---- Border alerts: icon and text sliding down from the top edge. An entry starts with
    // 19 units showing below the edge and moves down `moveYDist` canvas units.
    int borderPoolSize = 4;
    engine::Vec2 borderSize{560.0f, 76.0f};
    float moveYDist = 96.0f;
    float moveYTimer = 1.5f;
    float fadeTimer = 1.0f;

    // ---- Floating texts over the character.
    int floatingTextPoolSize = 12;
    int floatingTextFontSize = 22;

    // ---- Loading indicator and splash.
    engine::Vec2 bunnyOffset{-90.0f, 90.0f};  // from the lower-right corner
    float bunnySize = 112.0f;
    float bunnyFrameSeconds = 0.1f;
    engine::Color splashColor = engine::Color::FromBytes(16, 40, 66);  // deep island sea
};

}  // namespace game
