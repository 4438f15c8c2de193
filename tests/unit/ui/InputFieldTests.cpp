/*
 * Types, taps and presses keys on an InputField and checks its text, caret, focus, scrolling and
 * events. FieldScene builds the field around a clipped text area and records what OnValueChanged
 * and OnSubmit report. Typed input reaches the field once a tap has focused it, so tests that
 * expect typing to work call Focus first, while the field's own setters work without focus.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/ui/UITestScene.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::UITestScene;
using ::testing::ElementsAre;

namespace {
// At half a pixel per canvas unit the 600 by 100 field covers x 120 to 420 and y 455 to 505 on
// screen, so a tap at (20, 20) misses it.
const glm::vec2 CENTRE{270.0f, 480.0f};

// A field 600 × 100 canvas units in the middle of the screen, its text at 40.
struct FieldScene {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* background = ui.AddImage("field", canvas->transform(), {0, 0}, {600, 100});
    InputField* field = nullptr;
    Text* text = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> submits;

    FieldScene() {
        // As a template builds it: the field wakes once it knows its text.
        ui.scene.BeginBuild();
        GameObject* area = ui.AddRect("area", background->transform(), {0, 0}, {0, 0});
        RectTransform::Of(*area)->Stretch({20, 0, 20, 0});
        area->AddComponent<RectMask2D>();
        GameObject* label = ui.AddRect("text", area->transform(), {0, 0}, {0, 0});
        RectTransform::Of(*label)->Stretch();
        text = label->AddComponent<Text>();
        text->fontSize = 40.0f;
        field = background->gameObject().AddComponent<InputField>();
        field->textComponent = text;
        ui.scene.EndBuild();
        // The listeners are added after the build, so the lists hold what the test itself causes.
        // They capture this, so the scene must not be moved.
        field->OnValueChanged() += [this](const std::string& t) { changes.push_back(t); };
        field->OnSubmit() += [this](const std::string& t) { submits.push_back(t); };
    }
    void Focus() { ui.Tap(CENTRE); }
};
}  // namespace

TEST(InputField, ATapFocusesAndTypingEditsAtTheCaret) {
    FieldScene s;
    s.Focus();
    ASSERT_TRUE(s.field->IsFocused());
    // Typing leaves the caret at 4, two lefts bring it to 2, and the "a" goes in there and leaves
    // it at 3. Each Type call shows up as one change, not one per letter.
    s.ui.Type("spwn");
    s.ui.Key("left");
    s.ui.Key("left");
    s.ui.Type("a");
    EXPECT_EQ(s.field->GetText(), "spawn");
    EXPECT_EQ(s.field->CaretPosition(), 3u);
    EXPECT_EQ(s.text->text, "spawn");
    EXPECT_THAT(s.changes, ElementsAre("spwn", "spawn"));
}

// Both caret values are byte offsets into UTF-8 text: the accented letter takes two bytes, so
// deleting it moves the caret from 5 to 3.
struct KeyCase {
    const char* name;
    std::string start;
    std::size_t caret;
    std::vector<std::string> keys;
    std::string text;
    std::size_t caretAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of the case.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class EditingKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EditingKeys, EditAndMoveLikeATextField) {
    const KeyCase& c = GetParam();
    FieldScene s;
    s.Focus();
    s.field->SetTextWithoutNotify(c.start);
    s.field->SetCaretPosition(c.caret);
    for (const std::string& key : c.keys) s.ui.Key(key);
    EXPECT_EQ(s.field->GetText(), c.text);
    EXPECT_EQ(s.field->CaretPosition(), c.caretAfter);
}

// The names become part of the test names, so they must be unique and free of spaces. In
// homeAndEnd, delete at the start turns "help" into "elp", then backspace at the end leaves "el"
// with the caret at 2.
INSTANTIATE_TEST_SUITE_P(
    InputField, EditingKeys,
    ::testing::Values(KeyCase{"backspaceDeletesBefore", "help", 4, {"backspace"}, "hel", 3},
                      KeyCase{"backspaceAtTheStartDoesNothing", "help", 0, {"backspace"}, "help", 0},
                      KeyCase{"deleteDeletesAfter", "help", 0, {"delete"}, "elp", 0},
                      KeyCase{"deleteAtTheEndDoesNothing", "help", 4, {"delete"}, "help", 4},
                      KeyCase{"backspaceTakesAWholeCharacter", "caf\xC3\xA9", 5, {"backspace"}, "caf", 3},
                      KeyCase{"homeAndEnd", "help", 2, {"home", "delete", "end", "backspace"}, "el", 2},
                      KeyCase{"arrowsStopAtTheEnds", "ab", 1, {"right", "right", "right", "left"}, "ab", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputField, TypingReplacesASelection) {
    FieldScene s;
    s.Focus();
    s.field->SetTextWithoutNotify("addGold");
    s.field->SelectAll();
    s.ui.Type("help");
    EXPECT_EQ(s.field->GetText(), "help");
    EXPECT_FALSE(s.field->HasSelectedText());
}

TEST(InputField, TheLimitTheValidatorAndControlCharactersHoldTypingBack) {
    FieldScene s;
    s.field->characterLimit = 5;
    s.field->characterValidator = [](char32_t c) { return c != U'`'; };
    s.Focus();
    // The literal is split because a hex escape swallows every hex digit after it, so "\x7Fdef"
    // would be read as one escape. The backtick, tab and delete character are dropped without
    // using up the limit: a to e fill the five places and f, g and h are refused.
    s.ui.Type("a`b\tc\x7F" "defgh");
    EXPECT_EQ(s.field->GetText(), "abcde");
}

TEST(InputField, ReturnSubmitsTheLineAndKeepsTheFocus) {
    FieldScene s;
    s.Focus();
    s.ui.Type("help");
    s.ui.Key("return");
    EXPECT_THAT(s.submits, ElementsAre("help"));
    EXPECT_TRUE(s.field->IsFocused());
}

TEST(InputField, NothingIsTypedWithoutFocusAndATapAsideEndsIt) {
    FieldScene s;
    s.ui.Type("x");
    EXPECT_EQ(s.field->GetText(), "");
    s.Focus();
    s.ui.Tap({20.0f, 20.0f});
    EXPECT_FALSE(s.field->IsFocused());
    s.ui.Type("y");
    EXPECT_EQ(s.field->GetText(), "");
}

TEST(InputField, SettingTheTextRaisesAChangeOnlyWhenItDiffers) {
    FieldScene s;
    s.field->SetText("help");
    // The same text again raises nothing, and the silent setter below changes the text without an
    // event, which leaves one entry.
    s.field->SetText("help");
    s.field->SetTextWithoutNotify("clear");
    EXPECT_THAT(s.changes, ElementsAre("help"));
    EXPECT_EQ(s.field->GetText(), "clear");
}

TEST(InputField, ATapPutsTheCaretBetweenTheLettersUnderTheFinger) {
    FieldScene s;
    s.Focus();
    s.ui.Type("spawnUnits");
    Canvas::ForceUpdateCanvases();
    // The text starts 20 units in from the field's left edge; half a canvas
    // unit per pixel on this screen.
    const float left = 270.0f - 150.0f + 10.0f;
    const float afterSpawn = TextLayout::CaretX("spawnUnits", 5, 40.0f) * 0.5f;
    // One pixel past the gap between "n" and "U" is still closer to offset 5 than to 6.
    s.ui.Tap({left + afterSpawn + 1.0f, 480.0f});
    EXPECT_EQ(s.field->CaretPosition(), 5u);
}

TEST(InputField, ALongLineScrollsSoTheCaretStaysInView) {
    FieldScene s;
    s.Focus();
    s.ui.Type(std::string(60, 'W'));
    // In canvas units: the field's 600 less the 20 inset on either side.
    const float visible = 560.0f;
    EXPECT_GT(s.field->ScrollOffset(), 0.0f);
    const float caretOnScreen = TextLayout::CaretX(s.field->GetText(), s.field->CaretPosition(), 40.0f) - s.field->ScrollOffset();
    EXPECT_LE(caretOnScreen, visible);
    s.ui.Key("home");
    EXPECT_FLOAT_EQ(s.field->ScrollOffset(), 0.0f);
}
