/*
 * Runs the game's window on SDL: opens it with an OpenGL 3.3 context, adds text, sound and rumble
 * where they can be had, turns SDL events into Input calls, and paces and shows the frames. The
 * public methods work on Impl, which holds all the state. Open has to succeed before PollEvents or
 * Render can do anything. UpdateLayout derives the game area from the drawable size, and both
 * drawing and the pointer conversions use that area, so a click lands on what is drawn there.
 * Window events also set the pause state, which makes PollEvents wait and restarts the frame clock
 * on return.
 */
#include "vosk/engine/SdlBackend.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include "gl/GameArea.h"
#include "gl/GlRenderer.h"
#include "sdl/MixerAudioDevice.h"
#include "sdl/SdlKeyNames.h"
#include "sdl/TtfGlyphSource.h"
#include "vosk/engine/AudioDevice.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/Time.h"

namespace Vosk::Engine {
namespace {
constexpr int REQUIRED_GL_VERSION = 33;
constexpr float RUMBLE_STRENGTH = 0.6f;
constexpr Uint32 RUMBLE_MILLISECONDS = 120;
// A paused game waits this long for the window's next event instead of spinning.
constexpr int PAUSED_WAIT_MILLISECONDS = 100;
}  // namespace

// Owns the SDL handles and the state behind the public class. Handles are null and flags false
// until their part has opened, which lets Close run after a partial Open.
struct SdlBackend::Impl {
    int width;
    int height;
    std::string title;
    float aspect;

    // Set only after the matching start succeeded, so that Close undoes just what was done.
    bool sdlStarted = false;
    bool ttfStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Haptic* haptic = nullptr;

    // Opened once the context exists and closed before it goes.
    Gl::GlRenderer renderer;
    std::unique_ptr<Sdl::MixerAudioDevice> audio;

    Gl::GameArea area;
    int drawableWidth = 0;
    int drawableHeight = 0;

    // Performance counter reading from which the next frame's length is measured.
    Uint64 lastFrame = 0;
    // Seconds to report for every frame; 0 means the measured time is used.
    float fixedFrameTime = 0.0f;
    bool screenshotRequested = false;
    bool fullscreen = false;
    std::set<SDL_FingerID> fingers;
    SDL_FingerID primaryFinger = 0;
    bool primaryFingerDown = false;
    bool fingersSeen = false;
    // The player has left the window: time and sound stop until it is back.
    bool minimised = false;
    bool unfocused = false;
    // The result of the two flags above as UpdatePause last saw them, kept to notice a change.
    bool paused = false;

    // Sizes below 1 are raised to 1, so the aspect never divides by zero. The aspect reads the
    // members width and height, which are declared, and so set, before it.
    Impl(int w, int h, std::string t)
        : width(std::max(1, w)), height(std::max(1, h)), title(std::move(t)),
          aspect(static_cast<float>(width) / static_cast<float>(height)) {}
    ~Impl() { Close(); }

    bool Open(std::string& error);
    bool OpenWindow(std::string& error);
    void OpenText();
    void OpenAudio();
    void OpenHaptics();
    void Close();

    void UpdateLayout();
    glm::vec2 ToGame(float windowX, float windowY) const;
    glm::vec2 FingerToGame(float x, float y) const;
    bool Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& window);
    void UpdatePause();
    void HandleKey(const SDL_KeyboardEvent& key, bool down);
    void HandleMouseButton(const SDL_MouseButtonEvent& button, bool down);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void SetFullscreen(bool on);
    void Render(Scene& scene);
    void WriteNumberedScreenshot();
};

// Window and renderer are required, and a failure in either closes whatever was opened. Text,
// sound and rumble may fail without failing Open. A second call on an open window just succeeds.
bool SdlBackend::Impl::Open(std::string& error) {
    if (window) return true;
    if (!OpenWindow(error) || !renderer.Open(error)) {
        Close();
        return false;
    }
    OpenText();
    OpenAudio();
    OpenHaptics();
    UpdateLayout();
    // The clock starts after the slow loading above, so that the first frame does not count it.
    lastFrame = SDL_GetPerformanceCounter();
    return true;
}

