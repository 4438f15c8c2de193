/*
 * Describes the current scene's UI as JSON. BuildUIReport first brings the canvases up to date,
 * then collects texts, buttons and input fields. Texts are taken from the draw items of the sorted
 * canvases, which gives them their order; buttons and inputs are found by searching the scene for
 * their component types.
 */
#include "report/UIReport.h"

#include <cmath>
#include <vector>

#include "core/Components/ClickDownButtonUIView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/CanvasBatch.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Report {
namespace {

using Json = nlohmann::ordered_json;
using namespace Engine::UI;

// Works in double because a float rounded to 12.3 would turn into about 12.3000002 once widened
// for the JSON. For 12.34 it computes 123.4, rounds to 123 and returns 12.3.
double Tenths(float value) { return std::round(static_cast<double>(value) * 10.0) / 10.0; }

Json RectJson(const UIRect& r) { return Json::array({Tenths(r.x), Tenths(r.y), Tenths(r.width), Tenths(r.height)}); }

// Texts as the canvases draw them; a text faded out to nothing is not read.
Json Texts() {
    Json list = Json::array();
    std::vector<UIDrawItem> items;
    for (Canvas* batch : Canvas::SortedBatches()) {
        CanvasBatch::Collect(*batch, items);
        for (const UIDrawItem& item : items) {
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            // Two separate alphas can hide a text: the one carried by the draw item and the one in
            // the text's own colour.
            if (!text || text->text.empty() || item.alpha <= 0.0f || text->color.w <= 0.0f) continue;
            list.push_back({{"name", text->gameObject().Name()}, {"text", text->text}});
        }
    }
    return list;
}

Json Buttons() {
    Json list = Json::array();
    for (Button* button : Engine::Scene::Current().FindObjectsOfType<Button>()) {
        const RectTransform* rect = RectTransform::Of(button->gameObject());
        // A button without a RectTransform has no screen rectangle to give, so it is left out.
        if (!rect) continue;
        list.push_back({{"name", button->gameObject().Name()},
                        {"rect", RectJson(rect->ScreenRect())},
                        {"interactable", button->IsInteractable()}});
    }
    // The hand's cards answer the touch itself rather than its release.
    for (auto* button : Engine::Scene::Current().FindObjectsOfType<Core::Runtime::ClickDownButtonUIView>()) {
        const RectTransform* rect = RectTransform::Of(button->gameObject());
        if (!rect) continue;
        list.push_back({{"name", button->gameObject().Name()},
                        {"rect", RectJson(rect->ScreenRect())},
                        {"interactable", true},
                        {"press", true}});
    }
    return list;
}

Json Inputs() {
    Json list = Json::array();
    for (InputField* input : Engine::Scene::Current().FindObjectsOfType<InputField>()) {
        list.push_back({{"name", input->gameObject().Name()},
                        {"text", input->GetText()},
                        {"focused", input->IsFocused()}});
    }
    return list;
}

}  // namespace

Json BuildUIReport() {
    if (!Engine::Scene::HasCurrent()) return Json::object();
    // Must run before the collecting below, or rectangles and draw items could date from before
    // the latest changes to the UI.
    Canvas::ForceUpdateCanvases();
    return {{"texts", Texts()}, {"buttons", Buttons()}, {"inputs", Inputs()}};
}

}  // namespace Vosk::Report
