/*
 * Writes the gates into an existing report. GateReport::AddTo asks the gate service for its placed
 * gates, the carried one and its counters; GateEntry describes a single gate, and the TYPE_NAMES
 * table supplies the type names for both the entries and the counters.
 */
#include "report/GateReport.h"

#include <array>
#include <utility>

#include "features/Gates/Gate.h"
#include "features/Gates/GridCell.h"
#include "installers/AppInstaller.h"
#include "services/Gates/GateService.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Report {
namespace {

using Json = nlohmann::ordered_json;
using Gates::Runtime::GateType;

// The table's order is the order of the keys in unitsChangedByGates. A gate type left out of it is
// reported as UNKNOWN and gets no counter.
constexpr std::array<std::pair<GateType, const char*>, 5> TYPE_NAMES = {{
    {GateType::MULTIPLY, "MULTIPLY"},
    {GateType::SPEED, "SPEED"},
    {GateType::EVOLVE, "EVOLVE"},
    {GateType::HEALTH, "HEALTH"},
    {GateType::FLOW, "FLOW"},
}};

const char* NameOf(GateType type) {
    for (const auto& [value, name] : TYPE_NAMES) {
        if (value == type) return name;
    }
    return "UNKNOWN";
}

Json GateEntry(const Gates::Runtime::Gate& gate) {
    Json cells = Json::array();
    for (const Gates::Runtime::GridCell* cell : gate.Cells()) cells.push_back(cell->Transform()->gameObject().Name());
    const glm::vec3 position = gate.Position();
    return {{"type", NameOf(gate.Type())},
            {"isPlayer", gate.IsPlayerGate()},
            {"cells", cells},
            {"position", {position.x, position.y, position.z}}};
}

}  // namespace

void GateReport::AddTo(Json& report, const Installers::Runtime::AppInstaller& installer) {
    const auto* service = dynamic_cast<const Services::Runtime::GateService*>(installer.GateService());
    Json gates = Json::array();
    Json changed = Json::object();
    // Goes through the table rather than the gates, so a type with no gate on the lane still has
    // its key; without the service the counts are 0.
    for (const auto& [type, name] : TYPE_NAMES) changed[name] = service ? service->UnitsChanged(type) : 0;
    if (service) {
        for (const Gates::Runtime::Gate* gate : service->All()) gates.push_back(GateEntry(*gate));
    }
    report["gates"] = gates;
    report["mouseGate"] = service && service->MouseGate() ? GateEntry(*service->MouseGate()) : Json(nullptr);
    report["unitsChangedByGates"] = changed;
}

}  // namespace Vosk::Report
