/*
 * Draws the selection and the caret of an input field over its text, reading the field's state
 * afresh at each paint and keeping none itself. Nothing is drawn without a field, a text rectangle
 * or focus.
 */
#include "vosk/engine/ui/InputFieldCaret.h"

#include <algorithm>

#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/Text.h"
#include "vosk/engine/ui/TextLayout.h"
#include "vosk/engine/ui/UIPainter.h"

namespace Vosk::Engine::UI {

void InputFieldCaret::Paint(Canvas2D& list, const PaintContext& context) const {
    const InputField* owner = field.Get();
    const Text* text = owner ? owner->textComponent.Get() : nullptr;
    const RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect || !owner->IsFocused()) return;
    const UIRect line = text->LineRect(0);
    const std::string& value = owner->GetText();
    // Offsets become x positions in the text's own local space, which is why the quads below are
    // built on the text's rectangle and not on this object's.
    auto xOf = [&](std::size_t position) { return line.x + TextLayout::CaretX(value, position, text->fontSize); };
    if (owner->HasSelectedText()) {
        // The caret may lie on either side of the anchor, so the two are ordered to keep the width
        // positive.
        const float from = xOf(std::min(owner->SelectionAnchor(), owner->CaretPosition()));
        const float to = xOf(std::max(owner->SelectionAnchor(), owner->CaretPosition()));
        glm::vec4 color = owner->selectionColor;
        color.w *= context.alpha;
        list.DrawQuad(UIPainter::ScreenQuad(*rect, {from, line.y, to - from, line.height}), nullptr, color);
    }
    if (owner->CaretVisible()) {
        glm::vec4 color = owner->caretColor;
        color.w *= context.alpha;
        // The caret is centred on the boundary between two characters, half its width on each
        // side.
        const float x = xOf(owner->CaretPosition()) - owner->caretWidth * 0.5f;
        list.DrawQuad(UIPainter::ScreenQuad(*rect, {x, line.y, owner->caretWidth, line.height}), nullptr, color);
    }
}

}  // namespace Vosk::Engine::UI