// On failure it returns with whatever it has made so far still in place; Open then calls Close to
// take it down.
bool SdlBackend::Impl::OpenWindow(std::string& error) {
    // Touch drives the pointer itself; the mouse events SDL would make up
    // from fingers would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open the window (no display?): ") + SDL_GetError();
        return false;
    }
    sdlStarted = true;
    // The attributes have to be set before the window is created, since they decide its pixel
    // format and the context made for it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why the two sizes are kept apart in ToGame.
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    // The window can shrink to a quarter of its starting size each way: 1280 by 720 stops at 320
    // by 180.
    SDL_SetWindowMinimumSize(window, std::max(1, width / 4), std::max(1, height / 4));
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        return false;
    }
    // Epoxy reports the version as ten times the major number plus the minor, so 4.6 is 46 and 3.3
    // is 33. It needs a current context, which SDL_GL_CreateContext has just provided.
    if (epoxy_gl_version() < REQUIRED_GL_VERSION) {
        error = "OpenGL 3.3 is not available: the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    // Vsync where the driver has it; FrameTime holds the target rate either way.
    SDL_GL_SetSwapInterval(1);
    // Typed characters arrive as SDL_TEXTINPUT events only while text input is on; Handle passes
    // them to Input::TypeText.
    SDL_StartTextInput();
    return true;
}

// Without the font the game still runs; only its texts are missing.
void SdlBackend::Impl::OpenText() {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("texts are not drawn: ") + TTF_GetError());
        return;
    }
    // Set before the font is tried, so SDL_ttf is shut down later even if the font is not found.
    ttfStarted = true;
    std::string error;
    auto font = Sdl::TtfGlyphSource::Open(Sdl::TtfGlyphSource::GAME_FONT, Sdl::TtfGlyphSource::GAME_FONT_SIZE, error);
    if (!font) {
        Log::Warning("texts are not drawn: " + error);
        return;
    }
    renderer.OpenText(std::move(font));
}

void SdlBackend::Impl::OpenAudio() {
    // Audio is started apart from video, so a machine without a sound card loses only its sound.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("sound is off: ") + SDL_GetError());
        return;
    }
    std::string error;
    audio = Sdl::MixerAudioDevice::Open(error);
    if (!audio) {
        Log::Warning("sound is off: " + error);
        return;
    }
    // The engine gets a plain pointer while Impl keeps ownership, so Close has to take it back
    // before the device is destroyed.
    AudioDevice::Install(audio.get());
}

void SdlBackend::Impl::OpenHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    haptic = SDL_HapticOpen(0);
    if (!haptic || SDL_HapticRumbleInit(haptic) != 0) {
        // Closed and set to null here, so that Close does not touch a device that cannot rumble.
        if (haptic) SDL_HapticClose(haptic);
        haptic = nullptr;
        return;
    }
    // The callback captures this and stays installed beyond this call; Close replaces it with an
    // empty one before the haptic device goes.
    Device::SetVibrator([this] {
        if (haptic) SDL_HapticRumblePlay(haptic, RUMBLE_STRENGTH, RUMBLE_MILLISECONDS);
    });
}

// Takes things down in the reverse order of their need: callbacks and the audio pointer are
// withdrawn before what they use, the renderer closes while its context still exists, and SDL
// itself quits last. Each handle is reset, so a second call, such as the one from the destructor,
// finds nothing left to do.
void SdlBackend::Impl::Close() {
    if (haptic) {
        Device::SetVibrator({});
        SDL_HapticClose(haptic);
        haptic = nullptr;
    }
    if (audio) {
        AudioDevice::Install(nullptr);
        audio.reset();
    }
    renderer.Close();
    // After the renderer, which was handed the font.
    if (ttfStarted) TTF_Quit();
    ttfStarted = false;
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (sdlStarted) SDL_Quit();
    sdlStarted = false;
}

void SdlBackend::Impl::UpdateLayout() {
    // Measured in pixels, not window points, and kept at 1 or more because ToGame and the area fit
    // work with these sizes.
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    drawableWidth = std::max(1, drawableWidth);
    drawableHeight = std::max(1, drawableHeight);
    area = Gl::GameArea::Fit(drawableWidth, drawableHeight, aspect);
    Screen::SetSize(area.width, area.height);
}

// Window points (origin top-left) to game-area pixels (origin bottom-left).
glm::vec2 SdlBackend::Impl::ToGame(float windowX, float windowY) const {
    // Scales points to pixels, flips y, then subtracts the area's corner. With a window of 800 by
    // 600, a drawable of 1600 by 1200 and the area at 0, 150, the point 400, 300 becomes pixel
    // 800, 600 and ends as 800, 450.
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const float px = windowX * static_cast<float>(drawableWidth) / static_cast<float>(std::max(1, windowWidth));
    const float py = windowY * static_cast<float>(drawableHeight) / static_cast<float>(std::max(1, windowHeight));
    return {px - static_cast<float>(area.x), static_cast<float>(drawableHeight) - py - static_cast<float>(area.y)};
}

glm::vec2 SdlBackend::Impl::FingerToGame(float x, float y) const {
    return {x * static_cast<float>(drawableWidth) - static_cast<float>(area.x),
            (1.0f - y) * static_cast<float>(drawableHeight) - static_cast<float>(area.y)};
}

