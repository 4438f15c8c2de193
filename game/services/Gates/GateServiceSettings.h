#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Gates::Runtime {
class GateLook;
class GateModel;
class GateViewSettings;
class GridCellSettings;
}  // namespace Vosk::Gates::Runtime

namespace Vosk::Services::Runtime {

// Designer tuning of GateService, asset "CFG_GateServiceSettings".
class GateServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    Gates::Runtime::GateViewSettings* GateViewSettings() const { return _gateViewSettings; }
    Gates::Runtime::GridCellSettings* GridCellSettings() const { return _gridCellSettings; }
    // The gate definitions; no behaviour of the service reads them.
    const std::vector<Gates::Runtime::GateModel*>& Models() const { return _models; }
    // The gate templates the service registers at start.
    const std::vector<Gates::Runtime::GateLook*>& GateLooks() const { return _gateLooks; }
    // Ground rectangle lit while a bought gate is carried: (min x, max x, min z, max z).
    glm::vec4 GateBuildArea() const { return _gateBuildArea; }
    // A cell counts as near a point within this squared world distance.
    float MouseCellMaxSqrWorldDistance() const { return _mouseCellMaxSqrWorldDistance; }
    // Range (min, max) of the sideways offset of a multiply gate's copy.
    glm::vec2 MinMaxUnitSpawnOffset() const { return _minMaxUnitSpawnOffset; }
    // Added to the finger's screen position, in pixels, so the carried gate shows above the finger.
    glm::vec2 GateDragScreenOffset() const { return _gateDragScreenOffset; }

private:
    Gates::Runtime::GateViewSettings* _gateViewSettings = nullptr;
    Gates::Runtime::GridCellSettings* _gridCellSettings = nullptr;
    std::vector<Gates::Runtime::GateModel*> _models;
    std::vector<Gates::Runtime::GateLook*> _gateLooks;
    glm::vec4 _gateBuildArea{0.0f};
    float _mouseCellMaxSqrWorldDistance = 1.0f;
    glm::vec2 _minMaxUnitSpawnOffset{-0.5f, 0.5f};
    glm::vec2 _gateDragScreenOffset{0.0f, 120.0f};
};

}  // namespace Vosk::Services::Runtime
