#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "vosk/engine/Event.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/Selectable.h"

namespace Vosk::Engine::UI {

class Text;

// A single-line text field. A press focuses it and puts the caret where the
// finger is; while focused it takes typed text and the editing keys (left,
// right, home, end, backspace, delete, shift to select, ctrl+a), scrolls its
// text so the caret stays in view, and Return submits. Positions are byte
// offsets into the UTF-8 text, always on a character boundary.
class InputField : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    // The text that shows what was typed; the field keeps it on one line and
    // moves it sideways. It should sit under a clipping parent.
    Ref<Text> textComponent;
    // Shown while the field is empty.
    Ref<Text> placeholder;
    // Characters (code points) allowed; 0 for any number.
    int characterLimit = 0;
    glm::vec4 caretColor{1.0f};
    glm::vec4 selectionColor{0.55f, 0.72f, 1.0f, 0.45f};
    float caretWidth = 3.0f;
    // Blinks per second.
    float caretBlinkRate = 1.1f;
    // Typed characters it returns false for are dropped.
    std::function<bool(char32_t)> characterValidator;

    const std::string& GetText() const { return _text; }
    // Raises OnValueChanged when the text differs.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    std::size_t CaretPosition() const { return _focus; }
    // Moves the caret there and clears the selection.
    void SetCaretPosition(std::size_t position);
    std::size_t SelectionAnchor() const { return _anchor; }
    bool HasSelectedText() const { return _anchor != _focus; }
    void SelectAll();
    void MoveTextEnd(bool extendSelection);
    void MoveTextStart(bool extendSelection);

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnSubmit() { return _onSubmit; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }

    // Whether the caret shows in this frame's blink.
    bool CaretVisible() const;
    // How far the text is moved left to keep the caret in view (own units).
    float ScrollOffset() const { return _scroll; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void ProcessKeys();
    void ProcessTyping();
    void Insert(std::string_view piece);
    void DeleteSelection();
    void Edited();
    void MoveCaret(std::size_t position, bool extendSelection);
    std::size_t PositionAt(const glm::vec2& screenPoint) const;
    void RefreshDisplay();
    void ResetBlink();

    std::string _text;
    std::size_t _anchor = 0;
    std::size_t _focus = 0;
    bool _focused = false;
    float _scroll = 0.0f;
    double _blinkStart = 0.0;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onSubmit;
    Event<const std::string&> _onEndEdit;
};

}  // namespace Vosk::Engine::UI
