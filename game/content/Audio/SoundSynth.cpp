/*
 * Mixes tones and noise into one float buffer and levels the result. Layers add to what is there,
 * while the tremolo multiplies it, so their order matters; normalising belongs after them all, and
 * taking the samples comes last. Times become sample indices clamped to the buffer, so a layer
 * that runs past the end is cut instead of written out of bounds. The noise state advances with
 * every noise sample, so adding a burst changes those after it.
 */
#include "content/Audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vosk::Content::Runtime {
namespace {
constexpr float END_FADE = 0.006f;
constexpr float KNEE = 0.7f;
constexpr float CEILING = 0.95f;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

float SoftLimit(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= KNEE) return x;
    const float room = CEILING - KNEE;
    return std::copysign(KNEE + room * std::tanh((magnitude - KNEE) / room), x);
}
}  // namespace

// A seed of 0 is replaced, because xorshift would stay at 0 forever. A negative length gives an
// empty buffer.
SoundSynth::SoundSynth(float seconds, std::uint32_t noiseSeed)
    : _samples(static_cast<std::size_t>(std::max(0.0f, seconds) * SAMPLE_RATE), 0.0f),
      _noiseState(noiseSeed == 0 ? 1u : noiseSeed) {}

std::size_t SoundSynth::IndexOf(float seconds) const {
    return std::min(_samples.size(), static_cast<std::size_t>(std::max(0.0f, seconds) * SAMPLE_RATE));
}

float SoundSynth::WaveAt(Wave wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::SINE:
            return static_cast<float>(std::sin(TWO_PI * cycle));
        case Wave::TRIANGLE:
            // Runs from -1 at the start of a cycle to 1 in the middle, so it does not begin at
            // zero; the attack hides that step.
            return static_cast<float>(1.0 - 4.0 * std::fabs(cycle - 0.5));
        case Wave::SOFT_SQUARE:
            return static_cast<float>(std::tanh(3.0 * std::sin(TWO_PI * cycle)) / std::tanh(3.0));
        case Wave::SAW: {
            // A few harmonics only: a plain ramp aliases into a hiss at high notes.
            double sum = 0.0;
            for (int k = 1; k <= 6; ++k) sum += std::sin(TWO_PI * cycle * k) / k;
            // Six harmonics peak near 1.62, so this brings the wave to about 0.9.
            return static_cast<float>(sum * 0.55);
        }
    }
    return 0.0f;
}

// With an attack of 0 the first branch is not taken, which avoids dividing by zero.
float SoundSynth::EnvelopeAt(const Envelope& envelope, float t, float duration) {
    float level = t < envelope.attack ? t / envelope.attack
                  : envelope.decay > 0.0f ? std::exp(-(t - envelope.attack) / envelope.decay)
                                          : 1.0f;
    // Measured from the layer's own end, not the buffer's: with 3 ms left the level is halved.
    const float left = duration - t;
    if (left < END_FADE) level *= std::max(0.0f, left / END_FADE);
    return level;
}

void SoundSynth::Tone(float start, float duration, float fromHz, float toHz, Wave wave, float amplitude,
                      Envelope envelope) {
    const std::size_t first = IndexOf(start);
    const std::size_t last = IndexOf(start + duration);
    // Both frequencies must be above zero for the glide to have a meaning.
    const double ratio = static_cast<double>(toHz) / fromHz;
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / SAMPLE_RATE;
        // Equal times cover equal intervals: halfway from 100 to 400 Hz the pitch is 200 Hz.
        const double hz = fromHz * std::pow(ratio, t / duration);
        _samples[i] += amplitude * EnvelopeAt(envelope, t, duration) * WaveAt(wave, phase);
        // Phase is summed step by step, so a changing pitch never makes the wave jump.
        phase += hz / SAMPLE_RATE;
    }
}

void SoundSynth::Noise(float start, float duration, float amplitude, Envelope envelope, float cutoffHz) {
    const std::size_t first = IndexOf(start);
    const std::size_t last = IndexOf(start + duration);
    // The filter's step per sample: 800 Hz gives about 0.108, and the make-up gain is then about
    // 4.3.
    const float alpha = 1.0f - std::exp(static_cast<float>(-TWO_PI) * cutoffHz / SAMPLE_RATE);
    // A low-pass takes power away; this keeps a dark rumble about as loud as a bright hiss.
    const float makeUp = 1.0f / std::sqrt(std::max(alpha, 1e-4f) * 0.5f + 1e-4f);
    float filtered = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / SAMPLE_RATE;
        filtered += alpha * (NextNoise() - filtered);
        _samples[i] += amplitude * EnvelopeAt(envelope, t, duration) * std::clamp(filtered * makeUp, -1.5f, 1.5f);
    }
}

void SoundSynth::Tremolo(float start, float duration, float rateHz, float depth) {
    const std::size_t first = IndexOf(start);
    const std::size_t last = IndexOf(start + duration);
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / SAMPLE_RATE;
        // Starts at full level and dips to 1 - depth halfway through each cycle.
        _samples[i] *= static_cast<float>(1.0 - depth * 0.5 * (1.0 - std::cos(TWO_PI * rateHz * t)));
    }
}

void SoundSynth::Normalize(float targetRms) {
    const float rms = LoudestWindowRms(_samples);
    // Silence has no level to scale and would divide by zero.
    if (rms <= 0.0f) return;
    const float gain = targetRms / rms;
    for (float& s : _samples) s = SoftLimit(s * gain);
}

float SoundSynth::LoudestWindowRms(const std::vector<float>& samples, float windowSeconds) {
    // At least one sample and at most the whole buffer, so a short sound is measured over its full
    // length.
    const std::size_t window =
        std::clamp<std::size_t>(static_cast<std::size_t>(windowSeconds * SAMPLE_RATE), 1, std::max<std::size_t>(1, samples.size()));
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum adds the newest square and drops the oldest, so the cost does not grow
        // with the window.
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    if (samples.size() < window) loudest = sum;
    return static_cast<float>(std::sqrt(std::max(0.0, loudest) / static_cast<double>(window)));
}

float SoundSynth::Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// xorshift32: quick, and the same noise on every machine.
float SoundSynth::NextNoise() {
    _noiseState ^= _noiseState << 13;
    _noiseState ^= _noiseState >> 17;
    _noiseState ^= _noiseState << 5;
    // Maps the 32-bit state to the range -1 to 1.
    return static_cast<float>(_noiseState) / 2147483648.0f - 1.0f;
}

}  // namespace Vosk::Content::Runtime
