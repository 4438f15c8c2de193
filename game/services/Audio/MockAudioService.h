#pragma once
#include "services/Audio/IAudioService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: commands do nothing and every
// query answers a default.
class MockAudioService : public IAudioService {
public:
    void HandleDependenciesInjected() override;
    bool IsMusicOn() const override;
    bool AreSoundsOn() const override;
    bool AreVibrationsOn() const override;
    void PlayMenuMusic() override;
    void SetMusicActive(bool value) override;
    void SetSoundsActive(bool value) override;
    void SetVibrationsActive(bool value) override;
};

}  // namespace Vosk::Services::Runtime
