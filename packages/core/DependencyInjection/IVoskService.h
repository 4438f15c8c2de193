#pragma once
#include "core/DependencyInjection/InjectedFields.h"

namespace Vosk::Core::Runtime {

class IVoskService {
public:
    virtual ~IVoskService() = default;
    virtual void HandleDependenciesInjected() = 0;
    // The marked fields of the service, in declaration order.
    virtual void DeclareInjectedFields(InjectedFields&) {}
};

}  // namespace Vosk::Core::Runtime
