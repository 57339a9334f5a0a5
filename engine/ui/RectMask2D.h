#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Clips everything below its object to its rectangle, for drawing and for the pointer
/// (through RenderDevice::SetClip, so it costs nothing per element).
class RectMask2D : public Component {};

}  // namespace engine
