/*
 * Writes the tutorial progress text from two integers as given; nothing is clamped, so 6 of 5
 * reads "6/5".
 */
#include "features/UI/TutorialUIViewWithCounter.h"

#include <string>

#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {

void TutorialUIViewWithCounter::UpdateCounterText(int current, int max) {
    _counterText->text = std::to_string(current) + "/" + std::to_string(max);
}

}  // namespace Vosk::UI::Runtime
