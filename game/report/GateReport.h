#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// The gates of the lane as the service in the gate slot tells them: "gates" (every placed
// gate: type, side, cells, position), "mouseGate" (the carried gate, or null) and
// "unitsChangedByGates" (units each type of gate has changed). The null object reports none.
class GateReport {
public:
    static void AddTo(nlohmann::ordered_json& report, const Installers::Runtime::AppInstaller& installer);
};

}  // namespace Vosk::Report
