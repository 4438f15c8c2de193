#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"

namespace Vosk::UI::Runtime {

// The fight HUD's template, asset "CFG_HUDUIViewSettings".
class HUDUIViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // The name of the template the view is built from.
    const std::string& Template() const { return _template; }

private:
    std::string _template;
};

}  // namespace Vosk::UI::Runtime
