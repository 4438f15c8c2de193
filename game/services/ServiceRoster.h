#pragma once
#include <array>
#include <cstddef>

namespace Vosk::Services::Runtime {

inline constexpr std::size_t SERVICE_COUNT = 16;

// The service slots in roster order. The index is the order every service list is
// walked in: injection, HandleDependenciesInjected and the console's command targets.
inline constexpr std::array<const char*, SERVICE_COUNT> kServiceInterfaceNames = {
    "IArenaService",    "IAudioService",   "ICameraService",    "ICardService",
    "ICurrencyService", "IEnemyAiService", "IGameTimerService", "IGateService",
    "IHUDUIService",    "IInputService",   "IMagicService",     "IMapService",
    "ITutorialService", "IUnitService",    "IUserService",      "IVfxService",
};

}  // namespace Vosk::Services::Runtime
