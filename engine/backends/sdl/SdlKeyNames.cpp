/*
 * Turns SDL key events into the engine's key names and tells which named keys repeat while held. A
 * fixed table is searched first, then letters and digits are worked out from their key codes. The
 * names are views into constant text, so a caller may keep one without copying it.
 */
#include "sdl/SdlKeyNames.h"

#include <array>

namespace Vosk::Engine::Sdl {
namespace {
struct Named {
    SDL_Keycode code;
    std::string_view name;
};
constexpr std::array<Named, 22> NAMED = {{
    {SDLK_TAB, "tab"},       {SDLK_RETURN, "return"},     {SDLK_KP_ENTER, "return"}, {SDLK_BACKSPACE, "backspace"},
    {SDLK_ESCAPE, "escape"}, {SDLK_LEFT, "left"},         {SDLK_RIGHT, "right"},     {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},     {SDLK_HOME, "home"},         {SDLK_END, "end"},         {SDLK_DELETE, "delete"},
    {SDLK_SPACE, "space"},   {SDLK_F1, "f1"},             {SDLK_F2, "f2"},           {SDLK_F3, "f3"},
    {SDLK_F4, "f4"},         {SDLK_F5, "f5"},             {SDLK_F10, "f10"},         {SDLK_F11, "f11"},
    {SDLK_F12, "f12"},       {SDLK_BACKQUOTE, "backquote"},
}};
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view DIGITS = "0123456789";
}  // namespace

std::string_view KeyName(const SDL_Keysym& key) {
    // Tested before the table, so whatever symbol the layout puts on this key cannot name it
    // first.
    if (key.scancode == SDL_SCANCODE_GRAVE) return "backquote";
    for (const Named& n : NAMED) {
        if (n.code == key.sym) return n.name;
    }
    // SDL's letter codes are consecutive, so SDLK_c minus SDLK_a is 2 and picks "c".
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return LETTERS.substr(static_cast<std::size_t>(key.sym - SDLK_a), 1);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return DIGITS.substr(static_cast<std::size_t>(key.sym - SDLK_0), 1);
    return {};
}

bool RepeatsWhileHeld(std::string_view name) {
    return name == "backspace" || name == "delete" || name == "left" || name == "right";
}

}  // namespace Vosk::Engine::Sdl
