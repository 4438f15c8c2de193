#include "vosk/engine/WebBackend.h"

#include <algorithm>
#include <set>
#include <vector>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "gl/BakedGlyphSource.h"
#include "gl/GameArea.h"
#include "gl/GlRenderer.h"
#include "vosk/engine/AudioDevice.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Screen.h"
#include "web/WebAudioDevice.h"
#include "web/WebKeyNames.h"

namespace Vosk::Engine {
namespace {
constexpr const char* GLYPHS_PATH = "/glyphs/glyphs.bin";
constexpr int VIBRATE_MILLISECONDS = 120;
// Written in the page's memory, then handed to the browser as a download.
constexpr const char* SCREENSHOT_PATH = "/tmp/wallrush-screenshot.png";

// Browser events arrive between frames; they are replayed at the frame's
// input step so this frame's press and release edges survive BeginFrame.
struct QueuedInput {
    enum class Kind { Press, Move, Release, Touches, KeyDown, KeyUp, Text };
    Kind kind;
    glm::vec2 at{0.0f};
    int count = 0;
    std::string text;
};

// CSS gives the safe area only to styles: an invisible box padded by it lets
// the layout read it, in CSS pixels (left, right, top, bottom).
EM_JS(void, WebAddSafeAreaProbe, (), {
    if (document.getElementById('wallrush-safe-area')) return;
    const probe = document.createElement('div');
    probe.id = 'wallrush-safe-area';
    probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
                          'padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
                          'env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
});

EM_JS(double, WebSafeAreaSide, (int which), {
    const probe = document.getElementById('wallrush-safe-area');
    if (!probe) return 0;
    const style = getComputedStyle(probe);
    return parseFloat([style.paddingLeft, style.paddingRight, style.paddingTop, style.paddingBottom][which]) || 0;
});

std::function<void(bool)>& StorageReady() {
    static std::function<void(bool)> ready;
    return ready;
}
}  // namespace

struct WebBackend::Impl {
    int width;
    int height;
    std::string canvas;
    float aspect;

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    Gl::GlRenderer renderer;
    std::unique_ptr<Web::WebAudioDevice> audio;

    Gl::GameArea area;
    int drawableWidth = 0;
    int drawableHeight = 0;
    double cssWidth = 1.0;
    double cssHeight = 1.0;

    double lastFrame = 0.0;
    float fixedFrameTime = 0.0f;
    std::vector<QueuedInput> queue;
    std::set<long> fingers;
    long primaryFinger = 0;
    bool primaryFingerDown = false;
    bool fingersSeen = false;
    bool hidden = false;
    int screenshots = 0;

    Impl(int w, int h, std::string c)
        : width(std::max(1, w)), height(std::max(1, h)), canvas(std::move(c)),
          aspect(static_cast<float>(width) / static_cast<float>(height)) {}
    ~Impl() { Close(); }

    bool Open(std::string& error);
    bool OpenContext(std::string& error);
    void OpenText();
    void ListenForInput();
    void OpenAudio();
    void HandleVisibility(bool nowHidden);
    void DownloadScreenshot();
    void Close();

    void UpdateLayout();
    Gl::Insets SafeArea(double ratio) const;
    glm::vec2 ToGame(double cssX, double cssY) const;
    void Replay(const QueuedInput& input);
    bool HandleMouse(int type, const EmscriptenMouseEvent& mouse);
    bool HandleTouch(int type, const EmscriptenTouchEvent& touch);
    bool HandleKey(int type, const EmscriptenKeyboardEvent& key);
    void Render(Scene& scene);
};

bool WebBackend::Impl::Open(std::string& error) {
    if (context) return true;
    if (!OpenContext(error) || !renderer.Open(error)) {
        Close();
        return false;
    }
    OpenText();
    OpenAudio();
    Device::SetVibrator([] { EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, VIBRATE_MILLISECONDS); });
    ListenForInput();
    WebAddSafeAreaProbe();
    UpdateLayout();
    lastFrame = emscripten_get_now();
    return true;
}

