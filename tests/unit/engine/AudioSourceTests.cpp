/*
 * Plays clips through audio sources and checks the play state against what the sound device was
 * asked to do. The device is a global that is installed or absent, while the source itself keeps
 * time from the unscaled clock. Time::Advance() therefore moves playback without any real sound or
 * waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vosk/engine/AudioClip.h"
#include "vosk/engine/AudioSource.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

using namespace Vosk::Engine;

namespace {
// Speakers that write down what they were asked.
class RecordingDevice : public AudioDevice {
public:
    // Voices are numbered from 1 in the order of the Play() calls, which lets a test name the
    // voice it expects to be stopped.
    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        played.push_back({clip.Name(), volume, loop});
        return ++lastVoice;
    }
    void Stop(Voice voice) override { stopped.push_back(voice); }
    void SetVolume(Voice voice, float volume) override { volumes.push_back({voice, volume}); }
    void ReleaseClip(const AudioClip& clip) override { released.push_back(clip.Name()); }

    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };
    std::vector<Played> played;
    std::vector<Voice> stopped;
    std::vector<std::pair<Voice, float>> volumes;
    std::vector<std::string> released;
    Voice lastVoice = 0;
};

// Builds a silent clip at 1000 samples a second, so 0.5 s becomes 500 samples. The sources judge a
// clip by its length, so its content does not matter.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000.0f), 0.0f), 1000);
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override { AudioDevice::Install(&device); }
    // The engine holds a plain pointer to the device, so it is taken back before the fixture's
    // member is destroyed; a later test then also starts without a device.
    void TearDown() override { AudioDevice::Install(nullptr); }
    AudioSource* Add() { return scene.CreateGameObject("Player")->AddComponent<AudioSource>(); }

    RecordingDevice device;
    Scene scene;
};
}  // namespace

TEST(AudioClip, LengthIsSamplesOverRate) {
    EXPECT_FLOAT_EQ(AudioClip("click", std::vector<float>(22050), 44100).Length(), 0.5f);
}

// Audio plays in real time: the time scale does not stretch a clip.
TEST_F(Audio, PlaysForTheClipsLengthInUnscaledTime) {
    AudioSource* source = Add();
    source->SetClip(Clip("shot", 0.5f));
    // At this scale 0.3 s of real time is only 0.03 s of scaled time, so the position of 0.3 read
    // below can come only from the unscaled clock.
    Time::SetTimeScale(0.1f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Time::Advance(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.3f, 1e-4f);
    // 0.6 s have now passed over a clip of 0.5 s; playback ends by itself, without a call to
    // Stop().
    Time::Advance(0.3f);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(device.played.size(), 1u);
    EXPECT_EQ(device.played[0].clip, "shot");
}

TEST_F(Audio, ALoopPlaysUntilStopped) {
    AudioSource* source = Add();
    source->SetClip(Clip("music", 1.0f));
    source->SetLoop(true);
    source->Play();
    Time::Advance(2.5f);
    EXPECT_TRUE(source->IsPlaying());
    // The position wraps at the clip's length: 2.5 s into a loop of 1 s is 0.5 s into its third
    // round.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(device.stopped, std::vector<AudioDevice::Voice>{1});
    EXPECT_TRUE(device.played[0].loop);
}

TEST_F(Audio, NoClipPlaysNothing) {
    AudioSource* source = Add();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device.played.empty());
}

TEST_F(Audio, AnotherClipOrTurningTheObjectOffStopsThePlayingOne) {
    AudioSource* source = Add();
    source->SetClip(Clip("a", 5.0f));
    source->Play();
    // Replacing the clip stops voice 1 and does not start the new clip; that takes the Play()
    // below, which gets voice 2.
    source->SetClip(Clip("b", 5.0f));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(device.stopped, (std::vector<AudioDevice::Voice>{1, 2}));
}

TEST_F(Audio, VolumeIsClampedAndReachesThePlayingVoice) {
    AudioSource* source = Add();
    source->SetClip(Clip("a", 5.0f));
    source->SetVolume(0.5f);
    source->Play();
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(device.played[0].volume, 0.5f);
    // The 0.5 set before Play() travels with the play request. Only the change made during
    // playback is sent on its own, clamped from 3 to 1.
    ASSERT_EQ(device.volumes.size(), 1u);
    EXPECT_FLOAT_EQ(device.volumes[0].second, 1.0f);
}

TEST_F(Audio, AClipGoingAwayIsReleasedFromTheDevice) {
    { auto clip = Clip("gone", 1.0f); }
    // The block above held the only reference to the clip, so its end destroys the clip, and the
    // device is told even though the clip was never played.
    EXPECT_EQ(device.released, std::vector<std::string>{"gone"});
}

// Stands outside the Audio fixture, so no device is installed and the play state must rest on the
// clock alone.
TEST(AudioWithoutDevice, KeepsThePlayStateSilently) {
    Scene scene;
    AudioSource* source = scene.CreateGameObject("Player")->AddComponent<AudioSource>();
    source->SetClip(Clip("shot", 1.0f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Reaching exactly the clip's length already counts as finished.
    Time::Advance(1.0f);
    EXPECT_FALSE(source->IsPlaying());
}
