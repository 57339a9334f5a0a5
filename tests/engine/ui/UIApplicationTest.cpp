#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/app/Application.h"
#include "engine/app/NullPlatform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NullFontRasterizer.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UIApplication : public uitest::UIScene {};

// Without explicit wiring the interface uses the running application's platform: its fonts for
// text and its text entry for focused fields.
TEST_F(UIApplication, UsesThePlatformsFontsAndTextEntry) {
    NullPlatform platform(1920, 1080);
    platform.SetFonts(std::make_unique<NullFontRasterizer>());
    Application app(platform, runtime);
    app.AddDrawPass([this](RenderDevice& device) { ui().Draw(device); });

    Canvas& canvas = MakeCanvas();
    UIImage& box = MakeImage(canvas.sceneObject(), "Field", {0, 0}, {300, 50});
    InputField& field = box.sceneObject().AddComponent<InputField>();
    Text& text = MakeRect(box.sceneObject(), "Text", {0, 0}, {300, 50}).AddComponent<Text>();
    field.textComponent = &text;
    field.SetText("Hi");

    app.RunFrame(1.0f / 60.0f);
    auto quads = platform.Device().FrameQuads();
    ASSERT_EQ(quads.size(), 1u);  // the text's line; the box itself is a filled rectangle
    EXPECT_EQ(quads[0].destination.width, 14.0f);  // two 7-pixel boxes at font size 14

    field.ActivateInputField();
    EXPECT_TRUE(platform.TextInputActive());
    field.DeactivateInputField();
    EXPECT_FALSE(platform.TextInputActive());
}

}  // namespace
