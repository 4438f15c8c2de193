#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vosk::Engine::Gl {

// RGBA rows top to bottom; false with `error` set when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace Vosk::Engine::Gl
