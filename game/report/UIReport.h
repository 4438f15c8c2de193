#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Report {

// What a player sees of the UI: the texts on screen (object name and text, in
// drawing order), the buttons with their screen rectangles (x, y, width,
// height in pixels, origin bottom-left) and the text fields.
nlohmann::ordered_json BuildUIReport();

}  // namespace Vosk::Report