bool WebBackend::Impl::OpenContext(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The picture is drawn into a frame of its own and copied over: the page's
    // buffer needs neither depth nor multisampling (a copy into one fails).
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    context = emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (context <= 0) {
        context = 0;
        error = "WebGL 2 is not available in this browser";
        return false;
    }
    emscripten_webgl_make_context_current(context);
    return true;
}

// The glyphs were rasterised when the page was built; without them the game
// still runs and only its texts are missing.
void WebBackend::Impl::OpenText() {
    std::string error;
    auto glyphs = Gl::BakedGlyphSource::Load(GLYPHS_PATH, error);
    if (!glyphs) {
        Log::Warning("texts are not drawn: " + error);
        return;
    }
    renderer.OpenText(std::move(glyphs));
}

void WebBackend::Impl::OpenAudio() {
    audio = std::make_unique<Web::WebAudioDevice>();
    AudioDevice::Install(audio.get());
}

// As a phone does with an app in the background: silent while away, and the
// time away is never counted as a frame (the browser sends no frames then).
void WebBackend::Impl::HandleVisibility(bool nowHidden) {
    if (nowHidden == hidden) return;
    hidden = nowHidden;
    if (audio) audio->SetPaused(hidden);
    if (!hidden) lastFrame = emscripten_get_now();
}

void WebBackend::Impl::ListenForInput() {
    const char* at = canvas.c_str();
    auto mouse = [](int type, const EmscriptenMouseEvent* event, void* self) -> EM_BOOL {
        return static_cast<Impl*>(self)->HandleMouse(type, *event);
    };
    emscripten_set_mousedown_callback(at, this, true, mouse);
    emscripten_set_mousemove_callback(at, this, true, mouse);
    // Up on the window: a drag that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, mouse);
    auto touch = [](int type, const EmscriptenTouchEvent* event, void* self) -> EM_BOOL {
        return static_cast<Impl*>(self)->HandleTouch(type, *event);
    };
    emscripten_set_touchstart_callback(at, this, true, touch);
    emscripten_set_touchmove_callback(at, this, true, touch);
    emscripten_set_touchend_callback(at, this, true, touch);
    emscripten_set_touchcancel_callback(at, this, true, touch);
    auto key = [](int type, const EmscriptenKeyboardEvent* event, void* self) -> EM_BOOL {
        return static_cast<Impl*>(self)->HandleKey(type, *event);
    };
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, key);
    auto visibility = [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
        static_cast<Impl*>(self)->HandleVisibility(event->hidden);
        return false;
    };
    emscripten_set_visibilitychange_callback(this, false, visibility);
}


void WebBackend::Impl::Close() {
    if (!context) return;
    Device::SetVibrator({});
    emscripten_html5_remove_all_event_listeners();
    if (audio) {
        AudioDevice::Install(nullptr);
        audio.reset();
    }
    renderer.Close();
    emscripten_webgl_destroy_context(context);
    context = 0;
}

