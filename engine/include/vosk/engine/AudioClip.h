#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vosk::Engine {

// A sound made by code: mono float samples in [−1, 1] at a sample rate.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    // Seconds.
    float Length() const;
    // Unique for the run; the audio device caches its converted copy by it.
    std::uint64_t Id() const { return _id; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
    std::uint64_t _id;
};

}  // namespace Vosk::Engine
