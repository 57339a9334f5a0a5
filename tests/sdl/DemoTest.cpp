// The engine demo played as a player would: through the SDL backend (dummy video driver,
// software renderer), with input injected into the input system and time stepped.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/demo/DemoHud.h"
#include "app/demo/DemoScene.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// Runs the demo scene headless with a fixed time step, feeds it keys and clicks, and checks
// positions, texts, voices and pixels. DemoRun builds the whole program around one store file and
// tears it down in a set order; DemoTest gives each test its own folder for that file. Injected
// input and changed objects take effect when frames are run, so the tests alternate between
// changing something, calling Frames and looking at the result. Two runs on the same path within
// one test stand for a restart.
constexpr float kFrame = 1.0f / 60.0f;

/// One run of the demo: a platform, the art, the texts, a store file and the scene.
class DemoRun {
public:
    explicit DemoRun(const std::string& storePath) {
        SdlPlatformOptions options;
        options.headless = true;
        platform = SdlPlatform::Create(options);
        // The decoder is needed just while the art loads, so it can be local; the atlas and the
        // art library are members because the scene goes on using them.
        SdlImageDecoder decoder;
        art = ArtLoader::Load(ISLEBORN_DATA_DIR, atlas, decoder);
        Localization::LoadTables(std::string(ISLEBORN_DATA_DIR) + "/locale");
        Localization::SetLanguage("English");
        store = SqliteStore::Open(storePath);
        // The store is put in use before the runtime and the scene exist, so that the scene finds
        // the saved counter when it loads.
        Storage::Use(store.get());
        runtime = std::make_unique<Runtime>();
        app = std::make_unique<Application>(*platform, *runtime);
        runtime->System<RenderSystem>().SetAtlas(&atlas);
        app->AddDrawPass([this](RenderDevice& d) { runtime->System<RenderSystem>().DrawWorld(d); });
        // Added after the world pass, so that the interface is drawn over the map.
        app->AddDrawPass([this](RenderDevice& d) { runtime->System<UISystem>().Draw(d); });
        DemoSceneSettings settings{ISLEBORN_DATA_DIR, "PC", &art, ""};
        RegisterDemoScene(runtime->Scenes(), *app, settings);
        runtime->Scenes().LoadSceneNow(kDemoSceneName);
        // Gives the tests a drawn frame to read and objects that have already been updated before
        // they inject any input.
        Frames(2);
    }
    // The application goes first because it refers to the runtime and the platform. The runtime
    // goes next, while the store is still in use, and the store is let go last, before its own
    // member is destroyed.
    ~DemoRun() {
        app.reset();
        runtime.reset();
        Storage::Use(nullptr);
    }

    // Simulated time, not real time: 60 frames are one second however long they take to run.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(kFrame);
    }
    InputSystem& Input() { return runtime->System<InputSystem>(); }
    // The name must exist in the scene: the check reports a wrong one by name but does not end the
    // test.
    SceneObject& Find(const char* name) {
        SceneObject* found = runtime->Scenes().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    /// Presses and releases the mouse over an interface object, a few frames apart.
    void Click(const char* name) {
        // The target is the centre of the object's rectangle on screen, so the object must have a
        // RectTransform and nothing may cover its middle.
        Rect r = RectTransformUtility::ScreenRect(*Find(name).rectTransform());
        Vec2 centre = r.Center();
        Input().InjectMouseMove(centre);
        Frames(1);
        // The move, the press and the release each get a frame of their own, so that the interface
        // handles them one after another. A click therefore takes three frames.
        Input().InjectMouseButton(MouseButton::Left, true);
        Frames(1);
        Input().InjectMouseButton(MouseButton::Left, false);
        Frames(1);
    }
    // Reads back what was last drawn. After changing an object, run a frame first, or the picture
    // still shows the old state.
    Image Screenshot() { return platform->Renderer()->ReadPixels(); }

    // Members are destroyed in reverse order, so the platform, the atlas and the store outlive the
    // runtime and the application that use them.
    std::unique_ptr<SdlPlatform> platform;
    SpriteAtlas atlas;
    PixelArtLibrary art;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Application> app;
};

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test name does
        // the same for tests within one program.
        dir = std::filesystem::temp_directory_path() / ("isleborn-demo-" + std::to_string(::getpid()) + "-" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run under the same name left behind, so that a counter always
        // starts from an empty store.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Gives the same path throughout a test, which is what lets a second DemoRun continue the
    // first one's saved data.
    std::string StorePath() const { return (dir / "isleborn.db").string(); }
    std::filesystem::path dir;
};

/// Pixels that differ between two frames inside a box of the screen.
int DifferingPixels(const Image& a, const Image& b, IntRect box) {
    // The box must lie inside both images, as it is not clipped to them.
    int count = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const uint8_t* p = a.At(x, y);
            const uint8_t* q = b.At(x, y);
            // The three colour differences are added up and alpha is left out. From (100, 100,
            // 100) to (110, 110, 110) the sum is 30 and does not count; one step more in any
            // channel makes 31 and does.
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++count;
        }
    }
    return count;
}

/// Share of the frame whose colour is greener than it is blue or red: grass.
float GrassShare(const Image& image) {
    int grass = 0;
    // One pixel in sixteen is sampled, every fourth in each direction, which is enough for a share
    // of the frame.
    for (int y = 0; y < image.height; y += 4) {
        for (int x = 0; x < image.width; x += 4) {
            const uint8_t* p = image.At(x, y);
            // Green must lead both other channels by more than 20: (90, 120, 60) counts as grass,
            // (100, 120, 60) does not.
            if (p[1] > p[0] + 20 && p[1] > p[2] + 20) ++grass;
        }
    }
    // For sizes that are multiples of 4 this divides by the number of samples: 640 by 480 gives
    // 160 * 120 = 19200. The image must be at least 4 pixels each way, or the divisor is zero.
    return grass / static_cast<float>((image.height / 4) * (image.width / 4));
}

}  // namespace

