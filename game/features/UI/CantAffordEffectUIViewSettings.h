#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"

namespace Vosk::UI::Runtime {

// The can't-afford effect's template and how many are made at start, asset "CFG_CantAffordEffectUIViewSettings".
class CantAffordEffectUIViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // The name of the template the view is built from.
    const std::string& Template() const { return _template; }
    int PoolSize() const { return _poolSize; }

private:
    std::string _template;
    int _poolSize = 3;
};

}  // namespace Vosk::UI::Runtime
