#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Tutorials::Runtime {

// The pointing hand: its view template and its two sprites, asset "CFG_PointerUIViewSettings".
class PointerUIViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    const std::string& Template() const { return _template; }
    // Released and pressed.
    const std::string& PointerIcon() const { return _pointerIcon; }
    const std::string& PointerClickedIcon() const { return _pointerClickedIcon; }

private:
    std::string _template;
    std::string _pointerIcon;
    std::string _pointerClickedIcon;
};

}  // namespace Vosk::Tutorials::Runtime
