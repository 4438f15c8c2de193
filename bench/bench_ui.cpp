// One UI frame of a busy screen, headless: the event system with the pointer
// pressing and dragging a list, layout of every canvas, and filling each
// canvas's draw list as the window does before drawing it. "allocs" reports
// heap allocations per frame once warm: a screen that only moves allocates
// nothing.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include <string>

#include "content/UI/UIFactory.h"
#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/ContentSizeFitter.h"
#include "vosk/engine/ui/EventSystem.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/LayoutGroup.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/ScrollRect.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Content::Runtime::UIFactory;

namespace {
// A menu: a row of tabs, a grid of buttons and a scrolling list of `rows` lines.
void BuildScreen(Scene& scene, int rows) {
    scene.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UIFactory::Canvas(scene, "Menu", 0);
    GameObject* tabs = UIFactory::Object(scene, "Tabs", &canvas->transform());
    UIFactory::Place(*tabs, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200});
    tabs->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
    for (int i = 0; i < 5; ++i) UIFactory::Button(&tabs->transform(), "Tab" + std::to_string(i), "Tab", 40, {0.2f, 0.3f, 0.5f, 1}, {1, 1, 1, 1});
    for (int i = 0; i < 12; ++i) {
        Button* button = UIFactory::Button(&canvas->transform(), "Button" + std::to_string(i), "Play " + std::to_string(i), 44,
                                           {0.3f, 0.6f, 0.3f, 1}, {1, 1, 1, 1});
        UIFactory::Place(button->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                         {-300.0f + 300.0f * static_cast<float>(i % 3), 700.0f - 120.0f * static_cast<float>(i / 3)}, {260, 100});
    }
    Image* viewport = UIFactory::Image(&canvas->transform(), "List", {0, 0, 0, 0.4f});
    UIFactory::Place(viewport->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {1000, 900});
    viewport->gameObject().AddComponent<RectMask2D>();
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    GameObject* content = UIFactory::Object(scene, "Content", &viewport->transform());
    UIFactory::Place(*content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    content->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectTransform::Of(*content);
    for (int i = 0; i < rows; ++i) UIFactory::Text(&content->transform(), "Row", "Leaderboard row number " + std::to_string(i), 36, {1, 1, 1, 1});
}

void Frame(Scene& scene, int frame) {
    Input::BeginFrame();
    const glm::vec2 at(270.0f, 300.0f + static_cast<float>(frame % 60));
    if (frame % 60 == 0) Input::Press(at);
    if (frame % 60 == 59) Input::Release(at);
    Input::Move(at);
    Time::Advance(1.0f / 60.0f);
    scene.Update();
    scene.LateUpdate();
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->DrawList().visible) canvas->DrawList().Paint();
    }
}

void BM_UIFrame(benchmark::State& state) {
    Screen::SetSize(540, 960);
    Scene scene;
    BuildScreen(scene, static_cast<int>(state.range(0)));
    int frame = 0;
    for (; frame < 120; ++frame) Frame(scene, frame);  // warm: caches, lists and pools at size
    const long before = g_allocations.load();
    for (auto _ : state) Frame(scene, frame++);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UIFrame)->Arg(20)->Arg(200);
}  // namespace

BENCHMARK_MAIN();
