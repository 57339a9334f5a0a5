/*
 * Runs a sprite animation component inside a bare runtime and checks which sprite its image shows
 * after each time step. The fixture builds one object with a UI image and the animation that
 * drives it, then feeds it four named sprites. Tests start or stop the animation, advance time
 * through Frames and read the result back through Shown. One step lasts exactly one animation
 * frame time, so a step count translates directly into a sprite index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"
#include "game/ui/UISpriteAnimation.h"

using namespace engine;
using namespace game;

namespace {

// The atlas is declared before the runtime, so it is destroyed after it: the animation's list
// holds pointers to sprites owned by the atlas. Keep that order.
struct Animated {
    SpriteAtlas atlas;
    Runtime runtime;
    UIImage* image = nullptr;
    UISpriteAnimation* anim = nullptr;

    Animated() {
        Scene& scene = runtime.Scenes().LoadSceneNow("Test");
        SceneObject& object = scene.CreateObject("Portrait");
        object.AddRectTransform();
        image = &object.AddComponent<UIImage>();
        anim = &object.AddComponent<UISpriteAnimation>();
        anim->m_Image = image;
        anim->m_Speed = 0.1f;
        for (int i = 0; i < 4; ++i)
            anim->m_SpriteArray.push_back(&atlas.Add("frame" + std::to_string(i), Image(2, 2)));
    }
    std::string Shown() const { return image->sprite ? image->sprite->name : "none"; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(0.1f);
    }
};

}  // namespace

TEST(UISpriteAnimation, ShowsEachFrameInTurnAndLoops) {
    Animated a;
    a.anim->Func_PlayUIAnim();
    EXPECT_EQ(a.Shown(), "none");  // the first frame comes after one frame time
    std::vector<std::string> seen;
    // Six steps over four sprites go past the end, so steps five and six must show indices 0 and 1
    // again.
    for (int i = 0; i < 6; ++i) {
        a.Frames(1);
        seen.push_back(a.Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"frame0", "frame1", "frame2", "frame3", "frame0", "frame1"}));
}

TEST(UISpriteAnimation, StopKeepsTheLastFrameAndPlayContinuesFromTheNext) {
    Animated a;
    a.anim->Func_PlayUIAnim();
    a.Frames(2);
    ASSERT_EQ(a.Shown(), "frame1");
    a.anim->Func_StopUIAnim();
    a.Frames(1);  // the running chain shows one more frame, then ends
    EXPECT_EQ(a.Shown(), "frame2");
    a.Frames(5);
    EXPECT_EQ(a.Shown(), "frame2");
    // The index names the next sprite to show, not the one on screen: frame2 is showing, so it is
    // 3.
    EXPECT_EQ(a.anim->m_IndexSprite, 3);

    a.anim->Func_PlayUIAnim();
    a.Frames(1);
    EXPECT_EQ(a.Shown(), "frame3");
    a.Frames(1);
    EXPECT_EQ(a.Shown(), "frame0");
}

TEST(UISpriteAnimation, AnEmptyFrameListShowsNothing) {
    Animated a;
    a.anim->m_SpriteArray.clear();
    a.anim->Func_PlayUIAnim();
    a.Frames(3);
    EXPECT_EQ(a.Shown(), "none");
}