// Returns false only for an event that ends the game; unknown events count as handled.
bool SdlBackend::Impl::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            HandleWindow(event.window);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::Move(ToGame(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, event.type == SDL_KEYDOWN);
            return true;
        case SDL_TEXTINPUT:
            Input::TypeText(event.text.text);
            return true;
        default:
            return true;
    }
}

// The parameter hides the member of the same name, so window here means the event. Only events
// that touch one of the two pause flags reach UpdatePause at the end.
void SdlBackend::Impl::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // A resize by the user can send both events; the layout is computed from the current
            // size, so doing it twice changes nothing.
            UpdateLayout();
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused = false;
            break;
        default:
            return;
    }
    UpdatePause();
}

// As a phone does with an app in the background: the game stands still where it
// was, silent, and the time away is never counted as a frame.
void SdlBackend::Impl::UpdatePause() {
    // Either flag is enough to pause and both must clear to resume. A window that lost focus and
    // was then minimised pauses once, and being restored does not resume it until the focus is
    // back too.
    const bool leave = minimised || unfocused;
    if (leave == paused) return;
    paused = leave;
    if (audio) audio->SetPaused(paused);
    char at[32];
    SDL_snprintf(at, sizeof at, "%.3f", Time::TimeSinceStart());
    if (paused) {
        Log::Info(std::string("paused: the window is ") + (minimised ? "minimised" : "out of focus") + " at " + at +
                  " s of game time");
    } else {
        lastFrame = SDL_GetPerformanceCounter();
        Log::Info(std::string("resumed at ") + at + " s of game time");
    }
}

void SdlBackend::Impl::HandleMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    // Mouse events made from touch are dropped, as HandleFinger has already dealt with the finger.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    // Back from fingers to the mouse: the touch count follows the button again.
    if (fingersSeen && fingers.empty()) {
        Input::SetTouchCount(-1);
        fingersSeen = false;
    }
    const glm::vec2 at = ToGame(static_cast<float>(button.x), static_cast<float>(button.y));
    if (down) {
        Input::Press(at);
    } else {
        Input::Release(at);
    }
}

// The first finger down is the pointer until it lifts; the others only count.
void SdlBackend::Impl::HandleFinger(const SDL_TouchFingerEvent& finger) {
    const glm::vec2 at = FingerToGame(finger.x, finger.y);
    fingersSeen = true;
    if (finger.type == SDL_FINGERDOWN) {
        fingers.insert(finger.fingerId);
        // primaryFinger means something only while primaryFingerDown is set. If A and then B go
        // down and A lifts, the pointer is released and B stays a mere count of 1; the next finger
        // to go down becomes the pointer.
        if (!primaryFingerDown) {
            primaryFingerDown = true;
            primaryFinger = finger.fingerId;
            Input::Press(at);
        }
    } else if (finger.type == SDL_FINGERUP) {
        fingers.erase(finger.fingerId);
        if (primaryFingerDown && finger.fingerId == primaryFinger) {
            primaryFingerDown = false;
            Input::Release(at);
        }
    } else if (primaryFingerDown && finger.fingerId == primaryFinger) {
        Input::Move(at);
    }
    // Counted after the set was changed, so a lifted finger is no longer in it.
    Input::SetTouchCount(static_cast<int>(fingers.size()));
}

void SdlBackend::Impl::HandleKey(const SDL_KeyboardEvent& key, bool down) {
    const std::string_view name = Sdl::KeyName(key.keysym);
    // An empty name marks a key the game has no name for.
    if (name.empty()) return;
    if (!down) {
        Input::KeyUp(name);
        return;
    }
    // Repeats made by holding a key pass only for the keys that RepeatsWhileHeld accepts. The
    // others reach Input once per press.
    if (key.repeat && !Sdl::RepeatsWhileHeld(name)) return;
    Input::KeyDown(name);
    // The function keys below act once per press; held down, f11 would otherwise flip the window
    // back and forth.
    if (key.repeat) return;
    if (name == "f3") renderer.ToggleStatsByKey();
    if (name == "f11") SetFullscreen(!fullscreen);
    // Only noted here; the file is written after the next frame has been shown.
    if (name == "f12") screenshotRequested = true;
}

