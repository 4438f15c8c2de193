/*
 * Counts and logs each vibration request, then passes it to the installed vibrator; with none
 * installed, the count and log line remain.
 */
#include "vosk/engine/Device.h"

#include "vosk/engine/Log.h"

namespace Vosk::Engine {
namespace {
struct DeviceState {
    int vibrations = 0;
    std::function<void()> vibrator;
};
DeviceState& S() {
    static DeviceState state;
    return state;
}
}  // namespace

void Device::Vibrate() {
    ++S().vibrations;
    Log::Info("Vibrate");
    if (S().vibrator) S().vibrator();
}

int Device::VibrationCount() { return S().vibrations; }
void Device::SetVibrator(std::function<void()> vibrator) { S().vibrator = std::move(vibrator); }

}  // namespace Vosk::Engine
