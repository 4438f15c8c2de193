/*
 * Presents a completed arena and the cards it unlocks. Create builds the screen and Init leaves it
 * hidden; Show then writes the headings, sorts the cards by their concrete type into the gate or
 * the magic view, and starts the animation.
 */
#include "features/UI/NewCardUIView.h"

#include <cctype>

#include "core/Components/AnimatorPlayerUIView.h"
#include "features/Arenas/Arena.h"
#include "features/Gates/GateModel.h"
#include "features/Magic/MagicModel.h"
#include "features/UI/PickGateCardUIView.h"
#include "features/UI/PickGateCardUIViewModel.h"
#include "features/UI/PickMagicCardUIView.h"
#include "features/UI/PickMagicCardUIViewModel.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {
namespace {
// Invariant upper case: the same heading on every device.
std::string UpperCase(std::string text) {
    // The cast matters because std::toupper is undefined for negative values other than EOF, and
    // char may be signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

NewCardUIView* NewCardUIView::Create(const std::string& templateName, std::function<void()> onHide) {
    Engine::GameObject* object = Engine::Templates::Instantiate(templateName);
    auto* view = object ? object->GetComponent<NewCardUIView>() : nullptr;
    if (view) view->Init(std::move(onHide));
    return view;
}

void NewCardUIView::Init(std::function<void()> onHide) {
    _onHide = std::move(onHide);
    _button->OnClick() += [this] {
        // Hidden before the callback, so the callback can show the screen again.
        Hide();
        _onHide();
    };
    Hide();
}

void NewCardUIView::Show(const Arenas::Runtime::Arena& completedArena) {
    const auto& cards = completedArena.UnitModelsYouUnlock();
    _arenaUnlockedText->text = UpperCase(completedArena.Name()) + " COMPLETED";
    _newCardsUnlockedText->text = cards.size() == 1 ? "NEW CARD UNLOCKED" : "NEW CARDS UNLOCKED";
    // Both are cleared first, or an arena without one kind would still show that card from the
    // previous arena.
    _pickGateCardUIView->Hide();
    _pickMagicCardUIView->Hide();
    for (Cards::Runtime::CardModel* card : cards) {
        // An arena with one gate and one magic card fills both views; a card of neither kind is
        // skipped.
        if (auto* gate = dynamic_cast<Gates::Runtime::GateModel*>(card)) {
            _pickGateCardUIView->Show(PickGateCardUIViewModel(gate));
        } else if (auto* magic = dynamic_cast<Magic::Runtime::MagicModel*>(card)) {
            _pickMagicCardUIView->Show(PickMagicCardUIViewModel(magic));
        }
    }
    View::Show();
    _animatorPlayerUIView->Play("Animation");
}

}  // namespace Vosk::UI::Runtime
