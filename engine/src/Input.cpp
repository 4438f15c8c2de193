/*
 * Keeps one process-wide picture of pointer, touch and keyboard state. Press, Move, Release,
 * KeyDown, KeyUp and TypeText write to it, and the getters read it. Down and up marks, newly
 * pressed keys and typed text last until BeginFrame clears them, while position and whatever is
 * held carry over. CurrentFrame and RestoreFrame copy the state out and put it back.
 */
#include "vosk/engine/Input.h"

#include <algorithm>
#include <array>

namespace Vosk::Engine {
namespace {
struct InputState {
    bool down = false;
    bool held = false;
    bool up = false;
    glm::vec2 position{0.0f};
    int touchCount = 0;
    // Negative means no count was set, and TouchCount then answers 1 while the pointer is held and
    // 0 otherwise.
    int explicitTouchCount = -1;
    bool multiTouch = false;
    std::vector<std::string> keysDown;
    std::vector<std::string> keysHeld;
    std::string text;
    // Running totals: BeginFrame leaves them alone and RestoreFrame adds to them.
    long presses = 0;
    long releases = 0;
    // Each key once, in the order of its first press.
    std::vector<std::string> keysSeen;
};
InputState& S() {
    static InputState state;
    return state;
}
bool Contains(const std::vector<std::string>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}
}  // namespace

// Only button 0 is tracked; other numbers read as not pressed.
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
glm::vec2 Input::MousePosition() { return S().position; }

int Input::TouchCount() {
    const InputState& s = S();
    if (s.explicitTouchCount >= 0) return s.explicitTouchCount;
    return s.held ? 1 : 0;
}

bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

// Accepts one lower-case letter or digit, or a listed name: "a", "7" and "f5" pass, "A" and "f6"
// do not.
bool Input::IsKeyName(std::string_view key) {
    static constexpr std::array<std::string_view, 23> NAMED = {
        "tab", "return", "backspace", "escape", "backquote", "left", "right", "up",   "down", "home", "end",  "delete",
        "space", "f1",   "f2",        "f3",     "f4",        "f5",   "f10",   "f11",  "f12",  "ctrl", "shift"};
    if (key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9'))) return true;
    return std::find(NAMED.begin(), NAMED.end(), key) != NAMED.end();
}

bool Input::GetKeyDown(std::string_view key) { return Contains(S().keysDown, key); }
bool Input::GetKey(std::string_view key) { return Contains(S().keysHeld, key); }
const std::string& Input::InputString() { return S().text; }

void Input::BeginFrame() {
    InputState& s = S();
    s.down = false;
    s.up = false;
    s.keysDown.clear();
    s.text.clear();
}

void Input::Press(const glm::vec2& position) {
    InputState& s = S();
    s.position = position;
    s.down = true;
    s.held = true;
    ++s.presses;
}

void Input::Move(const glm::vec2& position) { S().position = position; }

// Leaves down set, so a tap that starts and ends within one frame shows both down and up, with
// held false.
void Input::Release(const glm::vec2& position) {
    InputState& s = S();
    s.position = position;
    s.up = true;
    s.held = false;
    ++s.releases;
}

void Input::SetTouchCount(int count) { S().explicitTouchCount = count; }

// A repeated call for a held key enters keysDown again, so GetKeyDown answers true in that frame
// too, but it stays single in keysHeld and one KeyUp releases it.
void Input::KeyDown(std::string_view key) {
    InputState& s = S();
    s.keysDown.emplace_back(key);
    if (!Contains(s.keysHeld, key)) s.keysHeld.emplace_back(key);
    if (!Contains(s.keysSeen, key)) s.keysSeen.emplace_back(key);
}

void Input::KeyUp(std::string_view key) { std::erase(S().keysHeld, std::string(key)); }
void Input::TypeText(std::string_view text) { S().text.append(text); }

Input::Frame Input::CurrentFrame() {
    const InputState& s = S();
    // Filled by position, so the order must match Frame's fields; swapped bools would still
    // compile.
    return Frame{s.down, s.held, s.up, s.position, s.explicitTouchCount, s.keysDown, s.keysHeld, s.text};
}

// Replaces the frame state but only adds to the totals and to keysSeen, as if the input had just
// arrived. A frame counts as one press at most, even if several were made in it.
void Input::RestoreFrame(const Frame& frame) {
    InputState& s = S();
    s.down = frame.down;
    s.held = frame.held;
    s.up = frame.up;
    s.position = frame.position;
    s.explicitTouchCount = frame.explicitTouchCount;
    s.keysDown = frame.keysDown;
    s.keysHeld = frame.keysHeld;
    s.text = frame.text;
    s.presses += frame.down ? 1 : 0;
    s.releases += frame.up ? 1 : 0;
    for (const std::string& key : frame.keysDown) {
        if (!Contains(s.keysSeen, key)) s.keysSeen.push_back(key);
    }
}

long Input::Presses() { return S().presses; }
long Input::Releases() { return S().releases; }
const std::vector<std::string>& Input::KeysSeen() { return S().keysSeen; }

}  // namespace Vosk::Engine
