/*
 * Drives an input field through a whole UI scene and checks its text, its focus and the events it
 * raises. Most tests click the field at the canvas centre, hand the UI one frame of typing at a
 * time through Type, and read back what the field holds, while listeners set up by the fixture
 * record each event. Two tests inject keys and text into the InputSystem instead, because there
 * the order of presses within a frame matters. The caret test draws into a recording device and
 * looks for the caret among the recorded calls.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NullFontRasterizer.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UIScene;

namespace {

constexpr Vec2 kCentre{960, 540};

class UIInputField : public UIScene {
protected:
    UIInputField() {
        Canvas& canvas = MakeCanvas();
        UIImage& box = MakeImage(canvas.sceneObject(), "NameField", {0, 0}, {400, 60});
        field = &box.sceneObject().AddComponent<InputField>();
        // The raw pointer dangles once a test destroys the field, so teardown goes through this
        // reference instead.
        fieldRef = field;
        text = &MakeRect(box.sceneObject(), "Text", {0, 0}, {380, 50}).AddComponent<Text>();
        placeholder = &MakeRect(box.sceneObject(), "Placeholder", {0, 0}, {380, 50}).AddComponent<Text>();
        placeholder->text = "Enter a name";
        field->textComponent = text;
        field->placeholder = placeholder;
        // These callbacks capture the fixture and write to its members, which is why the
        // destructor has to detach them.
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        ui().SetTextInputHandler([this](bool on) { textInputOn = on; });
        MakeImage(canvas.sceneObject(), "Elsewhere", {0, 300}, {100, 100});
        Frame();
    }

    // The runtime outlives this fixture's members; its teardown must not call back into them.
    ~UIInputField() override {
        ui().SetTextInputHandler(nullptr);
        if (InputField* live = fieldRef.Get()) {
            live->onValueChanged.RemoveAllListeners();
            live->onEndEdit.RemoveAllListeners();
        }
    }

    // Runs one frame of typing. The backspaces are put in front of the letters as '\b' characters,
    // so Type("x", 2) sends "\b\bx": two removals, then the insertion.
    void Type(const std::string& typed, int backspaces = 0, bool submit = false) {
        UIInput input;
        input.pointer.valid = true;
        // The pointer rests in a corner, off both the field and the other element, with no button
        // pressed, so typing does not count as a click anywhere.
        input.pointer.position = {5, 5};
        input.text = std::string(static_cast<size_t>(backspaces), '\b') + typed;
        input.submit = submit;
        ui().SetInput(input);
        Frame();
    }

    InputField* field = nullptr;
    ObjectRef<InputField> fieldRef;  // empty once a test destroys the field
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    bool textInputOn = false;
};

TEST_F(UIInputField, TypingNeedsFocusFromAClick) {
    Type("abc");
    EXPECT_EQ(field->GetText(), "");
    Click(kCentre);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(textInputOn);
    Type("Ann");
    Type("a");
    EXPECT_EQ(field->GetText(), "Anna");
    EXPECT_EQ(text->text, "Anna");
    EXPECT_FALSE(placeholder->Enabled());
    // One event per frame that changed the text, not one per letter: "Ann" arrives as a single
    // change. The unfocused "abc" raised none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anna"}));
}

TEST_F(UIInputField, BackspaceRemovesWholeCodePoints) {
    Click(kCentre);
    Type("añ€😀ก");  // 1, 2, 3, 4 and 3 bytes
    ASSERT_EQ(field->GetText().size(), 13u);
    std::vector<size_t> sizes;
    for (int i = 0; i < 5; ++i) {
        Type("", 1);
        sizes.push_back(field->GetText().size());
    }
    // Sizes in bytes after each removal, last character first: 13 - 3 = 10, - 4 = 6, - 3 = 3, - 2
    // = 1, - 1 = 0. Removing single bytes would leave a broken sequence behind.
    EXPECT_EQ(sizes, (std::vector<size_t>{10, 6, 3, 1, 0}));
    Type("", 3);  // nothing left to remove
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(UIInputField, CharacterLimitCountsCodePointsAndControlCharactersAreDropped) {
    field->characterLimit = 4;
    Click(kCentre);
    Type("ab\tc\x7f");
    // The tab and the 0x7F are dropped and use up none of the limit, which leaves room for one
    // more character.
    EXPECT_EQ(field->GetText(), "abc");
    Type("ไทยx");
    // Three of four places are taken, so just the first Thai letter fits. It is 3 bytes long, so a
    // limit counted in bytes would have refused it.
    EXPECT_EQ(field->GetText(), "abcไ");
    // Text set from code is cut to the same limit as typed text.
    field->SetText("123456");
    EXPECT_EQ(field->GetText(), "1234");
}

TEST_F(UIInputField, ReturnOrAClickElsewhereEndsTheEdit) {
    Click(kCentre);
    // Letters and Submit arrive in the same frame. The letters have to be applied before the edit
    // ends, or onEndEdit would report an empty text.
    Type("Bo", 0, true);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(textInputOn);
    EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
    Type("x");
    EXPECT_EQ(field->GetText(), "Bo");

    Click(kCentre);
    // Focusing again keeps the old text and appends to it, so "Bo" becomes "Bob".
    Type("b");
    // Pointer pixels run downwards while canvas positions run upwards, so the element placed at
    // {0, 300} is hit 300 pixels above the centre, at y = 240.
    Click(kCentre + Vec2{0, -300});  // on another element
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bo", "Bob"}));
    EXPECT_EQ(ui().CurrentSelected(), nullptr);
}

TEST_F(UIInputField, HidingEndsTheEditButDestroyingEndsItQuietly) {
    Click(kCentre);
    Type("Al");
    // Deactivating the object ends the edit like Return does: the event fires with the current
    // text and the selection is cleared.
    field->sceneObject().SetActive(false);
    EXPECT_EQ(ended, (std::vector<std::string>{"Al"}));
    EXPECT_EQ(ui().CurrentSelected(), nullptr);
    field->sceneObject().SetActive(true);
    Click(kCentre);
    EXPECT_TRUE(field->IsFocused());
    Destroy(&field->sceneObject());
    Frame();
    // Still the one entry from hiding: destroying the focused field raises no onEndEdit, yet text
    // input is switched off.
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(textInputOn);
    Frame();  // nothing is left selected to deliver typing to
}

TEST_F(UIInputField, NonInteractableFieldDoesNotFocus) {
    field->interactable = false;
    Click(kCentre);
    EXPECT_FALSE(field->IsFocused());
}

// Quick typing through the input system: Backspace presses and typed letters reach the field in
// the order they came, however many of them fall between two frames.
TEST_F(UIInputField, FastBackspacesAndLettersKeepTheirOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> frames;  // per frame: letters, or "\b" for a Backspace tap
        std::string expected;
    };
    // The expected texts depend on order. In the first case six taps empty "abcdef" before XYZW
    // goes in; letters first would leave "abcd". In the second the text goes abcd, abcX, abY, abZW
    // from frame to frame.
    const Case cases[] = {
        {"six taps then a word in one frame",
         {{"abcdef"}, {"\b", "\b", "\b", "\b", "\b", "\b", "X", "Y", "Z", "W"}},
         "XYZW"},
        {"taps spread over frames with letters between",
         {{"abcdef"}, {"\b", "\b"}, {"\b", "X"}, {"\b", "\b", "Y"}, {"\b", "Z", "W"}},
         "abZW"},
        {"a correction while typing", {{"M", "i", "x", "\b", "r", "a"}}, "Mira"},
    };
    InputSystem& input = runtime.System<InputSystem>();
    // From here on the field is driven by what is injected into the InputSystem, not by Type.
    ui().SetInputSource(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left in the shared field.
        field->SetText("");
        input.InjectMouseMove(kCentre);
        input.InjectMouseButton(MouseButton::Left, true);
        Frame();
        // Press and release fall in separate frames, so the UI sees the button go down and then
        // up.
        input.InjectMouseButton(MouseButton::Left, false);
        Frame();
        ASSERT_TRUE(field->IsFocused());
        for (const auto& frame : c.frames) {
            for (const std::string& typed : frame) {
                if (typed == "\b") {
                    input.InjectKey(Key::Backspace, true);
                    input.InjectKey(Key::Backspace, false);
                } else {
                    input.InjectText(typed);
                }
            }
            Frame();
        }
        // No case has more than six taps, which is twelve key changes, so twenty frames are enough
        // even if just one change is applied per frame.
        for (int i = 0; i < 20; ++i) Frame();  // the key changes that waited have all been applied
        EXPECT_EQ(field->GetText(), c.expected);
    }
}

TEST_F(UIInputField, HeldBackspaceRemovesOneLetterPerRepeat) {
    InputSystem& input = runtime.System<InputSystem>();
    ui().SetInputSource(nullptr);
    field->SetText("abcdef");
    // Focuses the field from code, without a click.
    field->ActivateInputField();
    input.InjectKey(Key::Backspace, true);
    input.InjectKeyRepeat(Key::Backspace);
    input.InjectKeyRepeat(Key::Backspace);
    Frame();
    // The press and its two repeats are three removals, although they all came within one frame.
    EXPECT_EQ(field->GetText(), "abc");
    input.InjectKeyRepeat(Key::Backspace);
    // The release comes in the same frame as a repeat. That repeat must still remove its letter,
    // and the frames after it must remove no more.
    input.InjectKey(Key::Backspace, false);
    Frame();
    Frame();
    EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(UIInputField, CaretBlinksAfterTheText) {
    NullFontRasterizer fonts;
    ui().SetFontRasterizer(&fonts);
    text->fontSize = 20;
    Click(kCentre);
    Type("abc");
    NullRenderDevice device(1920, 1080);
    ui().Draw(device);
    // The text starts at the left of its rect (pixel 770) and is 3 boxes of 10 pixels wide.
    std::vector<Rect> fills;
    for (const auto& c : device.Calls()) {
        // The caret is recognised as the one filled rectangle exactly one pixel wide.
        if (c.type == NullRenderDevice::Call::Type::FillRect && c.rect.width == 1.0f) fills.push_back(c.rect);
    }
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].x, 770.0f + 30.0f);
    EXPECT_EQ(fills[0].height, 20.0f);
    // Half a blink later the caret is off.
    runtime.StepSeconds(0.5f);
    // Without this the caret from the first draw would still be in the list and fail the check
    // below.
    device.ForgetCalls();
    ui().Draw(device);
    for (const auto& c : device.Calls())
        EXPECT_FALSE(c.type == NullRenderDevice::Call::Type::FillRect && c.rect.width == 1.0f);
}

}  // namespace
