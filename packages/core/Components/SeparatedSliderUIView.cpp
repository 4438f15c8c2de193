/*
 * Spaces the marks of a segmented bar whenever its maximum changes. SetMaxValue works out how many
 * marks fit, hides the pooled ones, then reuses or creates as many as it needs between the two end
 * rectangles. The base class comes last, so its event is raised with the marks already in place.
 */
#include "core/Components/SeparatedSliderUIView.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Core::Runtime {
namespace {
// A maximum that is a whole number of thresholds puts no mark on the bar's
// end; the slack absorbs the rounding of the division (0.6 ÷ 0.2 is not 3).
constexpr float WHOLE_COUNT_TOLERANCE = 1e-4f;
}  // namespace

void SeparatedSliderUIView::SetMaxValue(float maxValue) {
    const float count = maxValue / std::max(_separatorThreshold, MIN_SEPARATOR_THRESHOLD);
    // An infinite or NaN count gives no marks, as casting it to int would be undefined.
    int marks = std::isfinite(count) ? static_cast<int>(std::floor(count)) : 0;
    // A maximum of 5 with threshold 1 gives 4 marks; 5.5 gives 5, the last at 5 / 5.5 of the bar.
    if (count - static_cast<float>(marks) < WHOLE_COUNT_TOLERANCE) --marks;
    for (const auto& mark : _separators) {
        if (mark) mark->SetActive(false);
    }
    const Engine::UI::RectTransform* start = _sliderStart.Get();
    const Engine::UI::RectTransform* end = _sliderEnd.Get();
    for (int i = 1; i <= marks && start && end; ++i) {
        const std::size_t index = static_cast<std::size_t>(i - 1);
        Engine::GameObject* mark = index < _separators.size() ? _separators[index].Get() : CreateSeparator();
        if (!mark) break;
        mark->SetActive(true);
        const glm::vec3 from = start->transform().Position();
        const glm::vec3 to = end->transform().Position();
        mark->transform().SetPosition(from + (to - from) * std::clamp(static_cast<float>(i) / count, 0.0f, 1.0f));
    }
    SliderUIView::SetMaxValue(maxValue);
}

Engine::GameObject* SeparatedSliderUIView::CreateSeparator() {
    Engine::UI::RectTransform* parent = _separatorParent.Get();
    Engine::GameObject* mark =
        Engine::Templates::Instantiate(_separatorTemplate, parent ? &parent->transform() : &transform());
    // Kept in creation order, so index i - 1 holds mark i on later calls.
    if (mark) _separators.emplace_back(mark);
    return mark;
}

}  // namespace Vosk::Core::Runtime
