/*
 * Builds the objects that the game's feedback is shown with and registers them in a single
 * AnimationsManager. BuildFeedbackSection creates the manager first, copies timings and icon
 * sprites into it, then runs one builder after another; they share no state except the settings
 * they read and the manager they fill with pointers. Screen elements go under the overlay canvas,
 * where the order of the calls sets what covers what, while particle effects go under the world
 * object. Nothing is played here: the particle systems wait to be started and the loading
 * indicator is left inactive.
 */
#include "game/scenes/FeedbackSection.h"

#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/feedback/AnimationsManager.h"
#include "game/feedback/FeedbackSettings.h"
#include "game/feedback/ScreenAnchor.h"
#include "game/feedback/WorldAnchor.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

// ---- Look ------------------------------------------------------------------------------

constexpr Color kBackdropTint{1.0f, 1.0f, 1.0f, 0.88f};
// The loading indicator's frames: the fox's trot, else the packaged butterfly.
constexpr const char* kIndicatorFrames[] = {"fox/walk_side", "fx/butterfly_white"};

// Resolved through the current Runtime on each call, so a Runtime with its RenderSystem has to
// exist before this section is built.
SpriteAtlas& Atlas() {
    return Runtime::Current().System<RenderSystem>().Atlas();
}

// Creates a child pinned to one point of its parent. The position is measured from that point, so
// anchor {1, 0} with a negative x lies to the left of the parent's bottom-right corner. A size of
// zero gives a bare point, which the holders and places below use as an origin for what they
// carry.
SceneObject& MakeRect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform& rect = object.AddRectTransform();
    // With both anchors on the same point, sizeDelta is the real size. Were they apart, it would
    // be added to the stretch between them, as the border alert's text relies on.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return object;
}

/// Alerts never catch the pointer: the game under them stays playable.
CanvasGroup& AddGroup(SceneObject& object, float alpha = 1.0f) {
    // The group's alpha applies to everything beneath it, so backdrop, icon and text fade together
    // through one value and keep their own colours.
    auto& group = object.AddComponent<CanvasGroup>();
    group.alpha = alpha;
    group.blocksRaycasts = false;
    group.interactable = false;
    return group;
}

// The tint is set after the factory has made the image, so it replaces whatever colour the factory
// chose. Callers that pass no tint get plain white, which leaves the sprite's colours as drawn.
UIImage& AddSkin(SceneObject& object, const char* sprite, Color tint = Color::White()) {
    UIImage& image = UiFactory::SkinImage(object, sprite);
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

// An icon slot to be filled later. Keeping the aspect lets sprites of other proportions sit
// undistorted in the square rects used here, and icon/trans gives the image a sprite until a real
// one is assigned.
UIImage& AddIcon(SceneObject& object) {
    auto& image = object.AddComponent<UIImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    image.sprite = UiFactory::Sprite("icon/trans");
    return image;
}

/// Feedback texts stay on one line; the alert boxes fit themselves around them.
Text& AddText(SceneObject& object, int fontSize, TextAnchor alignment, Color color = UiFactory::kCream) {
    // Returns the text so that a caller can change these defaults; the border alert does, because
    // its width is fixed.
    Text& text = UiFactory::PlainText(object, fontSize, color, alignment);
    text.horizontalOverflow = HorizontalWrapMode::Overflow;
    return text;
}

/// A row that sizes itself to its children plus padding.
void FitRow(SceneObject& object, RectOffset padding, float spacing) {
    // The layout group works out the preferred size and the fitter writes it to this object's own
    // rect, so the size the object was created with is only a starting value. For example, an icon
    // 40 wide, a name 100 wide, spacing 10 and side padding of 10 and 18 give a row 178 wide.
    auto& row = object.AddComponent<HorizontalLayoutGroup>();
    row.padding = padding;
    row.spacing = spacing;
    row.childAlignment = TextAnchor::MiddleLeft;
    // Without these two, spare room would be shared out among the children and pull the icon and
    // its text apart.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    auto& fitter = object.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
}

// ---- Text alerts -------------------------------------------------------------------------

/// A holder placed on screen and, on it, the alert: a dark backdrop fitted around its text.
SceneObject& BuildTextAlert(SceneObject& overlay, const std::string& name,
                            const FeedbackSettings::TextChannel& channel, int fontSize,
                            ObjectRef<Text>& textOut) {
    // The holder alone carries the screen placement. The alert rests at (0, 0) inside it, so
    // moving the alert is a matter of offsets from that rest point, whatever the channel's anchor
    // is.
    SceneObject& holder =
        MakeRect(overlay, name + "Holder", channel.anchor, channel.holderOffset, {0.0f, 0.0f});
    SceneObject& alert = MakeRect(holder, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 48.0f});
    AddGroup(alert);
    AddSkin(alert, "ui/dark_panel", kBackdropTint);
    FitRow(alert, {26.0f, 26.0f, 12.0f, 12.0f}, 0.0f);
    SceneObject& label = MakeRect(alert, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 32.0f});
    Text& text = AddText(label, fontSize, TextAnchor::MiddleCenter);
    // The label needs a fitter of its own: the row measures its children, so the label must first
    // take the size of its string. A string 200 by 30 then gives a backdrop of 252 by 54, from 26
    // of padding at each side and 12 above and below.
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The caller gets the alert as the return value and its text through this reference; the
    // holder is not handed out.
    textOut = &text;
    return alert;
}

