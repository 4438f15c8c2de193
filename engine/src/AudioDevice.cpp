/*
 * Keeps one process-wide pointer to the audio device, null until Install() sets it; nothing here
 * deletes the device.
 */
#include "vosk/engine/AudioDevice.h"

namespace Vosk::Engine {
namespace {
AudioDevice*& Installed() {
    static AudioDevice* device = nullptr;
    return device;
}
}  // namespace

AudioDevice* AudioDevice::Current() { return Installed(); }
void AudioDevice::Install(AudioDevice* device) { Installed() = device; }

}  // namespace Vosk::Engine
