#pragma once
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/Graphic.h"

namespace Vosk::Engine::UI {

class InputField;

// Draws a field's selection and blinking caret over its text; the field makes
// one under its text when it wakes.
class InputFieldCaret : public Graphic {
public:
    Ref<InputField> field;

    void Paint(Canvas2D& list, const PaintContext& context) const override;
};

}  // namespace Vosk::Engine::UI