// ---- Pools -------------------------------------------------------------------------------

void BuildAddItemAlerts(SceneObject& overlay, const FeedbackSettings& s, AnimationsManager& m) {
    // Each entry hangs from a place of its own. The place keeps the stacking offset and the entry
    // rests at zero inside it, so an entry can be moved and put back to (0, 0) without losing its
    // slot. With a step of 40, places 0, 1 and 2 lie at heights 0, 40 and 80.
    SceneObject& holder =
        MakeRect(overlay, "AddItemAlerts", {0.5f, 0.5f}, s.addItemHolderOffset, {0.0f, 0.0f});
    for (int i = 0; i < s.addItemPoolSize; ++i) {
        // Entries are claimed in pool order, so items taken together stack upwards.
        SceneObject& place = MakeRect(holder, "AddItemAlertPlace" + std::to_string(i), {0.5f, 0.5f},
                                      {0.0f, s.addItemStackStep * static_cast<float>(i)}, {0.0f, 0.0f});
        SceneObject& entry = MakeRect(place, "AddItemAlert" + std::to_string(i), {0.5f, 0.5f}, {0.0f, 0.0f},
                                      {s.addItemIconSize, s.addItemIconSize});
        AddGroup(entry);
        AddIcon(entry);
        // Pushed in index order, so an entry's index in the list is also its slot in the stack,
        // lowest first for a positive step.
        m.addItemAlertGO.push_back(&entry);
    }
}

void BuildAddItemUIAlerts(SceneObject& overlay, const FeedbackSettings& s, AnimationsManager& m) {
    // The same place-and-entry pairing as the pool above, but measured from the bottom-right
    // corner of the overlay.
    SceneObject& holder =
        MakeRect(overlay, "AddItemUIAlerts", {1.0f, 0.0f}, s.addItemUIHolderOffset, {0.0f, 0.0f});
    for (int i = 0; i < s.addItemUIPoolSize; ++i) {
        SceneObject& place = MakeRect(holder, "AddItemUIAlertPlace" + std::to_string(i), {0.5f, 0.5f},
                                      {0.0f, s.addItemUIStackStep * static_cast<float>(i)}, {0.0f, 0.0f});
        SceneObject& entry =
            MakeRect(place, "AddItemUIAlert" + std::to_string(i), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        AddGroup(entry);
        // The content grows to the left from the entry, so long names stay on screen.
        SceneObject& content =
            MakeRect(entry, "Content", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 56.0f}, {1.0f, 0.5f});
        AddSkin(content, "ui/dark_panel", kBackdropTint);
        FitRow(content, {10.0f, 18.0f, 8.0f, 8.0f}, 10.0f);
        // The row lays its children out in creation order, so the icon must be made before the
        // name to stand on its left.
        AddIcon(MakeRect(content, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f}));
        SceneObject& name = MakeRect(content, "Name", {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 40.0f});
        AddText(name, 22, TextAnchor::MiddleLeft);
        // Only the width follows the text. The height stays at 40, level with the icon, so the row
        // comes to 8 + 40 + 8 = 56 high whatever the name is.
        name.AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        // Only the entry is registered. The icon and the name are reachable from it just through
        // the hierarchy, so renaming or reordering those children affects any code that looks them
        // up there.
        m.addItemAlertUIGO.push_back(&entry);
    }
}

