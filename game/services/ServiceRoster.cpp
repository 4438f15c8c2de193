#include "services/ServiceRoster.h"

#include <string_view>

namespace Vosk::Services::Runtime {
namespace {

// A slot named twice would leave another service without one; catch it when building.
constexpr bool AllNamesDiffer() {
    for (std::size_t i = 0; i < SERVICE_COUNT; ++i) {
        for (std::size_t j = i + 1; j < SERVICE_COUNT; ++j) {
            if (std::string_view(kServiceInterfaceNames[i]) == kServiceInterfaceNames[j]) {
                return false;
            }
        }
    }
    return true;
}

static_assert(AllNamesDiffer(), "every service slot names its own interface");

}  // namespace
}  // namespace Vosk::Services::Runtime