// The canvas's box on the page sets its size; its buffer is that box in
// device pixels, so a phone's screen is drawn at its own resolution.
void WebBackend::Impl::UpdateLayout() {
    emscripten_get_element_css_size(canvas.c_str(), &cssWidth, &cssHeight);
    cssWidth = std::max(1.0, cssWidth);
    cssHeight = std::max(1.0, cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = std::max(1, static_cast<int>(cssWidth * ratio + 0.5));
    const int h = std::max(1, static_cast<int>(cssHeight * ratio + 0.5));
    if (w != drawableWidth || h != drawableHeight) emscripten_set_canvas_element_size(canvas.c_str(), w, h);
    drawableWidth = w;
    drawableHeight = h;
    area = Gl::GameArea::Fit(drawableWidth, drawableHeight, aspect, SafeArea(ratio));
    Screen::SetSize(area.width, area.height);
}

// The phone's notch and home bar, as the page's CSS sees them (the canvas
// fills the viewport, so the viewport's insets are the canvas's).
Gl::Insets WebBackend::Impl::SafeArea(double ratio) const {
    auto side = [ratio](int which) {
        return static_cast<int>(std::max(0.0, WebSafeAreaSide(which)) * ratio + 0.5);
    };
    return {side(0), side(1), side(2), side(3)};
}

// Page pixels from the canvas's top-left to game-area pixels (origin bottom-left).
glm::vec2 WebBackend::Impl::ToGame(double cssX, double cssY) const {
    const double px = cssX * drawableWidth / cssWidth;
    const double py = cssY * drawableHeight / cssHeight;
    return {static_cast<float>(px - area.x), static_cast<float>(drawableHeight - py - area.y)};
}

bool WebBackend::Impl::HandleMouse(int type, const EmscriptenMouseEvent& mouse) {
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && mouse.button != 0) return false;
    const glm::vec2 at = ToGame(mouse.targetX, mouse.targetY);
    const auto kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? QueuedInput::Kind::Press
                      : type == EMSCRIPTEN_EVENT_MOUSEUP ? QueuedInput::Kind::Release
                                                         : QueuedInput::Kind::Move;
    // Back from fingers to the mouse: the touch count follows the button again.
    if (kind == QueuedInput::Kind::Press && fingersSeen && fingers.empty()) {
        queue.push_back({QueuedInput::Kind::Touches, {}, -1, {}});
        fingersSeen = false;
    }
    queue.push_back({kind, at, 0, {}});
    return kind != QueuedInput::Kind::Move;
}

// The first finger down is the pointer until it lifts; the others only count.
// Taking the touch keeps the browser from making mouse events of it too.
bool WebBackend::Impl::HandleTouch(int type, const EmscriptenTouchEvent& touch) {
    fingersSeen = true;
    for (int i = 0; i < touch.numTouches; ++i) {
        const EmscriptenTouchPoint& point = touch.touches[i];
        if (!point.isChanged) continue;
        const glm::vec2 at = ToGame(point.targetX, point.targetY);
        const long id = point.identifier;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            fingers.insert(id);
            if (!primaryFingerDown) {
                primaryFingerDown = true;
                primaryFinger = id;
                queue.push_back({QueuedInput::Kind::Press, at, 0, {}});
            }
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            if (primaryFingerDown && id == primaryFinger) queue.push_back({QueuedInput::Kind::Move, at, 0, {}});
        } else {
            fingers.erase(id);
            if (primaryFingerDown && id == primaryFinger) {
                primaryFingerDown = false;
                queue.push_back({QueuedInput::Kind::Release, at, 0, {}});
            }
        }
    }
    queue.push_back({QueuedInput::Kind::Touches, {}, static_cast<int>(fingers.size()), {}});
    return true;
}

bool WebBackend::Impl::HandleKey(int type, const EmscriptenKeyboardEvent& key) {
    const std::string_view name = Web::KeyName(key.key, key.code);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const bool printable = std::string_view(key.key).size() == 1 || static_cast<unsigned char>(key.key[0]) >= 0x80;
    if (down && printable && !key.ctrlKey && !key.metaKey && !key.altKey) {
        queue.push_back({QueuedInput::Kind::Text, {}, 0, key.key});
    }
    if (name.empty() || (down && key.repeat)) return false;
    queue.push_back({down ? QueuedInput::Kind::KeyDown : QueuedInput::Kind::KeyUp, {}, 0, std::string(name)});
    return Web::KeepFromBrowser(name);
}

void WebBackend::Impl::Replay(const QueuedInput& input) {
    switch (input.kind) {
        case QueuedInput::Kind::Press: Input::Press(input.at); break;
        case QueuedInput::Kind::Move: Input::Move(input.at); break;
        case QueuedInput::Kind::Release: Input::Release(input.at); break;
        case QueuedInput::Kind::Touches: Input::SetTouchCount(input.count); break;
        case QueuedInput::Kind::KeyDown: Input::KeyDown(input.text); break;
        case QueuedInput::Kind::KeyUp: Input::KeyUp(input.text); break;
        case QueuedInput::Kind::Text: Input::TypeText(input.text); break;
    }
}