void BuildBorderAlerts(SceneObject& overlay, const FeedbackSettings& s, AnimationsManager& m) {
    // A point on the top edge; entries hang above it (pivot at their bottom) and slide down.
    SceneObject& holder = MakeRect(overlay, "BorderAlerts", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The frame leaves 8 units above and below it, and the text starts 18 units after the frame.
    // For an entry 80 high, the frame is 64 wide and spans x 8 to 72, so textLeft is 64 + 26 = 90.
    const float frameSize = s.borderSize.y - 16.0f;
    const float textLeft = frameSize + 26.0f;
    for (int i = 0; i < s.borderPoolSize; ++i) {
        // Unlike the item pools, the entries are not stacked: each one rests at the same spot.
        // With the pivot at the bottom, y = -19 puts an entry's lower edge 19 units beneath the
        // top edge of the overlay and the rest of it further up.
        SceneObject& entry = MakeRect(holder, "BorderUIAlert" + std::to_string(i), {0.5f, 0.5f},
                                      {0.0f, -19.0f}, s.borderSize, {0.5f, 0.0f});
        AddGroup(entry);
        SceneObject& backdrop = entry.CreateChild("Backdrop");
        backdrop.AddRectTransform().StretchToParent();
        AddSkin(backdrop, "ui/dark_panel", kBackdropTint);
        SceneObject& label = entry.CreateChild("Text");
        RectTransform& rect = label.AddRectTransform();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        // The anchors span the entry, so this is the difference from the entry's size, and the
        // shift below makes the margins uneven. For an entry 400 wide with textLeft 90, the width
        // is 400 - 110 = 290 and the centre moves 35 to the right, so the text spans x 90 to 380
        // and leaves 20 free at the right.
        rect.sizeDelta = {-(textLeft + 20.0f), -12.0f};
        rect.SetAnchoredPosition({(textLeft - 20.0f) * 0.5f, 0.0f});
        Text& text = AddText(label, 22, TextAnchor::MiddleLeft);
        // Undoes the overflow set by AddText. The box cannot grow here, so a long message wraps
        // and its font may shrink from 22 down to 14 to fit.
        text.horizontalOverflow = HorizontalWrapMode::Wrap;
        text.resizeTextForBestFit = true;
        text.resizeTextMinSize = 14;
        text.resizeTextMaxSize = 22;
        SceneObject& frame = MakeRect(entry, "IconFrame", {0.0f, 0.5f}, {8.0f + frameSize * 0.5f, 0.0f},
                                      {frameSize, frameSize});
        AddSkin(frame, "ui/slot");
        AddIcon(MakeRect(frame, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {frameSize - 16.0f, frameSize - 16.0f}));
        m.borderUIAlertGO.push_back(&entry);
    }
}

void BuildFloatingTexts(SceneObject& overlay, const FeedbackSettings& s, AnimationsManager& m) {
    // Floating texts move in world units over the character: their root is kept over the
    // character's place on screen, and the manager converts their offsets to canvas units.
    SceneObject& root = MakeRect(overlay, "FloatingTexts", {0.0f, 0.0f}, {640.0f, 360.0f}, {0.0f, 0.0f});
    // The root's position above is only a starting value; this component is what places it
    // afterwards, and the manager keeps a pointer to it.
    m.floatingTextAnchor = &root.AddComponent<ScreenAnchor>();
    for (int i = 0; i < s.floatingTextPoolSize; ++i) {
        SceneObject& entry =
            MakeRect(root, "FloatingText" + std::to_string(i), {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 36.0f});
        // The canvas group sits on this child and not on the registered entry, unlike in the other
        // pools. Code that fades a floating text has to go one level down, while code that moves
        // it can use the entry itself.
        SceneObject& label = entry.CreateChild("Text");
        label.AddRectTransform().StretchToParent();
        AddGroup(label);
        AddText(label, s.floatingTextFontSize, TextAnchor::MiddleCenter);
        m.floatingTextGOArr.push_back(&entry);
    }
}

// ---- Splash, sign tab, loading indicator -------------------------------------------------

void BuildSplash(SceneObject& overlay, const FeedbackSettings& s, AnimationsManager& m) {
    SceneObject& splash = overlay.CreateChild("SplashImage");
    splash.AddRectTransform().StretchToParent();
    // The group starts opaque while the image below starts disabled, so the splash covers the
    // screen at full strength as soon as the image is enabled, with no alpha to set first.
    AddGroup(splash);
    auto& image = splash.AddComponent<UIImage>();
    image.color = s.splashColor;
    image.raycastTarget = false;
    // Drawn only once something enables it (the game's start does at once, to cover the first
    // frames until its fade).
    image.SetEnabled(false);
    // Both are handed over because the two controls live apart: the image is what gets enabled,
    // and the canvas group for fading is on the object.
    m.splashImage = &image;
    m.splashImageGO = &splash;
}

void BuildSignTab(SceneObject& overlay, AnimationsManager& m) {
    // There is no canvas group on this panel, so the raycast flag cleared by AddSkin is what lets
    // the pointer pass through it.
    SceneObject& tab = MakeRect(overlay, "SignTab", {0.5f, 0.5f}, {0.0f, 20.0f}, {560.0f, 340.0f});
    AddSkin(tab, "ui/panel");
    m.signTab = &tab;
}

void BuildLoadingIndicator(SceneObject& overlay, const FeedbackSettings& s, AnimationsManager& m) {
    SceneObject& bunny =
        MakeRect(overlay, "BunnyLoadingAnim", {1.0f, 0.0f}, s.bunnyOffset, {s.bunnySize, s.bunnySize});
    // Hidden twice over, by zero alpha here and by being inactive at the end. Showing the
    // indicator takes both activating the object and raising the alpha.
    AddGroup(bunny, 0.0f);
    UIImage& image = AddIcon(bunny);
    auto& anim = bunny.AddComponent<UISpriteAnimation>();
    anim.m_Image = &image;
    anim.m_Speed = s.bunnyFrameSeconds;
    // The first name that yields any frames wins. If neither does, the array stays empty and the
    // image keeps the icon/trans sprite from AddIcon.
    for (const char* name : kIndicatorFrames) {
        anim.m_SpriteArray = Atlas().FindSheet(name);
        if (!anim.m_SpriteArray.empty()) break;
    }
    // Shows the first frame at once, so the image does not depend on the animation's first step.
    // The check guards front(), which must not be called on an empty array.
    if (!anim.m_SpriteArray.empty()) image.sprite = anim.m_SpriteArray.front();
    bunny.SetActive(false);
    m.bunnyLoadingAnimGO = &bunny;
}

// ---- Particles ---------------------------------------------------------------------------

/// An ambience layer over the whole view: emitted in a box around the camera and left in the
/// world as the camera moves on.
ParticleSystem& MakeAmbience(SceneObject& parent, const char* name) {
    // Common settings for the ambience layers; callers adjust the returned system afterwards and
    // may replace any of them, as the butterflies do with the sorting layer. Prewarming goes with
    // looping and lets a layer appear already populated when it starts, instead of filling up from
    // nothing.
    auto& p = parent.CreateChild(name).AddComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.looping = true;
    p.prewarm = true;
    p.simulationSpace = ParticleSpace::World;
    p.shape = ParticleShape::Box;
    p.shapeSize = {26.0f, 16.0f};
    p.sortingLayer = SortingLayer::Overhead;
    // The start of the fade. Layers that set a transparent end go from their startColor to nothing
    // over each particle's life; the butterflies and the snow set no end colour here.
    p.colorOverLifetimeStart = Color::White();
    return p;
}

// Keeps the colour channels and clears only alpha, so a fade towards it changes the opacity
// without darkening the particle on the way.
Color Transparent(Color c) {
    return {c.r, c.g, c.b, 0.0f};
}

void BuildParticles(SceneObject& world, AnimationsManager& m) {
    SceneObject& ambience = world.CreateChild("AmbientParticles");
    ambience.AddComponent<WorldAnchor>();  // follows the main camera

    // At 14 particles a second living about 5 seconds each, some 70 motes are in the air at a
    // time. Raising either the rate or the lifetime raises that number in proportion.
    ParticleSystem& dust = MakeAmbience(ambience, "DustParticles");
    dust.duration = 6.0f;
    dust.rateOverTime = 14.0f;
    dust.startLifetime = {4.0f, 6.0f};
    dust.startSpeed = {0.8f, 1.6f};
    dust.directionAngle = 0.0f;  // blown along by the desert wind
    dust.spreadAngle = 20.0f;
    dust.startSize = {0.06f, 0.14f};
    dust.startColor = Color::FromBytes(222, 190, 128, 200);
    dust.colorOverLifetimeEnd = Transparent(Color::White());
    m.dustparticles = &dust;

    // Few, large and slow: 0.35 a second over about 21 seconds keeps around 7 alive, well under
    // the cap of 24. Each grows by 1.3 over its life, so one that starts 4 wide ends 5.2 wide.
    ParticleSystem& clouds = MakeAmbience(ambience, "CloudParticles");
    clouds.duration = 20.0f;
    clouds.rateOverTime = 0.35f;
    clouds.startLifetime = {18.0f, 24.0f};
    clouds.startSpeed = {0.25f, 0.45f};
    clouds.directionAngle = 10.0f;
    clouds.spreadAngle = 10.0f;
    clouds.startSize = {4.0f, 6.5f};
    clouds.spriteName = "fx/smoke";
    clouds.startColor = {0.05f, 0.1f, 0.2f, 0.14f};  // cloud shadows drifting over the ground
    clouds.sizeOverLifetimeEnd = 1.3f;
    clouds.colorOverLifetimeEnd = Transparent(Color::White());
    clouds.maxParticles = 24;
    m.cloudParticles = &clouds;

    // Short, fast streaks: at 5 to 7 units a second for 0.8 to 1.2 seconds, each travels between 4
    // and 8.4 units before it is gone.
    ParticleSystem& wind = MakeAmbience(ambience, "WindParticles");
    wind.duration = 4.0f;
    wind.rateOverTime = 2.5f;
    wind.startLifetime = {0.8f, 1.2f};
    wind.startSpeed = {5.0f, 7.0f};
    wind.directionAngle = 0.0f;
    wind.spreadAngle = 4.0f;
    wind.startSize = {0.35f, 0.55f};
    wind.spriteName = "player/base/speed";  // the character's speed lines, as wind streaks
    wind.startColor = {1.0f, 1.0f, 1.0f, 0.45f};
    wind.colorOverLifetimeEnd = Transparent(Color::White());
    m.windParticles = &wind;

    // The two butterfly layers differ only in object name and tint. The returned reference is to a
    // component held by the scene object, so its address may be stored after the lambda ends.
    auto butterflies = [&](const char* name, Color tint) -> ParticleSystem& {
        ParticleSystem& b = MakeAmbience(ambience, name);
        b.duration = 10.0f;
        b.rateOverTime = 0.5f;
        b.startLifetime = {7.0f, 10.0f};
        b.startSpeed = {0.3f, 0.7f};
        // A full circle, so the butterflies head off in every direction and no directionAngle is
        // needed.
        b.spreadAngle = 360.0f;
        b.angularVelocity = {-25.0f, 25.0f};
        b.startSize = {1.3f, 1.6f};             // the packaged frame is mostly empty around a small butterfly
        b.spriteName = "fx/butterfly_white_0";  // the packaged white butterfly, tinted
        b.startColor = tint;
        // Replaces the Overhead layer given by MakeAmbience, so butterflies are not sorted with
        // the dust, clouds and wind.
        b.sortingLayer = SortingLayer::Default;
        b.maxParticles = 8;
        return b;
    };
    m.butterflyOrangeParticles = &butterflies("ButterflyOrangeParticles", Color::FromBytes(255, 160, 60));
    m.butterflyBlueParticles = &butterflies("ButterflyBlueParticles", Color::FromBytes(110, 170, 255));

    ParticleSystem& snow = MakeAmbience(ambience, "SnowParticles");
    snow.duration = 8.0f;
    snow.rateOverTime = 40.0f;
    snow.startLifetime = {7.0f, 9.0f};
    snow.startSpeed = {0.8f, 1.3f};
    // Angles run anticlockwise from the right, so 260 is nearly straight down, leaning slightly
    // left. At 0.8 to 1.3 units a second for 7 to 9 seconds, a flake falls between 5.6 and 11.7
    // units.
    snow.directionAngle = 260.0f;
    snow.spreadAngle = 25.0f;
    snow.startSize = {0.06f, 0.13f};
    // Raises the 16-high box by 4, so flakes start anywhere from 4 below to 12 above the layer's
    // origin.
    snow.shapeOffset = {0.0f, 4.0f};  // falls in from above the view
    snow.startColor = Color::White();
    m.snowParticles = &snow;

    // Kept apart from the ambience object because it follows the player, not the camera. The
    // target is given by name, so the player's object must carry PlayerMovement::kHostName.
    SceneObject& heal = world.CreateChild("HealParticles");
    heal.AddComponent<WorldAnchor>().targetName = PlayerMovement::kHostName;
    auto& hearts = heal.AddComponent<ParticleSystem>();
    hearts.playOnAwake = false;
    hearts.looping = false;
    hearts.duration = 0.6f;
    // With no steady rate, the bursts are the only source: 6 hearts at once and 4 more after 0.25
    // seconds, 10 for each play. The second burst must fall within the 0.6-second duration to be
    // emitted. The last heart is gone by about 0.25 + 1.3 = 1.55 seconds.
    hearts.rateOverTime = 0.0f;
    hearts.bursts = {{0.0f, 6, 1, 0.0f}, {0.25f, 4, 1, 0.0f}};
    hearts.shape = ParticleShape::Circle;
    hearts.shapeRadius = 0.4f;
    hearts.shapeOffset = {0.0f, 0.6f};
    hearts.startLifetime = {0.9f, 1.3f};
    hearts.startSpeed = {0.8f, 1.4f};
    hearts.directionAngle = 90.0f;
    hearts.spreadAngle = 70.0f;
    hearts.startSize = {0.35f, 0.5f};
    hearts.spriteName = "icon/heart";
    hearts.sizeOverLifetimeEnd = 0.6f;
    hearts.colorOverLifetimeEnd = Transparent(Color::White());
    hearts.sortingLayer = SortingLayer::Overhead;
    m.heartParticles = &hearts;
}

// ---- Manager -----------------------------------------------------------------------------

void ApplySettings(AnimationsManager& m, const FeedbackSettings& s) {
    // The values are copied one by one, so the manager holds no link to the settings object, and a
    // new setting takes effect only once it has a line here.
    m.openTabTimer = s.openTabTimer;
    m.closeTabTimer = s.closeTabTimer;
    m.tweenDuration = s.tweenDuration;
    m.increaseSizeBy = s.increaseSizeBy;
    m.showButDelay = s.showButDelay;
    m.fadeButDelay = s.fadeButDelay;
    // Destinations are held in whole units. The cast drops the fraction towards zero, so 12.7
    // becomes 12 and -12.7 becomes -12.
    auto toInt = [](float v) { return static_cast<int>(v); };
    m.xWorldDestAlertText = toInt(s.world.destination.x);
    m.yWorldDestAlertText = toInt(s.world.destination.y);
    m.worldAlertTimer = s.world.timer;
    m.xHomeDestAlertText = toInt(s.home.destination.x);
    m.yHomeDestAlertText = toInt(s.home.destination.y);
    m.homeAlertTimer = s.home.timer;
    m.xQuestDestAlertText = toInt(s.quest.destination.x);
    m.yQuestDestAlertText = toInt(s.quest.destination.y);
    m.questAlertTimer = s.quest.timer;
    m.xAddItemDestAlertText = toInt(s.addItemDestination.x);
    m.yAddItemDestAlertText = toInt(s.addItemDestination.y);
    m.addItemAlertTimer = s.addItemAlertTimer;
    m.xAddItemUIDestAlertText = toInt(s.addItemUIDestination.x);
    m.yAddItemUIDestAlertText = toInt(s.addItemUIDestination.y);
    m.addItemUIAlertTimer = s.addItemUIAlertTimer;
    m.addItemUIAlertTimerFadeOutTimer = s.addItemUIAlertTimerFadeOutTimer;
    m.moveYDist = s.moveYDist;
    m.moveYTimer = s.moveYTimer;
    m.fadeTimer = s.fadeTimer;
}

void SetIconCatalogue(AnimationsManager& m) {
    SpriteAtlas& atlas = Atlas();
    // Ties a sprite field of the manager to an atlas name. The pointer to member names the field
    // without needing a manager, so adding an icon takes one more row in the table.
    struct Entry {
        const Sprite* AnimationsManager::*field;
        const char* sprite;
    };
    const Entry entries[] = {
        {&AnimationsManager::playerDiedSprite, "icon/player_died"},
        {&AnimationsManager::dungeonTeleportSprite, "icon/dungeon_teleport"},
        {&AnimationsManager::dungeonCompletedSprite, "icon/dungeon_completed"},
        {&AnimationsManager::heartSprite, "icon/heart"},
        {&AnimationsManager::questioMarkSprite, "icon/question_mark"},
        {&AnimationsManager::resetTalentsIcon, "icon/reset_talents"},
        {&AnimationsManager::brewingIcon, "icon/brewing"},
        {&AnimationsManager::craftingIcon, "icon/crafting"},
        {&AnimationsManager::fishingIcon, "icon/fishing"},
        {&AnimationsManager::cookingIcon, "icon/cooking"},
        {&AnimationsManager::armory, "icon/armory"},
        {&AnimationsManager::tavern, "icon/tavern"},
        {&AnimationsManager::potionsHut, "icon/potions_hut"},
        {&AnimationsManager::generalGoods, "icon/general_goods"},
        {&AnimationsManager::fishingHut, "icon/fishing_hut"},
        {&AnimationsManager::boatIcon, "icon/boat"},
        {&AnimationsManager::foxIcon, "icon/fox"},
        {&AnimationsManager::waterIcon, "icon/water"},
        {&AnimationsManager::clockIcon, "icon/clock"},
        {&AnimationsManager::transSprite, "icon/trans"},
    };
    // Stores the address of the atlas's own sprite, so the atlas must outlive the manager's use of
    // it and must not move its sprites.
    for (const Entry& e : entries) m.*(e.field) = &atlas.Get(e.sprite);
}

}  // namespace

