#pragma once
#include <functional>

namespace Vosk::Engine {

// Haptics. Every vibration is counted and logged; the window backend also
// rumbles a device when one is attached.
class Device {
public:
    static void Vibrate();
    static int VibrationCount();
    static void SetVibrator(std::function<void()> vibrator);
};

}  // namespace Vosk::Engine
