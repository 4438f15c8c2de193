/*
 * Plays a clip through the installed device and keeps its own clock in unscaled time, so
 * IsPlaying() and Time() answer even without a device. Play(), a change of clip, disabling and
 * destruction all go through Stop(), so a source holds at most one voice.
 */
#include "vosk/engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/AudioClip.h"
#include "vosk/engine/Time.h"

namespace Vosk::Engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = AudioDevice::Current(); device && _voice != AudioDevice::NO_VOICE) {
        device->SetVolume(_voice, _volume);
    }
}

void AudioSource::Play() {
    Stop();
    if (!_clip) return;
    _playing = true;
    _startTime = Engine::Time::UnscaledTime();
    if (AudioDevice* device = AudioDevice::Current()) _voice = device->Play(*_clip, _volume, _loop);
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::Current(); device && _voice != AudioDevice::NO_VOICE) device->Stop(_voice);
    _voice = AudioDevice::NO_VOICE;
    _playing = false;
}

bool AudioSource::IsPlaying() const {
    if (!_playing || !_clip) return false;
    // A one-shot ends by the clock alone; `_playing` stays true until Stop().
    return _loop || Engine::Time::UnscaledTime() - _startTime < static_cast<double>(_clip->Length());
}

float AudioSource::Time() const {
    if (!IsPlaying()) return 0.0f;
    const double elapsed = Engine::Time::UnscaledTime() - _startTime;
    const double length = _clip->Length();
    // Five seconds into a looping 2 s clip this gives 1. The length check avoids fmod by zero,
    // which is not a number.
    return static_cast<float>(_loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Vosk::Engine
