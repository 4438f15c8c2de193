#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Engine {

// This frame's pointer, touch and key state. The backend (or the scenario
// script) feeds it between frames; the game only reads it. The mouse is the
// first finger: button 0 is the primary pointer.
class Input {
public:
    // Everything a frame's input is, so a recording can put back exactly what
    // the player did in that frame.
    struct Frame {
        bool down = false;
        bool held = false;
        bool up = false;
        glm::vec2 position{0.0f};
        int explicitTouchCount = -1;
        std::vector<std::string> keysDown;
        std::vector<std::string> keysHeld;
        std::string text;
        bool operator==(const Frame&) const = default;
    };
    static Frame CurrentFrame();
    // Replaces whatever the devices fed this frame.
    static void RestoreFrame(const Frame& frame);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    static int TouchCount();
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Keys by lower-case name: "tab", "return", "backspace", "escape", "backquote",
    // "left", "right", "home", "end", "delete", "f3", "f11", "f12", "a" ... "z".
    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    // Whether a key of that name exists: those above, "up", "down", "space",
    // "f1" ... "f5", "f10", "ctrl", "shift" and "0" ... "9".
    static bool IsKeyName(std::string_view key);
    // Text typed this frame, as UTF-8.
    static const std::string& InputString();

    // Feeding, between frames.
    static void BeginFrame();  // clears this frame's edges
    static void Press(const glm::vec2& position);
    static void Move(const glm::vec2& position);
    static void Release(const glm::vec2& position);
    static void SetTouchCount(int count);
    static void KeyDown(std::string_view key);
    static void KeyUp(std::string_view key);
    static void TypeText(std::string_view text);

    // Counters for the report, so a test can tell that a real press arrived.
    static long Presses();
    static long Releases();
    static const std::vector<std::string>& KeysSeen();
};

}  // namespace Vosk::Engine
