/*
 * Resolves the four records that the magic service passes to its templates and views, and reports
 * each one that is still null.
 */
#include "services/Magic/MagicServiceSettings.h"

#include "core/Config/RecordReader.h"
#include "features/Magic/Views/DropMagicViewSettings.h"
#include "features/Magic/Views/MagicViewLook.h"
#include "features/Magic/Views/MeteorViewSettings.h"
#include "features/Magic/Views/TornadoViewSettings.h"

namespace Vosk::Services::Runtime {

void MagicServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Record("_meteorViewSettings", _meteorViewSettings);
    reader.Record("_tornadoViewSettings", _tornadoViewSettings);
    reader.Record("_dropMagicViewSettings", _dropMagicViewSettings);
    reader.Record("_viewLook", _viewLook);
    // MagicService dereferences all four when it registers the templates and tests none of them
    // itself, so an empty one has to be reported while loading.
    if (!_meteorViewSettings) reader.Fail("_meteorViewSettings", "names no record");
    if (!_tornadoViewSettings) reader.Fail("_tornadoViewSettings", "names no record");
    if (!_dropMagicViewSettings) reader.Fail("_dropMagicViewSettings", "names no record");
    if (!_viewLook) reader.Fail("_viewLook", "names no record");
}

}  // namespace Vosk::Services::Runtime
