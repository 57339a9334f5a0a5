#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class SceneObject;

/// Marks a panel whose controls are reached with the d-pad, the stick or the keyboard's
/// arrows and WASD. While it is the topmost panel drawn (the last one whose elements are on
/// screen), a navigation step moves the selection to the nearest interactable control of the
/// panel in that direction, Submit presses the selected control and Cancel calls `onCancel`
/// (close, or back). The first step selects `firstSelected`, or the panel's top-left control.
class NavigationPanel : public Component {
public:
    /// The control a first step selects; empty: the one nearest the panel's top-left corner.
    ObjectRef<SceneObject> firstSelected;
    /// Cancel while this is the topmost panel (close it, or go back).
    UIEvent<> onCancel;
};

}  // namespace engine
