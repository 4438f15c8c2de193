#pragma once
#include <cstddef>

#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// Every ended fight of the run: who won, whether the player surrendered, how long it took.
nlohmann::ordered_json Fights(const Installers::Runtime::AppInstaller& installer);
// Units on the field now, spawned and died per side so far, and the free objects of both pools.
nlohmann::ordered_json Units(const Installers::Runtime::AppInstaller& installer);
// Units of both sides on the field now.
std::size_t UnitsOnField(const Installers::Runtime::AppInstaller& installer);

}  // namespace Vosk::Report
