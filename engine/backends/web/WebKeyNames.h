#pragma once
#include <string_view>

namespace Vosk::Engine::Web {

// The engine's name of a browser key (its `key` and `code` fields), or empty
// for keys the game never reads.
std::string_view KeyName(std::string_view key, std::string_view code);
// Keys the browser would act on itself (focus moves, page scrolls, back).
bool KeepFromBrowser(std::string_view name);

}  // namespace Vosk::Engine::Web
