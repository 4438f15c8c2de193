#pragma once
#include <vector>

namespace Vosk::Vfx::Runtime {
class VfxLook;
}

namespace Vosk::Content::Runtime {

// Registers one effect template per look under the look's template name: its
// particle systems and shapes, with a VfxView on the root. The records must
// outlive the templates.
void RegisterVfxTemplates(const std::vector<Vfx::Runtime::VfxLook*>& looks);

}  // namespace Vosk::Content::Runtime
