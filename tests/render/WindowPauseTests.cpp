/*
 * Checks that the game stands still while its window is away, by pushing made-up SDL window events
 * and running whole frames of the frame loop. Each case leaves, perhaps comes partly back, and
 * then returns, with the clock, the frame count and the mixer compared along the way. The cases
 * share one window and one sound, so each must end fully back for the next to start unpaused.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "RenderFixture.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/AudioDevice.h"
#include "vosk/engine/FrameLoop.h"
#include "vosk/engine/Time.h"

using namespace Vosk::Engine;
using Vosk::Tests::RenderFixture;

namespace {

// A failed assertion here leaves only this helper; the calling test goes on.
void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

struct LeaveCase {
    const char* name;
    // The events of each list are pushed together and handled in the same frame.
    std::vector<Uint8> leave;
    std::vector<Uint8> partlyBack;  // still away after these
    std::vector<Uint8> back;
};

}  // namespace

// Every way of leaving the window stops the game's clock and its sound; only coming
// fully back (shown and focused again) lets it go on, from where it stood.
TEST(WindowPause, LeavingTheWindowStopsTimeAndSoundUntilThePlayerIsBack) {
    const std::vector<LeaveCase> cases = {
        {"focus", {SDL_WINDOWEVENT_FOCUS_LOST}, {}, {SDL_WINDOWEVENT_FOCUS_GAINED}},
        {"minimise", {SDL_WINDOWEVENT_MINIMIZED}, {}, {SDL_WINDOWEVENT_RESTORED}},
        {"hide", {SDL_WINDOWEVENT_HIDDEN}, {}, {SDL_WINDOWEVENT_SHOWN}},
        {"minimise and focus",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED},
         {SDL_WINDOWEVENT_RESTORED},
         {SDL_WINDOWEVENT_FOCUS_GAINED}},
    };
    RenderFixture f;
    f.AddCamera();
    // A fixed step of 0.02 s makes the time after the return predictable, however long the frames
    // really take.
    f.backend().SetFixedFrameTime(0.02f);
    const auto frame = [&] { FrameLoop::RunFrame(f.scene(), f.backend()); };
    // A looping hum, as the music is.
    const AudioClip hum("Hum", std::vector<float>(4410, 0.1f), 44100);
    // Without a sound device, or a free voice, the sound checks are skipped and the clock is still
    // tested.
    const bool heard = AudioDevice::Current() && AudioDevice::Current()->Play(hum, 1.0f, true) != AudioDevice::NO_VOICE;
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame();
        ASSERT_FALSE(f.backend().IsPaused());
        for (Uint8 what : c.leave) PushWindowEvent(what);
        frame();
        // Read after the frame that handled the leaving, so the comparison starts from the clock
        // as it stopped.
        const double stoppedAt = Time::TimeSinceStart();
        const long stoppedFrame = Time::FrameCount();
        for (Uint8 what : c.partlyBack) PushWindowEvent(what);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_TRUE(f.backend().IsPaused());
        // Exact equality is meant: a paused clock is not advanced at all, so there is no rounding
        // to allow for.
        EXPECT_EQ(Time::TimeSinceStart(), stoppedAt);
        EXPECT_EQ(Time::FrameCount(), stoppedFrame);
        if (heard) {
            // With -1 the mixer returns the number of paused channels, and the hum is the only
            // sound playing.
            EXPECT_EQ(Mix_Paused(-1), 1) << "the hum is held";
        }

        for (Uint8 what : c.back) PushWindowEvent(what);
        frame();
        EXPECT_FALSE(f.backend().IsPaused());
        EXPECT_NEAR(Time::TimeSinceStart(), stoppedAt + 0.02, 1e-4) << "one step on, not the time away";
        if (heard) {
            EXPECT_EQ(Mix_Paused(-1), 0) << "the hum goes on";
        }
    }
}