void BuildFeedbackSection(PlayerBaseBuilder& builder) {
    // Lives only for this call. What the manager needs later has to be copied out by ApplySettings
    // or built into the objects.
    const FeedbackSettings settings;
    SceneObject& overlay = builder.overlayCanvas;

    // The manager comes first because every builder below writes its pointers into it.
    SceneObject& host = builder.scene.CreateObject(AnimationsManager::kHostName);
    AnimationsManager& manager = host.AddComponent<AnimationsManager>();
    ApplySettings(manager, settings);
    SetIconCatalogue(manager);

    // Drawing order, bottom to top: floating texts and the sign tab (part of the scene), the
    // splash that covers the scene, then the alerts and the loading indicator, which stay
    // readable over the splash.
    BuildFloatingTexts(overlay, settings, manager);
    BuildSignTab(overlay, manager);
    BuildSplash(overlay, settings, manager);
    {
        // One reference serves all three alerts and is overwritten by each call. It must be copied
        // into the manager before the next call, or a field would end up with another alert's
        // text.
        ObjectRef<Text> text;
        manager.questAlertGO =
            &BuildTextAlert(overlay, "QuestAlert", settings.quest, settings.alertFontSize, text);
        manager.questAlertText = text;
        manager.homeAlertGO =
            &BuildTextAlert(overlay, "HomeAlert", settings.home, settings.alertFontSize, text);
        manager.homeAlertText = text;
        manager.worldAlertGO =
            &BuildTextAlert(overlay, "WorldAlert", settings.world, settings.alertFontSize, text);
        manager.worldAlertText = text;
    }
    BuildAddItemAlerts(overlay, settings, manager);
    BuildAddItemUIAlerts(overlay, settings, manager);
    BuildBorderAlerts(overlay, settings, manager);
    BuildLoadingIndicator(overlay, settings, manager);

    // These go under the world object because they are sized and moved in world units and ordered
    // by sorting layer, so their place after the overlay calls does not affect what covers them.
    BuildParticles(builder.world, manager);
}

}  // namespace game
