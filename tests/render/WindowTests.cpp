/*
 * Tests the SDL window backend through its real event queue: opening, screenshots, mouse, fingers,
 * keys, resizing, closing and frame pacing. The Push helpers build SDL events, Poll hands them to
 * the backend as one frame of input, and the tests then read Input, Screen or the drawn frame. SDL
 * counts y from the top and the game from the bottom, so most expected positions are flipped. The
 * body of stb_image is compiled here, so a second definition in the same program would clash when
 * linking.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "RenderFixture.h"
#include "support/TestSupport.h"
#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/Time.h"

using namespace Vosk::Engine;
using Vosk::Tests::Frame;
using Vosk::Tests::RenderFixture;

namespace {
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// Motion and button events keep their coordinates in different members of the SDL union, so the
// type decides which to fill. Both are in window pixels from the top left.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    Push(e);
}

// A repeat is what SDL sends while a key is held down, as opposed to a fresh press.
void PushKey(Uint32 type, SDL_Keycode key, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    Push(e);
}

// Finger positions are fractions of the window from 0 to 1, not pixels.
void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
}

// One frame's worth of input, as the frame loop takes it.
bool Poll(RenderFixture& f) {
    // Must come before the events are read: presses and releases last for one frame, and the old
    // ones have to be cleared before new ones arrive. The result turns false once the window is to
    // close.
    Input::BeginFrame();
    return f.backend().PollEvents();
}

// Runs in a fresh folder and goes back afterwards.
class InFolder {
public:
    // Both members are ready before the body runs, so the old folder is remembered before the
    // switch.
    InFolder() : _previous(std::filesystem::current_path()) { std::filesystem::current_path(_dir.Path()); }
    // Goes back before the members are destroyed, so the temporary folder is no longer the current
    // one when its own destructor runs.
    ~InFolder() { std::filesystem::current_path(_previous); }
    const Vosk::Tests::TempDir& Dir() const { return _dir; }

private:
    Vosk::Tests::TempDir _dir;
    std::filesystem::path _previous;
};
}  // namespace

TEST(Window, WithoutADisplayOpenFailsWithOneClearMessage) {
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    SdlBackend backend(540, 960);
    std::string error;
    EXPECT_FALSE(backend.Open(error));
    EXPECT_NE(error.find("cannot open the window"), std::string::npos) << error;
    // A backend that never opened must still answer these calls with a plain false.
    EXPECT_FALSE(backend.PollEvents());
    EXPECT_FALSE(backend.Screenshot("never.png", error));
}

TEST(Window, OpensAtItsSizeAndTellsTheScreen) {
    RenderFixture f(540, 960);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_FALSE(f.backend().IsHeadless());
}

TEST(Window, AScreenshotIsThePngOfTheLastFrame) {
    RenderFixture f;
    Vosk::Tests::TempDir dir;
    std::string error;
    // Nothing has been drawn at this point, so there is no picture to write.
    EXPECT_FALSE(f.backend().Screenshot(dir.File("early.png"), error));
    EXPECT_EQ(error, "no frame has been drawn yet");

    Canvas2D canvas;
    // A quarter of the 540 x 960 screen, at the bottom left, so that a picture flipped either way
    // would show.
    canvas.FillRect({0, 0, 270, 480}, {1, 0, 0, 1});
    const Frame frame = f.Draw();
    ASSERT_TRUE(f.backend().Screenshot(dir.File("shot.png"), error)) << error;
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the file stores, matching the frame's bytes one
    // for one.
    unsigned char* png = stbi_load(dir.File("shot.png").c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    EXPECT_TRUE(std::equal(frame.rgba.begin(), frame.rgba.end(), png));
    // Top-down rows: the red corner is bottom-left, so the file's last row starts red.
    const unsigned char* lastRow = png + static_cast<std::size_t>(height - 1) * static_cast<std::size_t>(width) * 4;
    EXPECT_EQ(lastRow[0], 255);
    // Frame rows are addressed from the bottom, so the file's first row is y = 959.
    EXPECT_EQ(png[0], frame.At(0, 959).x);
    stbi_image_free(png);

    // Now there is a frame, so the failure comes from the missing folder alone.
    EXPECT_FALSE(f.backend().Screenshot(dir.File("no-such-folder/shot.png"), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST(Window, F12WritesNumberedScreenshotsWithoutOverwriting) {
    RenderFixture f;
    InFolder folder;
    // Number 1 is taken, so the new picture has to become number 2 and leave this text alone.
    Vosk::Tests::WriteFile(folder.Dir().File("screenshot-1.png"), "an older one");
    f.Draw();
    PushKey(SDL_KEYDOWN, SDLK_F12);
    Poll(f);
    EXPECT_TRUE(Input::GetKeyDown("f12"));
    // The file is looked for only after another frame has been drawn following the key press.
    f.Draw();
    EXPECT_EQ(Vosk::Tests::ReadFile(folder.Dir().File("screenshot-1.png")), "an older one");
    EXPECT_TRUE(std::filesystem::exists(folder.Dir().File("screenshot-2.png")));
}

TEST(Window, TheMouseIsThePrimaryPointerWithTheOriginBottomLeft) {
    RenderFixture f;
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Poll(f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The y is flipped: 960 - 200 = 760.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100, 760));
    EXPECT_EQ(Input::TouchCount(), 1);
    PushMouse(SDL_MOUSEMOTION, 120, 300);
    Poll(f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The press shows in one poll only, while the button stays held until its release.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(120, 660));
    PushMouse(SDL_MOUSEBUTTONUP, 130, 310);
    Poll(f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(130, 650));
}

TEST(Window, TheFirstFingerIsThePointerAndEveryFingerCounts) {
    RenderFixture f;
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Poll(f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // 0.5 * 540 = 270 across, and 0.25 from the top is (1 - 0.25) * 960 = 720 from the bottom.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(270, 720));
    EXPECT_EQ(Input::TouchCount(), 1);
    PushFinger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    PushFinger(SDL_FINGERDOWN, 9, 0.9f, 0.9f);
    PushFinger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    Poll(f);
    EXPECT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(270, 720)) << "only the first finger moves the pointer";
    // The first finger's release ends the press even though two others are still down, and neither
    // of them takes over the pointer here.
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Poll(f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 2);
    PushFinger(SDL_FINGERUP, 8, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 9, 0.5f, 0.5f);
    Poll(f);
    EXPECT_EQ(Input::TouchCount(), 0);
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Poll(f);
    EXPECT_EQ(Input::TouchCount(), 1) << "the mouse counts again once the fingers are gone";
}

TEST(Window, KeysArriveByNameAndTypingAsText) {
    RenderFixture f;
    PushKey(SDL_KEYDOWN, SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE);
    PushKey(SDL_KEYDOWN, SDLK_a);
    // Caps lock is left out of the keys expected below, so it must pass without being reported.
    PushKey(SDL_KEYDOWN, SDLK_CAPSLOCK);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The last two bytes are one UTF-8 character, so the text must come back whole and not byte by
    // byte. The size given to snprintf keeps it within SDL's fixed buffer.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "a\xC3\xA9");
    Push(text);
    Poll(f);
    EXPECT_TRUE(Input::GetKeyDown("backquote"));
    EXPECT_TRUE(Input::GetKey("a"));
    EXPECT_EQ(Input::InputString(), "a\xC3\xA9");
    EXPECT_EQ(Input::KeysSeen(), (std::vector<std::string>{"backquote", "a"}));
    // A held key repeats only where repeating edits (backspace), not for toggles.
    PushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, true);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
    Poll(f);
    // The repeat is no new press, though the key still counts as held until the release below.
    EXPECT_FALSE(Input::GetKeyDown("a"));
    EXPECT_TRUE(Input::GetKeyDown("backspace"));
    PushKey(SDL_KEYUP, SDLK_a);
    Poll(f);
    EXPECT_FALSE(Input::GetKey("a"));
}

TEST(Window, F3TogglesTheStatsOverlay) {
    RenderFixture f;
    // Drawn before the key press, to show that the white pixels counted later come from the
    // overlay. The area is the top left corner, y 860 to 960.
    const Frame plain = f.Draw();
    PushKey(SDL_KEYDOWN, SDLK_F3);
    Poll(f);
    EXPECT_TRUE(f.backend().StatsOverlayVisible());
    const Frame withStats = f.Draw();
    EXPECT_GT(withStats.CountIn({0, 860, 300, 100}, {255, 255, 255}, 30), 50);
    EXPECT_EQ(plain.CountIn({0, 860, 300, 100}, {255, 255, 255}, 30), 0);
    PushKey(SDL_KEYDOWN, SDLK_F3);
    Poll(f);
    EXPECT_FALSE(f.backend().StatsOverlayVisible());
}

// A wider window shows the game area in the middle, still 540 × 960, and a
// click lands in game pixels.
TEST(Window, AResizedWindowLetterboxesTheGameArea) {
    RenderFixture f;
    // The fixture's window is reached through its GL context, which has to be current on this
    // thread.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1080, 960);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The resize goes into the queue ahead of the click, so the click is mapped with the new bars
    // in place.
    Push(resized);
    PushMouse(SDL_MOUSEBUTTONDOWN, 370, 200);
    Poll(f);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    // Some video drivers do not honour the new size, and then there are no bars to test.
    if (w != 1080) GTEST_SKIP() << "this video driver keeps the window at " << w << " x " << h;
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    // Each side bar is (1080 - 540) / 2 = 270 wide, so the click at 370 lands at 100, and 960 -
    // 200 = 760.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100, 760));
    const Frame frame = f.Draw();
    EXPECT_EQ(frame.width, 540);
}

TEST(Window, ClosingTheWindowEndsTheRun) {
    RenderFixture f;
    // Shows that the run goes on until the quit event, so the false below is caused by it.
    EXPECT_TRUE(Poll(f));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Poll(f));
}

// Only the lower bound: the wait for the target rate happens.
TEST(Window, FrameTimeHoldsTheTargetFrameRate) {
    RenderFixture f;
    Time::SetTargetFrameRate(20);
    // The first call only sets the starting point; the second one is measured.
    f.backend().FrameTime();
    // 20 frames a second means 0.05 s each, with a millisecond of slack for the clock.
    EXPECT_GE(f.backend().FrameTime(), 0.049f);
}