TEST_F(DemoTest, DrawsTheMapAndTheWalkingCharacter) {
    DemoRun run(StorePath());
    Image withEverything = run.Screenshot();
    ASSERT_FALSE(withEverything.Empty());
    EXPECT_GT(GrassShare(withEverything), 0.4f);

    // Without the character the middle of the screen changes: the character is drawn there.
    run.Find("Player").SetActive(false);
    run.Frames(1);
    Image withoutPlayer = run.Screenshot();
    // The box reaches 60 pixels above the centre and 40 below. In a 1280 by 720 frame it runs from
    // (600, 300) to (680, 400), and more than 300 of its 8000 pixels must change.
    IntRect middle{withEverything.width / 2 - 40, withEverything.height / 2 - 60, 80, 100};
    EXPECT_GT(DifferingPixels(withEverything, withoutPlayer, middle), 300);

    // Without the map the ground is gone (trees, bushes and the green buttons remain).
    run.Find("Island").SetActive(false);
    run.Frames(1);
    // The limit is relative to the first picture: with a share of 0.6 at the start, less than 0.2
    // may remain.
    EXPECT_LT(GrassShare(run.Screenshot()), GrassShare(withEverything) / 3);
}

TEST_F(DemoTest, KeyboardWalksTheCharacterAndTheCameraFollows) {
    DemoRun run(StorePath());
    SceneObject& player = run.Find("Player");
    Vec3 start = player.transform().Position();
    run.Input().InjectKey(Key::D, true);
    run.Frames(60);
    run.Input().InjectKey(Key::D, false);
    // Half a second without input lets the character come to rest and the camera catch up before
    // the two are compared.
    run.Frames(30);
    Vec3 moved = player.transform().Position();
    EXPECT_GT(moved.x - start.x, 3.5f);
    EXPECT_NEAR(moved.y, start.y, 0.2f);
    Vec3 camera = run.Find("Main Camera").transform().Position();
    EXPECT_NEAR(camera.x, moved.x, 0.5f);
}

TEST_F(DemoTest, WaterStopsTheCharacterAtTheShore) {
    DemoRun run(StorePath());
    SceneObject& player = run.Find("Player");
    run.Input().InjectKey(Key::W, true);
    run.Frames(60 * 8);  // far longer than the walk to the northern shore
    // W is still held during the extra second that follows, so an unchanged height means that the
    // character is blocked, not that it was let go.
    float y = player.transform().Position().y;
    run.Frames(60);
    EXPECT_NEAR(player.transform().Position().y, y, 0.05f);  // it has stopped
    EXPECT_LT(y, 34.0f);                                        // inside the map, not out at sea
}

TEST_F(DemoTest, CounterSurvivesARestart) {
    {
        // The inner scope destroys the first run, and with it the open store, before the second
        // run opens the same file.
        DemoRun run(StorePath());
        run.Click("CountButton");
        run.Click("CountButton");
        EXPECT_EQ(Storage::Current().GetInt(DemoHud::kCounterKey), 2);
    }
    DemoRun again(StorePath());
    EXPECT_EQ(Storage::Current().GetInt(DemoHud::kCounterKey), 2);
    // The label is checked as well as the stored number, which shows that the new scene read the
    // counter on loading.
    EXPECT_EQ(again.Find("Counter").GetComponent<Text>()->text, "Times pressed: 2");
}

TEST_F(DemoTest, PanelOpensWithTheScaleTweenAndClosesAfterIt) {
    DemoRun run(StorePath());
    ObjectRef<SceneObject> panel(run.runtime->Scenes().FindObjectOfType<DemoHud>()->panel);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->ActiveSelf());

    run.Input().InjectKey(Key::Tab, true);
    run.Frames(1);
    run.Input().InjectKey(Key::Tab, false);
    EXPECT_TRUE(panel->ActiveSelf());
    // One frame after the key press the panel is active but has barely begun to grow; half a
    // second later it must have reached full size.
    EXPECT_LT(panel->transform().LocalScale().x, 0.5f);
    run.Frames(30);
    EXPECT_NEAR(panel->transform().LocalScale().x, 1.0f, 1e-3f);

    run.Click("Close");
    // Click returns right after the frame of the release, so the closing tween has only just
    // started, and the panel must stay active until it ends.
    EXPECT_TRUE(panel->ActiveSelf());  // still shrinking
    run.Frames(30);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(DemoTest, LanguageButtonSwitchesTheLabels) {
    DemoRun run(StorePath());
    Text& greeting = *run.Find("Greeting").GetComponent<Text>();
    EXPECT_EQ(greeting.text, "Welcome to the island!");
    run.Click("LanguageButton");
    run.Frames(1);
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    // Compared with the table's entry, so a reworded translation does not break the test. The next
    // check rules out that the English text was simply kept.
    EXPECT_EQ(greeting.text, Localization::Localize("Demo.Greeting"));
    EXPECT_NE(greeting.text, "Welcome to the island!");
    run.Click("LanguageButton");
    run.Frames(1);
    EXPECT_EQ(greeting.text, "Welcome to the island!");
}

TEST_F(DemoTest, SoundButtonPlaysASynthesizedClip) {
    DemoRun run(StorePath());
    AudioMixer& mixer = run.runtime->System<AudioMixer>();
    size_t before = mixer.ActiveVoiceCount();  // the music loop
    run.Click("SoundButton");
    // The clip must still be sounding when Click returns, and exactly one voice may have been
    // added to those already playing.
    EXPECT_EQ(mixer.ActiveVoiceCount(), before + 1);
}
