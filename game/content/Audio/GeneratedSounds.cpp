/*
 * Synthesises the game's effects and menu music from code instead of loading recordings. Each
 * recipe opens a buffer of fixed length, layers tones and noise into it, and passes it to a shared
 * last step that normalises the loudness and moves the samples into a named clip. Times are in
 * seconds from the start of the buffer, and the braces at the end of a layer give its attack and
 * decay. Amplitudes matter only relative to each other within a recipe, because normalising
 * rescales the whole mix.
 */
#include "content/Audio/GeneratedSounds.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "content/Audio/SoundSynth.h"
#include "vosk/engine/AudioClip.h"

namespace Vosk::Content::Runtime {
namespace {

using Wave = SoundSynth::Wave;
using Envelope = SoundSynth::Envelope;

// Effects sit at one loudness; the music sits under them.
constexpr float EFFECT_RMS = 0.22f;
// About 2.8 dB below the effects, since 0.16 / 0.22 is roughly 0.73.
constexpr float MUSIC_RMS = 0.16f;

// Equal temperament from A4 = 440 Hz; semitones above C4.
float Note(int semitonesFromC4) { return 261.6256f * std::pow(2.0f, static_cast<float>(semitonesFromC4) / 12.0f); }

// Must be the last use of the synth: its sample buffer is moved into the clip, so later layers
// would have nothing to write to.
std::shared_ptr<Engine::AudioClip> Finish(std::string name, SoundSynth& synth, float targetRms = EFFECT_RMS) {
    synth.Normalize(targetRms);
    return std::make_shared<Engine::AudioClip>(std::move(name), synth.TakeSamples(), SoundSynth::SAMPLE_RATE);
}

// A low thump with a short bright crack on top: the cannon kicks, then the air.
std::shared_ptr<Engine::AudioClip> CannonShot(std::string name, float fromHz, float toHz, float brightness, std::uint32_t seed) {
    SoundSynth s(0.32f, seed);
    s.Tone(0.0f, 0.32f, fromHz, toHz, Wave::SINE, 1.0f, {0.002f, 0.09f});
    s.Noise(0.0f, 0.14f, 0.45f, {0.001f, 0.03f}, brightness);
    // The crack starts six times above the thump and drops to twice its pitch: from 160 Hz it runs
    // 960 to 320 Hz in 30 ms.
    s.Tone(0.0f, 0.03f, fromHz * 6.0f, fromHz * 2.0f, Wave::SOFT_SQUARE, 0.25f, {0.0005f, 0.008f});
    return Finish(std::move(name), s);
}

// A soft falling pop, so a unit's loss is heard without being harsh.
std::shared_ptr<Engine::AudioClip> UnitDied(std::string name, float fromHz, float toHz, std::uint32_t seed) {
    SoundSynth s(0.2f, seed);
    s.Tone(0.0f, 0.2f, fromHz, toHz, Wave::TRIANGLE, 1.0f, {0.002f, 0.06f});
    s.Noise(0.0f, 0.05f, 0.3f, {0.001f, 0.015f}, 3500.0f);
    return Finish(std::move(name), s);
}

// A quick rising major arpeggio: a step up.
std::shared_ptr<Engine::AudioClip> RankUp(std::string name, int root) {
    SoundSynth s(0.42f);
    // Root, major third and fifth: root 12 gives semitones 12, 16 and 19.
    const std::array<int, 3> chord = {root, root + 4, root + 7};
    for (std::size_t i = 0; i < chord.size(); ++i) {
        // Notes enter 70 ms apart, and each lasts for what is left of the buffer, so they ring
        // together and end together at 0.42 s.
        const float at = 0.07f * static_cast<float>(i);
        s.Tone(at, 0.42f - at, Note(chord[i]), Note(chord[i]), Wave::TRIANGLE, 0.8f, {0.004f, 0.1f});
        // A quieter octave above each note adds sparkle and dies away sooner than the note itself.
        s.Tone(at, 0.42f - at, Note(chord[i] + 12), Note(chord[i] + 12), Wave::SINE, 0.25f, {0.004f, 0.07f});
    }
    return Finish(std::move(name), s);
}

// A rising sweep under a slow swell of hiss, which peaks after 0.12 s and so sounds like air
// rushing past.
std::shared_ptr<Engine::AudioClip> SpeedUp() {
    SoundSynth s(0.38f, 7);
    s.Tone(0.0f, 0.38f, 300.0f, 1400.0f, Wave::SAW, 0.6f, {0.02f, 0.16f});
    s.Noise(0.0f, 0.38f, 0.35f, {0.12f, 0.12f}, 6000.0f);
    return Finish("SFX_UnitSpeedUp", s);
}

// A two-note bell: warm and bright, never sharp.
std::shared_ptr<Engine::AudioClip> HealedUp() {
    SoundSynth s(0.7f);
    // The first note is 880 Hz, with a fainter partial seven semitones higher, a fifth.
    s.Tone(0.0f, 0.7f, Note(21), Note(21), Wave::SINE, 0.7f, {0.02f, 0.25f});
    s.Tone(0.0f, 0.7f, Note(28), Note(28), Wave::SINE, 0.3f, {0.02f, 0.18f});
    // The second note enters 90 ms later, five semitones above the first, with its octave at low
    // level. Its 0.61 s end exactly at the buffer's 0.7 s.
    s.Tone(0.09f, 0.61f, Note(26), Note(26), Wave::SINE, 0.6f, {0.02f, 0.22f});
    s.Tone(0.09f, 0.61f, Note(38), Note(38), Wave::SINE, 0.12f, {0.02f, 0.12f});
    return Finish("SFX_UnitHealedUp", s);
}

// Three layers: a very short bright snap, a thin high ring that sinks slightly, and a low thump
// for weight.
std::shared_ptr<Engine::AudioClip> SniperShoot() {
    SoundSynth s(0.34f, 11);
    s.Noise(0.0f, 0.07f, 1.0f, {0.0005f, 0.012f}, 9000.0f);
    s.Tone(0.0f, 0.34f, 2200.0f, 1700.0f, Wave::SINE, 0.3f, {0.001f, 0.06f});
    s.Tone(0.0f, 0.3f, 130.0f, 55.0f, Wave::SINE, 0.6f, {0.001f, 0.07f});
    return Finish("SFX_SniperShoot", s);
}

// A deep boom with a crackle of debris after it.
std::shared_ptr<Engine::AudioClip> Explosion(std::string name, float length, float rumbleHz, float body, std::uint32_t seed) {
    // The body value is the decay time of the boom, and the other long layers scale from it. With
    // 0.25 the rumble tone decays over 0.275 s and the debris over 0.15 s, so one number makes the
    // blast shorter or longer.
    SoundSynth s(length, seed);
    s.Noise(0.0f, length, 1.0f, {0.004f, body}, 800.0f);
    s.Tone(0.0f, length, rumbleHz, rumbleHz * 0.35f, Wave::SINE, 0.9f, {0.003f, body * 1.1f});
    s.Noise(0.0f, 0.08f, 0.5f, {0.001f, 0.025f}, 6000.0f);
    // Debris starts 60 ms in and fills the rest, so the length has to be more than 0.06 s for it
    // to be heard.
    s.Noise(0.06f, length - 0.06f, 0.15f, {0.02f, body * 0.6f}, 2500.0f);
    return Finish(std::move(name), s);
}

// Two matching chirps, each rising an octave, suggest one thing becoming two. The second is a
// fifth higher (630 is 1.5 times 420) and starts 30 ms before the first ends, so there is no gap.
std::shared_ptr<Engine::AudioClip> CloneUnitMagic() {
    SoundSynth s(0.36f);
    s.Tone(0.0f, 0.16f, 420.0f, 840.0f, Wave::SINE, 0.9f, {0.004f, 0.06f});
    s.Tone(0.0f, 0.16f, 420.0f, 840.0f, Wave::SOFT_SQUARE, 0.15f, {0.004f, 0.04f});
    s.Tone(0.13f, 0.23f, 630.0f, 1260.0f, Wave::SINE, 0.9f, {0.004f, 0.07f});
    s.Tone(0.13f, 0.23f, 630.0f, 1260.0f, Wave::SOFT_SQUARE, 0.15f, {0.004f, 0.05f});
    return Finish("SFX_CloneUnitMagic", s);
}

// Gusting wind with a faint whistle rising through it.
std::shared_ptr<Engine::AudioClip> TornadoMagic() {
    SoundSynth s(1.5f, 23);
    s.Noise(0.0f, 1.5f, 1.0f, {0.35f, 0.7f}, 1100.0f);
    s.Tone(0.0f, 1.5f, 240.0f, 520.0f, Wave::SINE, 0.18f, {0.4f, 0.6f});
    // Has to follow the noise and the tone, because it multiplies what is already in the buffer.
    // The level swings between 1 and 0.45 five times a second.
    s.Tremolo(0.0f, 1.5f, 5.0f, 0.55f);
    return Finish("SFX_TornadoMagic", s);
}

// A rising power chord: root, fifth and octave.
std::shared_ptr<Engine::AudioClip> PushPowerMagic() {
    SoundSynth s(0.75f, 31);
    // All three voices glide by the same factor, so the intervals hold while the pitch climbs: 98
    // to 131 Hz, 147 to 196.5 Hz and 196 to 262 Hz.
    for (float ratio : {1.0f, 1.5f, 2.0f}) s.Tone(0.0f, 0.75f, 98.0f * ratio, 131.0f * ratio, Wave::SAW, 0.45f, {0.02f, 0.35f});
    s.Noise(0.0f, 0.12f, 0.35f, {0.002f, 0.04f}, 2500.0f);
    return Finish("SFX_PushPowerMagic", s);
}

// A climbing major run whose last note is held over a soft chord.
std::shared_ptr<Engine::AudioClip> Victory() {
    SoundSynth s(1.4f);
    const std::array<int, 4> run = {12, 16, 19, 24};
    for (std::size_t i = 0; i < run.size(); ++i) {
        const float at = 0.12f * static_cast<float>(i);
        // The last note starts at 0.36 s and takes the remaining 1.04 s; earlier ones last 0.2 s
        // and overlap the next by 80 ms.
        const float hold = i + 1 == run.size() ? 1.4f - at : 0.2f;
        s.Tone(at, hold, Note(run[i]), Note(run[i]), Wave::TRIANGLE, 0.8f, {0.005f, i + 1 == run.size() ? 0.45f : 0.1f});
    }
    // The chord enters with the held note, so its start and length must change if the run's
    // spacing does.
    for (int note : {12, 16, 19}) s.Tone(0.36f, 1.04f, Note(note), Note(note), Wave::SINE, 0.3f, {0.03f, 0.5f});
    return Finish("SFX_Victory", s);
}

// A minor triad falling to its root, the last note held and sagging in pitch.
std::shared_ptr<Engine::AudioClip> Defeat() {
    SoundSynth s(1.5f);
    const std::array<int, 3> fall = {7, 3, 0};
    for (std::size_t i = 0; i < fall.size(); ++i) {
        const float at = 0.25f * static_cast<float>(i);
        const bool last = i + 1 == fall.size();
        // The last note slides down by 4 percent, a little under a semitone.
        const float to = last ? Note(fall[i]) * 0.96f : Note(fall[i]);
        s.Tone(at, last ? 1.5f - at : 0.3f, Note(fall[i]), to, Wave::TRIANGLE, 0.7f, {0.01f, last ? 0.5f : 0.15f});
        // Doubles the melody an octave lower; halving the end frequency carries the same sag down
        // to it.
        s.Tone(at, last ? 1.5f - at : 0.3f, Note(fall[i] - 12), to * 0.5f, Wave::SINE, 0.4f, {0.01f, last ? 0.5f : 0.15f});
    }
    return Finish("SFX_Defeat", s);
}

// Eight bars at 120 beats a minute over C, A minor, F and G, twice: a soft pad,
// a plucked bass on every beat, an arpeggio in eighths and a quiet off-beat tick.
// Every note ends inside the loop, so the loop joins without a click.
std::shared_ptr<Engine::AudioClip> MenuMusic() {
    constexpr float BEAT = 0.5f;
    constexpr float BAR = 4.0f * BEAT;
    constexpr int BARS = 8;
    // Eight bars of 2 s make a 16 s buffer.
    SoundSynth s(BAR * BARS, 41);
    // Semitones from C4. The first entry of each chord must stay its root, because the bass line
    // reads only that one.
    const std::array<std::array<int, 3>, 4> chords = {{{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}}};
    // Positions within the chord, not semitones: up and back down, twice a bar.
    const std::array<int, 8> arpeggio = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < BARS; ++bar) {
        const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
        const float at = static_cast<float>(bar) * BAR;
        for (int note : chord) {
            // A decay of 0 holds the pad after its swell, until the short end fade closes the bar.
            s.Tone(at, BAR, Note(note), Note(note), Wave::SINE, 0.16f, {0.25f, 0.0f});
            // Detuned by 0.4 percent, which beats about once a second against C4 and keeps the pad
            // from sounding static.
            s.Tone(at, BAR, Note(note) * 1.004f, Note(note) * 1.004f, Wave::TRIANGLE, 0.06f, {0.3f, 0.0f});
        }
        for (int beat = 0; beat < 4; ++beat) {
            const float b = at + static_cast<float>(beat) * BEAT;
            // Two octaves below the chord's root: for the C chord about 65 Hz.
            s.Tone(b, BEAT, Note(chord[0] - 24), Note(chord[0] - 24), Wave::TRIANGLE, 0.35f, {0.005f, 0.18f});
            s.Noise(b + BEAT * 0.5f, 0.05f, 0.04f, {0.001f, 0.012f}, 9000.0f);
        }
        for (int step = 0; step < 8; ++step) {
            // Played an octave up, clear of the pad: the C bar begins 12, 16, 19, 16.
            const int note = chord[static_cast<std::size_t>(arpeggio[static_cast<std::size_t>(step)])] + 12;
            s.Tone(at + static_cast<float>(step) * BEAT * 0.5f, BEAT * 0.5f, Note(note), Note(note), Wave::TRIANGLE,
                   0.14f, {0.004f, 0.09f});
        }
    }
    return Finish("MUS_Menu", s, MUSIC_RMS);
}

}  // namespace

// Variants of one effect differ in pitch and seed. The fixed seeds give each run the same noise,
// and no two noisy recipes here share one.
std::vector<std::shared_ptr<Engine::AudioClip>> MakeGeneratedSounds() {
    return {CannonShot("SFX_CannonShot_1", 160.0f, 45.0f, 2600.0f, 3),
            CannonShot("SFX_CannonShot_2", 135.0f, 40.0f, 1700.0f, 5),
            UnitDied("SFX_UnitDied_1", 620.0f, 180.0f, 13),
            UnitDied("SFX_UnitDied_2", 500.0f, 150.0f, 17),
            SpeedUp(),
            RankUp("SFX_UnitRankUp_1", 12),
            RankUp("SFX_UnitRankUp_2", 14),
            HealedUp(),
            SniperShoot(),
            Explosion("SFX_MeteorExploded", 1.0f, 90.0f, 0.25f, 19),
            CloneUnitMagic(),
            TornadoMagic(),
            PushPowerMagic(),
            Explosion("SFX_BombExplode", 1.6f, 70.0f, 0.45f, 29),
            Victory(),
            Defeat(),
            MenuMusic()};
}

}  // namespace Vosk::Content::Runtime
