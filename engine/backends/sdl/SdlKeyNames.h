#pragma once
#include <string_view>

#include <SDL.h>

namespace Vosk::Engine::Sdl {

// The engine's lower-case key name of a key event, or empty for keys the game
// does not name. The console key goes by its place on the keyboard, so it is
// the key left of 1 on every layout.
std::string_view KeyName(const SDL_Keysym& key);
// Keys whose auto-repeat reaches the game (holding backspace deletes on).
bool RepeatsWhileHeld(std::string_view name);

}  // namespace Vosk::Engine::Sdl
