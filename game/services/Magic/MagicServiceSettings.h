#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Magic::Runtime {
class DropMagicViewSettings;
class MagicViewLook;
class MeteorViewSettings;
class TornadoViewSettings;
}  // namespace Vosk::Magic::Runtime

namespace Vosk::Services::Runtime {

// Designer tuning of MagicService, asset "CFG_MagicServiceSettings": the settings of the
// three magic views and the look their templates are built with.
class MagicServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    const Magic::Runtime::MeteorViewSettings* MeteorViewSettings() const { return _meteorViewSettings; }
    const Magic::Runtime::TornadoViewSettings* TornadoViewSettings() const { return _tornadoViewSettings; }
    const Magic::Runtime::DropMagicViewSettings* DropMagicViewSettings() const { return _dropMagicViewSettings; }
    const Magic::Runtime::MagicViewLook* ViewLook() const { return _viewLook; }

private:
    Magic::Runtime::MeteorViewSettings* _meteorViewSettings = nullptr;
    Magic::Runtime::TornadoViewSettings* _tornadoViewSettings = nullptr;
    Magic::Runtime::DropMagicViewSettings* _dropMagicViewSettings = nullptr;
    Magic::Runtime::MagicViewLook* _viewLook = nullptr;
};

}  // namespace Vosk::Services::Runtime
