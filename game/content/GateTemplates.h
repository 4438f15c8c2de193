#pragma once
#include <vector>

namespace Vosk::Gates::Runtime {
class GateLook;
}

namespace Vosk::Content::Runtime {

// Registers one gate template per look, under the look's template name. Call once at start,
// after the configuration is loaded; the records must outlive the templates.
void RegisterGateTemplates(const std::vector<Gates::Runtime::GateLook*>& looks);

}  // namespace Vosk::Content::Runtime
