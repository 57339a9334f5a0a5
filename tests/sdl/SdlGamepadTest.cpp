// Gamepads through SDL's game-controller layer: a controller plugged in while the game runs
// connects, its buttons and sticks arrive under their gamepad names, and unplugging it
// disconnects it; a stick SDL does not know becomes a gamepad through the game's
// mapping file or the player's own mapping in SDL_GAMECONTROLLERCONFIG, which wins over the
// game's file. SDL's virtual joysticks stand in for the hardware.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/sdl/SdlInput.h"

using namespace engine;

namespace {

/// SDL with only events and joysticks, torn down afterwards so each test starts clean.
class SdlGamepad : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        Stop();
        unsetenv("SDL_GAMECONTROLLERCONFIG");
    }
    /// SDL as the game starts it, before the game's own input set-up.
    void Start() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK), 0) << SDL_GetError(); }
    void Stop() {
        if (stick_) SDL_JoystickClose(stick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        stick_ = nullptr;
        device_ = -1;
        SDL_Quit();
    }
    /// Starts SDL afresh, as a new run of the game would.
    void Restart() {
        Stop();
        Start();
    }

    /// Plugs in a virtual stick; a game-controller one gets SDL's standard mapping.
    void Plug(SDL_JoystickType type, const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = static_cast<Uint16>(type);
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = 0x1234;
        desc.product_id = 0x5678;
        desc.name = name;
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device_, 0) << SDL_GetError();
    }

    /// The GUID SDL gives the plugged stick, as mapping lines name it.
    std::string Guid() {
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device_), guid, sizeof guid);
        return guid;
    }

    /// A mapping file for the stick with the given button as A and the other as B.
    std::filesystem::path MappingFile(const std::string& guid, int buttonA) {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("isleborn-pads-" + std::to_string(::getpid()) + ".txt");
        std::ofstream out(file);
        out << "# the game's mappings\n" << Mapping(guid, buttonA) << "\n";
        return file;
    }
    static std::string Mapping(const std::string& guid, int buttonA) {
        return guid + ",Unknown Stick,a:b" + std::to_string(buttonA) + ",b:b" + std::to_string(1 - buttonA) +
               ",leftx:a0,lefty:a1,platform:Linux,";
    }

    /// The plugged stick, opened as a joystick so the test can move its controls.
    SDL_Joystick* Stick() {
        if (!stick_) stick_ = SDL_JoystickOpen(device_);
        return stick_;
    }

    /// What the platform loop does once per frame, then the input update.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) SdlInput::HandleEvent(event, input);
        input.BeginFrame();
    }

    void Unplug() {
        if (stick_) SDL_JoystickClose(stick_);
        stick_ = nullptr;
        SDL_JoystickDetachVirtual(device_);
        device_ = -1;
    }

    InputSystem input;
    int device_ = -1;
    SDL_Joystick* stick_ = nullptr;
};

}  // namespace

TEST_F(SdlGamepad, AControllerPluggedInDuringPlayConnectsAndUnpluggingDisconnects) {
    SdlInput::Init();
    Pump();
    ASSERT_EQ(input.CurrentGamepad(), nullptr);

    Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Test Pad");
    Pump();
    Gamepad* pad = input.CurrentGamepad();
    ASSERT_NE(pad, nullptr) << "the plugged controller is a gamepad";
    EXPECT_EQ(input.FindJoystick(SDL_JoystickGetDeviceInstanceID(device_)), nullptr) << "and not a plain joystick too";

    // Button B is the east face button (melee), the left stick's y is +up in the game.
    SDL_JoystickSetVirtualButton(Stick(), SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualAxis(Stick(), SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(Stick(), SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Pump();
    EXPECT_TRUE(pad->IsPressed(GamepadButton::East));
    EXPECT_FALSE(pad->IsPressed(GamepadButton::South));
    EXPECT_NEAR(pad->leftStick().y, 1.0f, 0.01f);
    EXPECT_TRUE(pad->IsPressed(GamepadButton::RightTrigger)) << "the right trigger clicks the gamepad cursor";

    Unplug();
    Pump();
    EXPECT_EQ(input.CurrentGamepad(), nullptr);
    EXPECT_FALSE(pad->added());
}

TEST_F(SdlGamepad, AStickOnlyTheGamesFileKnowsIsAGamepadFromTheStart) {
    Plug(SDL_JOYSTICK_TYPE_UNKNOWN, "Unknown Stick");  // plugged in before the game starts
    const std::filesystem::path file = MappingFile(Guid(), 0);
    SdlInput::Init(file.string());
    std::filesystem::remove(file);
    Pump();
    Gamepad* pad = input.CurrentGamepad();
    ASSERT_NE(pad, nullptr) << "the mapped stick is a gamepad";
    EXPECT_EQ(input.FindJoystick(SDL_JoystickGetDeviceInstanceID(device_)), nullptr) << "and not a plain joystick too";
    EXPECT_EQ(input.Gamepads().size(), 1u);

    SDL_JoystickSetVirtualButton(Stick(), 0, 1);
    Pump();
    EXPECT_TRUE(pad->IsPressed(GamepadButton::South));
}

TEST_F(SdlGamepad, ThePlayersOwnMappingWinsOverTheGamesFile) {
    Plug(SDL_JOYSTICK_TYPE_UNKNOWN, "Unknown Stick");
    const std::string guid = Guid();
    // The player's mapping is in the environment when the game starts: button 1 is A. The
    // game's file says button 0 is.
    setenv("SDL_GAMECONTROLLERCONFIG", Mapping(guid, 1).c_str(), 1);
    Restart();
    Plug(SDL_JOYSTICK_TYPE_UNKNOWN, "Unknown Stick");
    ASSERT_EQ(Guid(), guid);
    const std::filesystem::path file = MappingFile(guid, 0);
    SdlInput::Init(file.string());
    std::filesystem::remove(file);
    Pump();
    Gamepad* pad = input.CurrentGamepad();
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualButton(Stick(), 1, 1);
    Pump();
    EXPECT_TRUE(pad->IsPressed(GamepadButton::South)) << "button 1 is A, as the player's mapping says";
    EXPECT_FALSE(pad->IsPressed(GamepadButton::East));
}
