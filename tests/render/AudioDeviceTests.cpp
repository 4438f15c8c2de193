/*
 * Plays generated tones through the audio device and asks SDL_mixer itself how many channels are
 * busy, so the device's own bookkeeping is not taken at its word. The last test opens a backend
 * without a usable sound driver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <SDL_mixer.h>

#include "RenderFixture.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/AudioSource.h"
#include "vosk/engine/Log.h"

using namespace Vosk::Engine;

namespace {
// The length is cut to whole samples: 0.01 seconds at 22050 gives 220, and 0 seconds gives an
// empty clip.
std::shared_ptr<AudioClip> Tone(float seconds, int rate = 22050) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    return std::make_shared<AudioClip>("tone", std::move(samples), rate);
}
}  // namespace

TEST(AudioDevice, SourcesPlayGeneratedClipsOnMixerChannels) {
    Vosk::Tests::RenderFixture f;
    ASSERT_TRUE(f.backend().HasAudio());
    ASSERT_NE(AudioDevice::Current(), nullptr);
    auto* source = f.scene().CreateGameObject("Music")->AddComponent<AudioSource>();
    source->SetClip(Tone(2.0f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    source->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(AudioDevice, AVoiceWhoseChannelWasTakenOverIsLeftAlone) {
    Vosk::Tests::RenderFixture f;
    AudioDevice& device = *AudioDevice::Current();
    auto clip = Tone(0.01f);
    const AudioDevice::Voice first = device.Play(*clip, 1.0f, false);
    ASSERT_NE(first, AudioDevice::NO_VOICE);
    // Halts every channel behind the device's back, so the next clip can take the channel that
    // first still refers to.
    Mix_HaltChannel(-1);
    auto music = Tone(2.0f);
    const AudioDevice::Voice second = device.Play(*music, 1.0f, true);
    device.Stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    device.Stop(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(AudioDevice, AClipGoingAwayWhilePlayingStopsItsChannel) {
    Vosk::Tests::RenderFixture f;
    auto clip = Tone(2.0f);
    AudioDevice::Current()->Play(*clip, 1.0f, true);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Play was given only a reference, so this drops the last owner while the channel is still
    // playing.
    clip.reset();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(AudioDevice::Current()->Play(*Tone(0.0f), 1.0f, false), AudioDevice::NO_VOICE) << "an empty clip";
}

TEST(AudioDevice, NoSoundCardOnlyWarns) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Set before Open, which is when the driver is chosen.
    setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    Scene scene;
    SdlBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Open(error)) << error;
    EXPECT_FALSE(backend.HasAudio());
    EXPECT_EQ(AudioDevice::Current(), nullptr);
    bool warned = false;
    for (const LogLine& line : Log::Lines()) warned = warned || (line.level == LogLevel::Warning && line.text.find("sound is off") == 0);
    EXPECT_TRUE(warned);
}
