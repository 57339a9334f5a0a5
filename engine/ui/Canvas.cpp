/*
 * Converts between window pixels and canvas units, and keeps a root canvas's rect matched to the
 * window. One scale factor, either fixed or derived from the screen size, drives the canvas size
 * and both point conversions. Enabling refreshes the rect, takes a fresh sequence number and
 * registers with the UI system; disabling unregisters.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISystem.h"

namespace engine {

float Canvas::ComputeScaleFactor(float screenWidth, float screenHeight, Vec2 reference, float match) {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    // Blending the logarithms keeps the result symmetric: doubling the width and halving the
    // height at match 0.5 leaves the scale at 1.
    float logWidth = std::log2(screenWidth / reference.x);
    // With a 1920 by 1080 reference, a 3840 by 1080 window and match 0.5, the logs are 1 and 0,
    // the blend 0.5 and the factor about 1.41.
    float logHeight = std::log2(screenHeight / reference.y);
    return std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(match)));
}

float Canvas::ScaleFactor() const {
    // A zero or negative factor becomes 1, as callers divide by the result.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    return ComputeScaleFactor(static_cast<float>(Screen::width), static_cast<float>(Screen::height),
                              referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::CanvasSize() const {
    float scale = ScaleFactor();
    return {static_cast<float>(Screen::width) / scale, static_cast<float>(Screen::height) / scale};
}

bool Canvas::IsRootCanvas() const {
    for (SceneObject* o = sceneObject().Parent(); o; o = o->Parent()) {
        // A disabled canvas above does not count; the search goes on upwards.
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->Enabled()) return false;
    }
    return true;
}

void Canvas::UpdateCanvasRect() {
    if (!IsRootCanvas()) return;
    RectTransform& rect = sceneObject().AddRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.sizeDelta = CanvasSize();
    rect.SetAnchoredPosition({0.0f, 0.0f});
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    transform().SetLocalRotation(0.0f);
}

void Canvas::Awake() { UpdateCanvasRect(); }

void Canvas::OnEnable() {
    UpdateCanvasRect();
    if (!Runtime::HasCurrent()) return;
    UISystem& ui = Runtime::Current().System<UISystem>();
    enableSequence_ = ui.NextCanvasSequence();
    ui.RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (!Runtime::HasCurrent()) return;
    if (UISystem* ui = Runtime::Current().FindSystem<UISystem>()) ui->UnregisterCanvas(*this);
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 screenPoint) const {
    float scale = ScaleFactor();
    // Flips y as well as scaling: in a 1080-pixel-high window at scale 2, pixel row 80 becomes 500
    // units.
    return {screenPoint.x / scale, (static_cast<float>(Screen::height) - screenPoint.y) / scale};
}

Vec2 Canvas::CanvasToScreenPoint(Vec2 canvasPoint) const {
    float scale = ScaleFactor();
    return {canvasPoint.x * scale, static_cast<float>(Screen::height) - canvasPoint.y * scale};
}

}  // namespace engine
