#pragma once
#include "core/DependencyInjection/IVoskService.h"

namespace Vosk::Services::Runtime {

// Music, sound effects and vibration, and the player's switches for them.
class IAudioService : public Core::Runtime::IVoskService {
public:
    virtual bool IsMusicOn() const = 0;
    virtual bool AreSoundsOn() const = 0;
    virtual bool AreVibrationsOn() const = 0;
    virtual void PlayMenuMusic() = 0;
    virtual void SetMusicActive(bool value) = 0;
    virtual void SetSoundsActive(bool value) = 0;
    virtual void SetVibrationsActive(bool value) = 0;
};

}  // namespace Vosk::Services::Runtime
