#pragma once
#include <vector>

#include "core/Config/ConfigRecord.h"
#include "features/Arenas/ArenaModel.h"

namespace Vosk::Services::Runtime {

// Designer tuning of ArenaService, asset "CFG_ArenaServiceSettings".
class ArenaServiceSettings : public Core::Runtime::ConfigRecord {
public:
    // In play order.
    const std::vector<Arenas::Runtime::ArenaModel*>& Models() const { return _models; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::vector<Arenas::Runtime::ArenaModel*> _models;
};

}  // namespace Vosk::Services::Runtime
