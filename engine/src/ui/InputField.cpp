/*
 * Edits one line of UTF-8 text and shows it through a Text component. The selection is a pair of
 * byte offsets into the string: the anchor stays put and the focus is the caret, so equal offsets
 * mean that nothing is selected. While the field has focus, Update handles the keys first and the
 * typed characters after them; insertions and deletions both finish in Edited, which restarts the
 * blink, refreshes the display and then tells the listeners. Selecting the object gives the field
 * focus, and deselecting or disabling it ends the edit.
 */
#include "vosk/engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/FontMetrics.h"
#include "vosk/engine/ui/InputFieldCaret.h"
#include "vosk/engine/ui/PointerEventData.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/Text.h"
#include "vosk/engine/ui/TextLayout.h"

namespace Vosk::Engine::UI {
namespace {
// Counts characters rather than bytes, since NextCodePoint moves i past a whole sequence: "é" is
// two bytes but counts as one towards characterLimit.
int CodePoints(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        FontMetrics::NextCodePoint(text, i);
        ++count;
    }
    return count;
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }
}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    Text* text = textComponent.Get();
    if (!text) return;
    text->wrap = false;
    text->alignment = TextAlignment::Left;
    // The caret is a child of the text, so it moves along when RefreshDisplay scrolls the text
    // sideways. Without a text component no caret is made at all.
    GameObject* caret = gameObject().scene().CreateGameObject("Caret", &text->transform());
    caret->SetLayer(gameObject().Layer());
    caret->AddComponent<RectTransform>()->Stretch();
    auto* graphic = caret->AddComponent<InputFieldCaret>();
    graphic->field = this;
    graphic->raycastTarget = false;
    RefreshDisplay();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::SetText(const std::string& text) {
    if (text == _text) return;
    SetTextWithoutNotify(text);
    // Listeners get a copy because a handler may set the text again, which would change _text
    // while they still read it.
    const std::string copy = _text;
    _onValueChanged(copy);
}

// Replaces the text without an event. Offsets past the new end are pulled back to it: a caret at
// 10 lands at 4 when the new text has 4 bytes. The limit and the validator are not applied here,
// as they belong to typed input.
void InputField::SetTextWithoutNotify(const std::string& text) {
    _text = text;
    _anchor = std::min(_anchor, _text.size());
    _focus = std::min(_focus, _text.size());
    RefreshDisplay();
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    ResetBlink();
    RefreshDisplay();
}

// The guard gives one end-edit event per activation, however many of deselecting, disabling and
// losing interactability follow each other. The flag is cleared before the event, so a handler
// that calls back in here returns at once. The selection collapses onto the caret.
void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    _anchor = _focus;
    const std::string copy = _text;
    _onEndEdit(copy);
}

void InputField::SetCaretPosition(std::size_t position) { MoveCaret(position, false); }

void InputField::SelectAll() {
    _anchor = 0;
    _focus = _text.size();
    RefreshDisplay();
}

void InputField::MoveTextEnd(bool extendSelection) { MoveCaret(_text.size(), extendSelection); }

void InputField::MoveTextStart(bool extendSelection) { MoveCaret(0, extendSelection); }

void InputField::MoveCaret(std::size_t position, bool extendSelection) {
    _focus = std::min(position, _text.size());
    if (!extendSelection) _anchor = _focus;
    ResetBlink();
    RefreshDisplay();
}

bool InputField::CaretVisible() const {
    if (!_focused) return false;
    if (caretBlinkRate <= 0.0f) return true;
    // Shown during the first half of each period. At a rate of 2, the phase 0.2 s after a reset is
    // 0.4 and the caret shows; at 0.3 s it is 0.6 and the caret is hidden. Unscaled time keeps it
    // blinking while game time is slowed or stopped.
    const double phase = (Time::UnscaledTime() - _blinkStart) * caretBlinkRate;
    return phase - std::floor(phase) < 0.5;
}

void InputField::ResetBlink() { _blinkStart = Time::UnscaledTime(); }

void InputField::Update() {
    Selectable::Update();
    if (!_focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    ProcessKeys();
    // Focus is tested again because a submit or change handler run by ProcessKeys may have ended
    // the edit.
    if (_focused) ProcessTyping();
}

void InputField::ProcessKeys() {
    const bool shift = Input::GetKey("shift");
    if (Input::GetKey("ctrl") && Input::GetKeyDown("a")) SelectAll();
    if (Input::GetKeyDown("backspace")) {
        // With nothing selected, the character before the caret is selected first, so both cases
        // share DeleteSelection. In "aé" with the caret at 3 the anchor moves to 1 and bytes 1 and
        // 2 go. At the start of the text the selection stays empty and no event is raised.
        if (!HasSelectedText() && _focus > 0) _anchor = FontMetrics::PreviousBoundary(_text, _focus);
        if (HasSelectedText()) DeleteSelection();
    }
    if (Input::GetKeyDown("delete")) {
        if (!HasSelectedText() && _focus < _text.size()) _anchor = FontMetrics::NextBoundary(_text, _focus);
        if (HasSelectedText()) DeleteSelection();
    }
    if (Input::GetKeyDown("left")) {
        // A plain arrow key collapses a selection to its near edge instead of stepping past it;
        // with shift the focus moves and the anchor stays.
        if (HasSelectedText() && !shift) {
            MoveCaret(std::min(_anchor, _focus), false);
        } else {
            MoveCaret(FontMetrics::PreviousBoundary(_text, _focus), shift);
        }
    }
    if (Input::GetKeyDown("right")) {
        if (HasSelectedText() && !shift) {
            MoveCaret(std::max(_anchor, _focus), false);
        } else {
            MoveCaret(FontMetrics::NextBoundary(_text, _focus), shift);
        }
    }
    if (Input::GetKeyDown("home")) MoveTextStart(shift);
    if (Input::GetKeyDown("end")) MoveTextEnd(shift);
    // Submitting leaves the field focused and the text as it is, unless a handler changes that.
    if (Input::GetKeyDown("return")) {
        const std::string copy = _text;
        _onSubmit(copy);
    }
}

void InputField::ProcessTyping() {
    const std::string& typed = Input::InputString();
    std::string accepted;
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t c = FontMetrics::NextCodePoint(typed, i);
        // Control characters are dropped here because keys such as backspace and return are
        // handled in ProcessKeys. Without a validator the remaining characters are accepted.
        if (IsControl(c) || (characterValidator && !characterValidator(c))) continue;
        FontMetrics::AppendUtf8(accepted, c);
    }
    if (!accepted.empty()) Insert(accepted);
}

