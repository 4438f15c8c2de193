/*
 * Generates the sound set and measures the samples themselves, so no audio device or playback is
 * involved. The tests ask MakeGeneratedSounds for fresh clips, reduce them to a few numbers such
 * as peak, loudness in decibels and likeness, and hold those against fixed limits. Clip names
 * steer the checks: the "SFX_" prefix puts a clip into the loudness comparison, and "MUS_Menu"
 * picks the clip that has to loop. The last test also watches the game's shared random source,
 * which generation must leave untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Audio/GeneratedSounds.h"
#include "content/Audio/SoundSynth.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/Random.h"

using Vosk::Content::Runtime::MakeGeneratedSounds;
using Vosk::Content::Runtime::SoundSynth;

namespace {

// Level relative to a full scale of 1.0: an RMS of 0.5 gives about -6 dB, and silence gives minus
// infinity.
float Decibels(float rms) { return 20.0f * std::log10(rms); }

// The similarity of two clips over their common start: 1 for the same sound.
float Correlation(const std::vector<float>& a, const std::vector<float>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    // The absolute value makes an upside-down copy count as the same sound. The small constant
    // avoids dividing zero by zero, so a silent clip scores 0 against anything.
    return static_cast<float>(std::fabs(ab) / std::sqrt(aa * bb + 1e-12));
}

}  // namespace

TEST(GeneratedSounds, EveryClipIsAudibleNeverClipsAndSitsAtTheLoudnessOfTheOthers) {
    const auto clips = MakeGeneratedSounds();
    ASSERT_EQ(clips.size(), 17u);
    float quietestEffect = 0.0f, loudestEffect = -100.0f;
    for (const auto& clip : clips) {
        const float peak = SoundSynth::Peak(clip->Samples());
        const float loudness = Decibels(SoundSynth::LoudestWindowRms(clip->Samples()));
        EXPECT_GT(clip->Length(), 0.1f) << clip->Name();
        EXPECT_LT(peak, 0.96f) << clip->Name() << " comes too close to full scale";
        EXPECT_GT(peak, 0.25f) << clip->Name() << " is nearly silent";
        EXPECT_LT(std::fabs(clip->Samples().back()), 0.01f) << clip->Name() << " ends on a click";
        if (clip->Name().rfind("SFX_", 0) != 0) continue;
        // Zero stands for "no effect seen yet". Samples below full scale have a negative level, so
        // it cannot be mistaken for a measured one. Effects at -12 and -13 dB would leave a spread
        // of 1 dB.
        quietestEffect = quietestEffect == 0.0f ? loudness : std::min(quietestEffect, loudness);
        loudestEffect = std::max(loudestEffect, loudness);
    }
    EXPECT_LT(loudestEffect - quietestEffect, 2.0f) << "effects differ in loudness by more than 2 dB";
}

TEST(GeneratedSounds, NoTwoClipsSoundAlike) {
    const auto clips = MakeGeneratedSounds();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            EXPECT_LT(Correlation(clips[i]->Samples(), clips[j]->Samples()), 0.9f)
                << clips[i]->Name() << " and " << clips[j]->Name();
        }
    }
}

TEST(GeneratedSounds, TheMenuMusicIsALoopOfWholeBarsThatJoinsWithoutAClick) {
    for (const auto& clip : MakeGeneratedSounds()) {
        if (clip->Name() != "MUS_Menu") continue;
        EXPECT_NEAR(clip->Length(), 16.0f, 1e-3f);
        // In a loop the last sample is followed by the first, so their difference is the step
        // heard at the seam.
        EXPECT_LT(std::fabs(clip->Samples().front() - clip->Samples().back()), 0.02f);
        EXPECT_LT(Decibels(SoundSynth::LoudestWindowRms(clip->Samples())), -14.0f) << "the music sits under the effects";
        return;
    }
    FAIL() << "no menu music";
}

TEST(GeneratedSounds, TheSameSoundsAreMadeEveryTimeWithoutDrawingFromTheGamesRandomSource) {
    Vosk::Engine::Random::InitState(9);
    const auto first = MakeGeneratedSounds();
    // This number is drawn after generating. Reseeding and drawing without generating must give
    // the same number, which fails if generation took even one draw.
    const std::uint32_t next = Vosk::Engine::Random::NextUInt();
    Vosk::Engine::Random::InitState(9);
    EXPECT_EQ(Vosk::Engine::Random::NextUInt(), next);
    const auto second = MakeGeneratedSounds();
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->Samples(), second[i]->Samples()) << first[i]->Name();
}
