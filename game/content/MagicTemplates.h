#pragma once

namespace Vosk::Magic::Runtime {
class DropMagicViewSettings;
class MagicViewLook;
class MeteorViewSettings;
class TornadoViewSettings;
}  // namespace Vosk::Magic::Runtime

namespace Vosk::Content::Runtime {

// Registers the drop view, meteor view and tornado view templates under the names their
// settings give, built as the look record says. Call once at start, after the configuration
// is loaded; the records must outlive the templates.
void RegisterMagicTemplates(const Magic::Runtime::DropMagicViewSettings& dropSettings,
                            const Magic::Runtime::MeteorViewSettings& meteorSettings,
                            const Magic::Runtime::TornadoViewSettings& tornadoSettings,
                            const Magic::Runtime::MagicViewLook& look);

}  // namespace Vosk::Content::Runtime