// Puts the piece in place of the selection, or at the caret if there is none, and leaves the caret
// behind it.
void InputField::Insert(std::string_view piece) {
    const std::size_t from = std::min(_anchor, _focus);
    const std::size_t to = std::max(_anchor, _focus);
    std::string result = _text.substr(0, from);
    std::size_t caret = from;
    // The selected characters are about to go, so they count as free room. With a limit of 5 and
    // "ell" selected in "hello", room is 5 - 5 + 3 = 3; inserting "abcd" then gives "habco" with
    // the caret at 4. Without a limit, -1 lets the loop take the whole piece.
    const int room = characterLimit > 0 ? characterLimit - CodePoints(_text) + CodePoints(_text.substr(from, to - from))
                                        : -1;
    int taken = 0;
    // Whole code points are copied, so the limit cannot cut a multi-byte character in two.
    for (std::size_t i = 0; i < piece.size() && (room < 0 || taken < room);) {
        const std::size_t start = i;
        FontMetrics::NextCodePoint(piece, i);
        result.append(piece.substr(start, i - start));
        caret += i - start;
        ++taken;
    }
    // Nothing changed, so no event is raised. With a selection the code goes on and removes it,
    // even if no new character fitted.
    if (taken == 0 && from == to) return;
    result.append(_text.substr(to));
    _text = std::move(result);
    _anchor = _focus = caret;
    Edited();
}

void InputField::DeleteSelection() {
    const std::size_t from = std::min(_anchor, _focus);
    const std::size_t to = std::max(_anchor, _focus);
    _text.erase(from, to - from);
    _anchor = _focus = from;
    Edited();
}

// The display is brought up to date before the listeners run, so a handler that looks at the Text
// component sees the new string.
void InputField::Edited() {
    ResetBlink();
    RefreshDisplay();
    const std::string copy = _text;
    _onValueChanged(copy);
}

// Turns a screen point into a byte offset. The x is made relative to the left edge of the line,
// which need not be the rectangle's own edge. Without a text rectangle the answer is the end of
// the text.
std::size_t InputField::PositionAt(const glm::vec2& screenPoint) const {
    const Text* text = textComponent.Get();
    const RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) return _text.size();
    const glm::vec2 local = rect->ScreenToLocalPoint(screenPoint);
    return TextLayout::IndexAtX(_text, local.x - text->LineRect(0).x, text->fontSize);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Focus is tested after the base call, so a press that gives the field focus there also places
    // the caret.
    if (!_focused) return;
    MoveCaret(PositionAt(eventData.position), false);
}

void InputField::OnBeginDrag(PointerEventData&) {}

void InputField::OnDrag(PointerEventData& eventData) {
    // The anchor remains where the press put it, so the dragged stretch becomes the selection.
    if (_focused) MoveCaret(PositionAt(eventData.position), true);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::RefreshDisplay() {
    Text* text = textComponent.Get();
    if (Text* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
    if (!text) return;
    text->text = _text;
    RectTransform* rect = text->rectTransform();
    RectTransform* area = rect ? rect->ParentRectTransform() : nullptr;
    if (!rect || !area) return;
    // Keep the caret inside the visible area, and no empty room on the right
    // while text hides on the left.
    const float visible = area->Size().x;
    const float caretX = TextLayout::CaretX(_text, _focus, text->fontSize);
    // The caret's width is included so that a caret behind the last character still fits in view.
    const float width = FontMetrics::LineWidth(_text, text->fontSize) + caretWidth;
    // With 100 visible, a caret width of 2 and the caret at 130, the scroll becomes 32, just
    // enough to show it on the right. A caret left of the scroll pulls it back instead.
    if (caretX + caretWidth - _scroll > visible) _scroll = caretX + caretWidth - visible;
    if (caretX < _scroll) _scroll = caretX;
    // If deletions shrink the width to 110, the scroll drops to at most 10; text that fits
    // entirely goes back to 0.
    _scroll = std::clamp(_scroll, 0.0f, std::max(0.0f, width - visible));
    const glm::vec2 position = rect->AnchoredPosition();
    rect->SetAnchoredPosition({-_scroll, position.y});
}

}  // namespace Vosk::Engine::UI
