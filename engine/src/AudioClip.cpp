/*
 * Holds audio samples with their rate and an id of their own, and has the installed device release
 * the clip on destruction.
 */
#include "vosk/engine/AudioClip.h"

#include "vosk/engine/AudioDevice.h"

namespace Vosk::Engine {
namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

// A rate of zero or less becomes 44100, so Length() never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate > 0 ? sampleRate : 44100),
      _id(NextId()) {}

AudioClip::~AudioClip() {
    if (AudioDevice* device = AudioDevice::Current()) device->ReleaseClip(*this);
}

float AudioClip::Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

}  // namespace Vosk::Engine
