#pragma once
#include <cstdint>

namespace Vosk::Engine {

class AudioClip;

// The speakers, as the window backend installs them. Without one (headless,
// or no sound card) audio sources keep their play state and stay silent.
class AudioDevice {
public:
    using Voice = std::uint64_t;
    static constexpr Voice NO_VOICE = 0;

    virtual ~AudioDevice() = default;
    // NO_VOICE when nothing could play (no free channel).
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    // A voice that has ended or was taken over is ignored.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // The clip is going away: stop it and drop its converted copy.
    virtual void ReleaseClip(const AudioClip& clip) = 0;

    static AudioDevice* Current();
    static void Install(AudioDevice* device);
};

}  // namespace Vosk::Engine
