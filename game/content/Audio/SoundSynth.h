#pragma once
#include <cstdint>
#include <vector>

namespace Vosk::Content::Runtime {

// A small additive synthesiser for the game's own sounds: tones and noise
// bursts with an attack and an exponential decay, written into one mono
// buffer. Its noise comes from a generator of its own, so making sounds never
// moves the game's seeded random source.
class SoundSynth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    enum class Wave { SINE, TRIANGLE, SOFT_SQUARE, SAW };

    // How a sound swells and fades: linear attack, then exp(−t / decay); a decay
    // of 0 holds the level. Every sound also fades out over its last few
    // milliseconds so that it never ends on a click.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.0f;
    };

    explicit SoundSynth(float seconds, std::uint32_t noiseSeed = 1);

    // A tone gliding exponentially from `fromHz` to `toHz`.
    void Tone(float start, float duration, float fromHz, float toHz, Wave wave, float amplitude, Envelope envelope);
    // White noise through a one-pole low-pass at `cutoffHz`.
    void Noise(float start, float duration, float amplitude, Envelope envelope, float cutoffHz);
    // Amplitude wobble over a stretch, as wind gusts.
    void Tremolo(float start, float duration, float rateHz, float depth);
    // Scales the loudest 100 ms to `targetRms`, then rounds off any peak above
    // the knee so nothing reaches full scale.
    void Normalize(float targetRms);

    const std::vector<float>& Samples() const { return _samples; }
    std::vector<float> TakeSamples() { return std::move(_samples); }

    // The RMS of the loudest window of `windowSeconds`, and the largest magnitude.
    static float LoudestWindowRms(const std::vector<float>& samples, float windowSeconds = 0.1f);
    static float Peak(const std::vector<float>& samples);

private:
    static float WaveAt(Wave wave, double phase);
    static float EnvelopeAt(const Envelope& envelope, float t, float duration);
    float NextNoise();
    std::size_t IndexOf(float seconds) const;

    std::vector<float> _samples;
    std::uint32_t _noiseState;
};

}  // namespace Vosk::Content::Runtime
