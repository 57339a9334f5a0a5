/*
 * Turns a camera's position and orthographic size into a CameraView, which does the actual
 * conversions. Each point conversion builds a new view through ViewFor, so it follows the current
 * transform and Screen size and shares the snapped centre.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {
Camera::Camera() {
    if (Runtime::HasCurrent()) Runtime::Current().System<RenderSystem>().Register(*this);
}

Camera::~Camera() {
    if (system_) system_->Unregister(*this);
}

Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) return nullptr;
    RenderSystem* system = Runtime::Current().FindSystem<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

float Camera::PixelsPerUnitFor(int screenHeight) const {
    // Both clamps keep the result above zero, since ViewFor divides by it.
    float size = std::max(orthographicSize, 0.01f);
    float ppu = static_cast<float>(std::max(screenHeight, 1)) / (2.0f * size);
    // With size 5 and height 1080, 108 becomes 6.75, rounds to 7 and gives 112, showing about 9.64
    // units instead of 10. The inner minimum stops small screens rounding to zero.
    if (integerScale) ppu = std::max(1.0f, std::round(ppu / kArtPixelsPerUnit)) * kArtPixelsPerUnit;
    return ppu;
}

CameraView Camera::View() const {
    return ViewFor(Screen::width, Screen::height);
}

CameraView Camera::ViewFor(int screenWidth, int screenHeight) const {
    float ppu = PixelsPerUnitFor(screenHeight);
    Vec3 position = transform().Position();
    // Whole screen pixels only: a camera between pixels makes every sprite edge flicker by one.
    Vec2 snapped{std::round(position.x * ppu) / ppu, std::round(position.y * ppu) / ppu};
    // The view keeps a plain pointer to this camera, so GetCamera must not be used after the
    // camera is destroyed.
    return CameraView(snapped, ppu, screenWidth, screenHeight, this);
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return View().WorldToScreen(world.XY());
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPixels) const {
    return View().ScreenToWorld(screenPixels);
}

}  // namespace engine
