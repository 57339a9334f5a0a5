#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Clips everything below its object to the rectangle of its graphic. Interfaces here mask
/// with rectangles only, so a Mask behaves as a RectMask2D that can also hide its own graphic
/// (which still catches the pointer).
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
