#pragma once
#include <cstdint>
#include <unordered_set>

#include "vosk/engine/AudioDevice.h"

namespace Vosk::Engine::Web {

// Clips played through the page's Web Audio context, each voice a buffer
// source through a gain, so volumes mean what they mean to the window's mixer
// (linear, 0 to 1). Browsers keep a page silent until the player first touches
// it: the context starts then, and until it does, one-shot sounds are
// skipped (they would all burst out at the first touch) while looping ones
// start, to be heard from that touch on.
class WebAudioDevice : public AudioDevice {
public:
    WebAudioDevice();
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void ReleaseClip(const AudioClip& clip) override;
    // The page is hidden (another tab, the phone locked): silent until back.
    void SetPaused(bool paused);

private:
    void Upload(const AudioClip& clip);

    std::unordered_set<std::uint64_t> _uploaded;
    Voice _nextVoice = 1;
};

}  // namespace Vosk::Engine::Web
