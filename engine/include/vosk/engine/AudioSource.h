#pragma once
#include <memory>

#include "vosk/engine/AudioDevice.h"
#include "vosk/engine/Component.h"

namespace Vosk::Engine {

class AudioClip;

// A player of one clip. Its play state follows real (unscaled) time: playing
// from Play until the clip's length has passed, forever when looping, until
// Stop. The installed audio device, if any, makes the sound; without one the
// state is kept the same way, so headless runs see what a window run sees.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Takes effect at the next Play.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;

    void OnEnable() override;
    void OnDisable() override;

    bool playOnAwake = false;

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playing = false;
    double _startTime = 0.0;
    AudioDevice::Voice _voice = AudioDevice::NO_VOICE;
};

}  // namespace Vosk::Engine