void SdlBackend::Impl::SetFullscreen(bool on) {
    if (on == fullscreen) return;
    fullscreen = on;
    // Desktop fullscreen keeps the monitor's resolution and stretches the window over it; the size
    // event that follows updates the layout.
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlBackend::Impl::Render(Scene& scene) {
    renderer.DrawFrame(scene, area, drawableWidth, drawableHeight);
    SDL_GL_SwapWindow(window);
    if (screenshotRequested) WriteNumberedScreenshot();
}

// screenshot-1.png, screenshot-2.png, ... in the working folder, never over
// an earlier one.
void SdlBackend::Impl::WriteNumberedScreenshot() {
    // Cleared before the attempt, so a failed write is reported once and not tried again each
    // frame.
    screenshotRequested = false;
    std::string path;
    std::error_code ignored;
    for (int n = 1;; ++n) {
        path = "screenshot-" + std::to_string(n) + ".png";
        // The lowest free number wins: with 1 and 3 taken it writes 2. If the check itself fails,
        // exists returns false, which ends the search as well.
        if (!std::filesystem::exists(path, ignored)) break;
    }
    std::string error;
    if (renderer.Screenshot(path, error)) {
        Log::Info("screenshot written to " + path);
    } else {
        Log::Error("screenshot failed: " + error);
    }
}

SdlBackend::SdlBackend(int width, int height, std::string title)
    : _impl(std::make_unique<Impl>(width, height, std::move(title))) {}

// Defaulted here, where Impl is a complete type, because the unique_ptr has to be able to delete
// it.
SdlBackend::~SdlBackend() = default;

bool SdlBackend::Open(std::string& error) { return _impl->Open(error); }

// Handles all waiting events and returns false once the game should end, or when there is no
// window.
bool SdlBackend::PollEvents() {
    if (!_impl->window) return false;
    // In the loops below Handle stands before the && so that events queued after a quit are still
    // handled, while the quit itself is remembered.
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) open = _impl->Handle(event) && open;
    // The wait comes only after the queue is drained and the game is still paused. The event that
    // ends it is already taken off the queue, so it is handled here before any that came with it.
    if (open && _impl->paused && SDL_WaitEventTimeout(&event, PAUSED_WAIT_MILLISECONDS)) {
        open = _impl->Handle(event);
        while (SDL_PollEvent(&event)) open = _impl->Handle(event) && open;
    }
    return open;
}

// Waits until the target frame length has passed since the last call, then returns the seconds to
// advance the game by.
float SdlBackend::FrameTime() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto since = [&](Uint64 from) { return static_cast<double>(SDL_GetPerformanceCounter() - from) / frequency; };
    const int rate = Time::TargetFrameRate();
    // A fixed frame time skips the wait, since the reported time no longer depends on the clock.
    if (rate > 0 && _impl->fixedFrameTime <= 0.0f) {
        const double frame = 1.0 / rate;
        // Sleep most of the wait, then yield in small steps for the last bit.
        while (since(_impl->lastFrame) < frame) {
            const double left = frame - since(_impl->lastFrame);
            // Stops about a millisecond short, because SDL_Delay may oversleep. At 60 frames a
            // second a full wait of 16.7 ms sleeps 15 ms; with 2 ms or less left, a delay of 0
            // only yields.
            SDL_Delay(left > 0.002 ? static_cast<Uint32>((left - 0.001) * 1000.0) : 0);
        }
    }
    // One reading ends this frame and starts the next, so no time is lost between them.
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - _impl->lastFrame) / frequency;
    _impl->lastFrame = now;
    // The statistics get the measured time even when a fixed one is returned.
    RenderStats::RecordFrameTime(elapsed * 1000.0);
    return _impl->fixedFrameTime > 0.0f ? _impl->fixedFrameTime : static_cast<float>(elapsed);
}

// Zero or a negative value goes back to measured time.
void SdlBackend::SetFixedFrameTime(float seconds) { _impl->fixedFrameTime = seconds > 0.0f ? seconds : 0.0f; }

void SdlBackend::Render(Scene& scene) {
    // Nothing of a minimised window shows; an unfocused one still does.
    if (_impl->window && !_impl->minimised) _impl->Render(scene);
}

bool SdlBackend::IsPaused() const { return _impl->paused; }

bool SdlBackend::Screenshot(const std::string& path, std::string& error) {
    if (!_impl->window) {
        error = "the window is not open";
        return false;
    }
    return _impl->renderer.Screenshot(path, error);
}

// Without a window it returns false and leaves the outputs untouched.
bool SdlBackend::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    return _impl->window && _impl->renderer.ReadFrame(rgba, width, height);
}

bool SdlBackend::StatsOverlayVisible() const { return _impl->renderer.StatsVisible(); }

void SdlBackend::SetStatsOverlayVisible(bool visible) { _impl->renderer.SetStatsVisible(visible); }

bool SdlBackend::IsFullscreen() const { return _impl->fullscreen; }

void SdlBackend::SetFullscreen(bool fullscreen) {
    // Without a window the request is dropped, not kept for a later Open.
    if (_impl->window) _impl->SetFullscreen(fullscreen);
}

// False before Open and whenever the sound card could not be opened.
bool SdlBackend::HasAudio() const { return _impl->audio != nullptr; }

}  // namespace Vosk::Engine
