#include "vosk/engine/WebBackend.h"

#include <algorithm>
#include <set>
#include <vector>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "sdl/BakedGlyphSource.h"
#include "sdl/Canvas2DRenderer.h"
#include "sdl/FrameTarget.h"
#include "sdl/Gl.h"
#include "sdl/GlTextureCache.h"
#include "sdl/GlyphAtlas.h"
#include "sdl/PngWriter.h"
#include "sdl/SceneRenderer.h"
#include "sdl/SpriteBatch.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/TextMetrics.h"
#include "vosk/engine/Texture.h"
#include "web/WebKeyNames.h"

namespace Vosk::Engine {
namespace {
constexpr const char* GLYPHS_PATH = "/glyphs/glyphs.bin";
constexpr int VIBRATE_MILLISECONDS = 120;

// Browser events arrive between frames; they are replayed at the frame's
// input step so this frame's press and release edges survive BeginFrame.
struct QueuedInput {
    enum class Kind { Press, Move, Release, Touches, KeyDown, KeyUp, Text };
    Kind kind;
    glm::vec2 at{0.0f};
    int count = 0;
    std::string text;
};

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
    std::unique_ptr<Sdl::GlTextureCache> textures;
    std::unique_ptr<Sdl::GlyphAtlas> atlas;
    std::unique_ptr<Sdl::SpriteBatch> sprites;
    std::unique_ptr<Sdl::SceneRenderer> sceneRenderer;
    std::unique_ptr<Sdl::Canvas2DRenderer> canvasRenderer;
    std::unique_ptr<Sdl::FrameTarget> target;

    int areaX = 0;
    int areaY = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    double cssWidth = 1.0;
    double cssHeight = 1.0;

    double lastFrame = 0.0;
    float fixedFrameTime = 0.0f;
    bool hasFrame = false;
    std::vector<QueuedInput> queue;
    std::set<long> fingers;
    long primaryFinger = 0;
    bool primaryFingerDown = false;
    bool fingersSeen = false;

    Impl(int w, int h, std::string c)
        : width(std::max(1, w)), height(std::max(1, h)), canvas(std::move(c)),
          aspect(static_cast<float>(width) / static_cast<float>(height)) {}
    ~Impl() { Close(); }

    bool Open(std::string& error);
    bool OpenContext(std::string& error);
    bool OpenRenderer(std::string& error);
    void OpenText();
    void ListenForInput();
    void Close();

    void UpdateLayout();
    glm::vec2 ToGame(double cssX, double cssY) const;
    void Replay(const QueuedInput& input);
    bool HandleMouse(int type, const EmscriptenMouseEvent& mouse);
    bool HandleTouch(int type, const EmscriptenTouchEvent& touch);
    bool HandleKey(int type, const EmscriptenKeyboardEvent& key);
    void Render(Scene& scene);
};

bool WebBackend::Impl::Open(std::string& error) {
    if (context) return true;
    if (!OpenContext(error) || !OpenRenderer(error)) {
        Close();
        return false;
    }
    OpenText();
    Texture::SetReleaseHook([this](std::uint64_t id) {
        if (textures) textures->Release(id);
    });
    Device::SetVibrator([] { EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, VIBRATE_MILLISECONDS); });
    ListenForInput();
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

bool WebBackend::Impl::OpenRenderer(std::string& error) {
    textures = std::make_unique<Sdl::GlTextureCache>();
    atlas = std::make_unique<Sdl::GlyphAtlas>();
    sprites = std::make_unique<Sdl::SpriteBatch>();
    sceneRenderer = std::make_unique<Sdl::SceneRenderer>();
    canvasRenderer = std::make_unique<Sdl::Canvas2DRenderer>();
    target = std::make_unique<Sdl::FrameTarget>();
    if (!sprites->Init(*textures, error) || !sceneRenderer->Init(*textures, *atlas, *sprites, error)) {
        error = "cannot set up drawing: " + error;
        return false;
    }
    canvasRenderer->Init(*atlas, *sprites);
    return true;
}

// The glyphs were rasterised when the page was built; without them the game
// still runs and only its texts are missing.
void WebBackend::Impl::OpenText() {
    std::string error;
    auto glyphs = Sdl::BakedGlyphSource::Load(GLYPHS_PATH, error);
    if (!glyphs) {
        Log::Warning("texts are not drawn: " + error);
        return;
    }
    atlas->Open(std::move(glyphs));
    TextMetrics::SetMeasurer([this](std::string_view text, float size) { return atlas->Measure(text, size); },
                             atlas->LineHeightPerPixel());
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
}

void WebBackend::Impl::Close() {
    if (!context) return;
    Device::SetVibrator({});
    emscripten_html5_remove_all_event_listeners();
    if (atlas && atlas->IsOpen()) TextMetrics::SetMeasurer({}, 0.0f);
    Texture::SetReleaseHook({});
    target.reset();
    canvasRenderer.reset();
    sceneRenderer.reset();
    sprites.reset();
    atlas.reset();
    textures.reset();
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
    areaWidth = std::min(drawableWidth, static_cast<int>(static_cast<float>(drawableHeight) * aspect + 0.5f));
    areaHeight = std::min(drawableHeight, static_cast<int>(static_cast<float>(areaWidth) / aspect + 0.5f));
    areaWidth = std::max(1, areaWidth);
    areaHeight = std::max(1, areaHeight);
    areaX = (drawableWidth - areaWidth) / 2;
    areaY = (drawableHeight - areaHeight) / 2;
    Screen::SetSize(areaWidth, areaHeight);
}

// Page pixels from the canvas's top-left to game-area pixels (origin bottom-left).
glm::vec2 WebBackend::Impl::ToGame(double cssX, double cssY) const {
    const double px = cssX * drawableWidth / cssWidth;
    const double py = cssY * drawableHeight / cssHeight;
    return {static_cast<float>(px - areaX), static_cast<float>(drawableHeight - py - areaY)};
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
    if (!target->Resize(areaWidth, areaHeight)) {
        Log::Error("cannot make a frame of " + std::to_string(areaWidth) + " x " + std::to_string(areaHeight));
        return;
    }
    target->Bind();
    const Camera* camera = Camera::Main();
    const glm::vec4 background = camera ? camera->BackgroundColor() : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    glClearColor(background.x, background.y, background.z, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int calls = camera ? sceneRenderer->Draw(scene, *camera) : 0;
    calls += canvasRenderer->Draw(areaWidth, areaHeight);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    target->Present(areaX, areaY);
    hasFrame = true;
    RenderStats::RecordFrame(calls, static_cast<int>(scene.ObjectCount()));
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
    if (!_impl->hasFrame) {
        error = "no frame has been drawn yet";
        return false;
    }
    std::vector<std::uint8_t> rgba;
    _impl->target->Read(rgba);
    return Sdl::WritePng(path, _impl->target->Width(), _impl->target->Height(), rgba, error);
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
