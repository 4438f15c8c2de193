#pragma once
#include "core/DependencyInjection/IVoskService.h"

namespace Vosk::Services::Runtime {

// The fight camera; other services reach it only through its concrete class.
class ICameraService : public Core::Runtime::IVoskService {};

}  // namespace Vosk::Services::Runtime
