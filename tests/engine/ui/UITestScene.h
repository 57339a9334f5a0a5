#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"

namespace uitest {

using namespace engine;

/// A runtime with one empty scene, a 1920x1080 window and helpers to build interface objects
/// and to drive the pointer frame by frame.
class UIScene : public ::testing::Test {
protected:
    UIScene() : savedWidth_(Screen::width), savedHeight_(Screen::height) {
        Screen::width = 1920;
        Screen::height = 1080;
    }
    ~UIScene() override {
        Screen::width = savedWidth_;
        Screen::height = savedHeight_;
    }

    UISystem& ui() { return runtime.System<UISystem>(); }

    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        SceneObject& o = scene.CreateObject(name);
        Canvas& canvas = o.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    /// A child centred on its parent's centre, offset by `position`, of `size` canvas units.
    SceneObject& MakeRect(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
        SceneObject& o = parent.CreateChild(name);
        RectTransform& rect = o.AddRectTransform();
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(position);
        return o;
    }

    /// As MakeRect, with an image (a plain rectangle) on it.
    UIImage& MakeImage(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
        return MakeRect(parent, name, position, size).AddComponent<UIImage>();
    }

    void Frame() { runtime.Step(1.0f / 60.0f); }

    /// One frame with the pointer at `p` (window pixels), held or not; presses and releases
    /// follow from the change of the held state.
    void PointerFrame(Vec2 p, bool down, Vec2 scroll = {}) {
        UIInput input;
        input.pointer.valid = true;
        input.pointer.position = p;
        input.pointer.down = down;
        input.pointer.pressedThisFrame = down && !down_;
        input.pointer.releasedThisFrame = !down && down_;
        input.pointer.scroll = scroll;
        down_ = down;
        ui().SetInput(input);
        Frame();
    }

    void Click(Vec2 p) {
        PointerFrame(p, true);
        PointerFrame(p, false);
    }

    /// Presses at `from`, moves in `steps` frames to `to`, releases there.
    void DragPointer(Vec2 from, Vec2 to, int steps = 4) {
        PointerFrame(from, true);
        for (int i = 1; i <= steps; ++i) PointerFrame(math::Lerp(from, to, static_cast<float>(i) / steps), true);
        PointerFrame(to, false);
    }

    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("UITest");

private:
    int savedWidth_;
    int savedHeight_;
    bool down_ = false;
};

}  // namespace uitest