void WebBackend::Impl::Render(Scene& scene) {
    renderer.DrawFrame(scene, area, drawableWidth, drawableHeight);
    if (Input::GetKeyDown("f12")) DownloadScreenshot();
}

// The page has no working folder a player could open: the picture comes as a
// download, numbered so a second one never replaces the first.
void WebBackend::Impl::DownloadScreenshot() {
    std::string error;
    if (!renderer.Screenshot(SCREENSHOT_PATH, error)) {
        Log::Error("screenshot failed: " + error);
        return;
    }
    const std::string name = "wallrush-screenshot-" + std::to_string(++screenshots) + ".png";
    EM_ASM(
        {
            const path = UTF8ToString($0);
            const bytes = FS.readFile(path);
            FS.unlink(path);
            const link = document.createElement('a');
            link.href = URL.createObjectURL(new Blob([bytes], {type : 'image/png'}));
            link.download = UTF8ToString($1);
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
        },
        SCREENSHOT_PATH, name.c_str());
    Log::Info("screenshot downloaded as " + name);
}

WebBackend::WebBackend(int width, int height, std::string canvasSelector)
    : _impl(std::make_unique<Impl>(width, height, std::move(canvasSelector))) {}

WebBackend::~WebBackend() = default;

bool WebBackend::Open(std::string& error) { return _impl->Open(error); }

bool WebBackend::PollEvents() {
    if (!_impl->context) return false;
    _impl->UpdateLayout();
    for (const QueuedInput& input : _impl->queue) _impl->Replay(input);
    _impl->queue.clear();
    return true;
}

float WebBackend::FrameTime() {
    const double now = emscripten_get_now();
    const double elapsed = (now - _impl->lastFrame) / 1000.0;
    _impl->lastFrame = now;
    RenderStats::RecordFrameTime(elapsed * 1000.0);
    return _impl->fixedFrameTime > 0.0f ? _impl->fixedFrameTime : static_cast<float>(elapsed);
}

void WebBackend::SetFixedFrameTime(float seconds) { _impl->fixedFrameTime = seconds > 0.0f ? seconds : 0.0f; }

void WebBackend::Render(Scene& scene) {
    if (_impl->context) _impl->Render(scene);
}

bool WebBackend::Screenshot(const std::string& path, std::string& error) {
    return _impl->renderer.Screenshot(path, error);
}

// IndexedDB is reached only asynchronously: the folder is filled before the
// game starts, and each write queues one copy back (the page script keeps
// at most one in flight and runs one more if writes came meanwhile).
void WebBackend::MountPersistentFolder(const std::string& path, std::function<void(bool)> ready) {
    StorageReady() = std::move(ready);
    Files::SetChangeHook([] { EM_ASM({ Module.wallrushSaveToStorage(); }); });
    EM_ASM(
        {
            const folder = UTF8ToString($0);
            let busy = false;
            let again = false;
            Module.wallrushSaveToStorage = function() {
                if (busy) {
                    again = true;
                    return;
                }
                busy = true;
                FS.syncfs(false, function(err) {
                    busy = false;
                    if (err) console.error('saves not stored in the browser: ' + err);
                    if (again) {
                        again = false;
                        Module.wallrushSaveToStorage();
                    }
                });
            };
            FS.mkdirTree(folder);
            FS.mount(IDBFS, {}, folder);
            FS.syncfs(true, function(err) {
                if (err) console.error('earlier saves not read from the browser: ' + err);
                Module._WallRushStorageReady(err ? 0 : 1);
            });
        },
        path.c_str());
}

}  // namespace Vosk::Engine

extern "C" EMSCRIPTEN_KEEPALIVE void WallRushStorageReady(int ok) {
    if (auto ready = std::move(Vosk::Engine::StorageReady())) ready(ok != 0);
}
