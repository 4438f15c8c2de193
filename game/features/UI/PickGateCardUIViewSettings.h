#pragma once
#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::UI::Runtime {

// The gate face's cell colours, asset "CFG_PickGateCardUIViewSettings". Kept in the
// record for the designers; no behaviour of the face applies them.
class PickGateCardUIViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    glm::vec4 CellImageColorAvailable() const { return _cellImageColorAvailable; }
    glm::vec4 CellImageColorUnavailable() const { return _cellImageColorUnavailable; }

private:
    glm::vec4 _cellImageColorAvailable{1.0f};
    glm::vec4 _cellImageColorUnavailable{0.5f, 0.5f, 0.5f, 1.0f};
};

}  // namespace Vosk::UI::Runtime
