/*
 * Plays cards by synthetic touch, spreading a drag over several calls of FeedInput. When no drag
 * is under way and the pause is over, Choose picks an affordable card from the hand and TargetFor
 * gives the screen point to drop it on. FeedInput presses the card at once and queues the
 * remaining points in _path, then uses up one of them per call until the last lifts the finger.
 * The choice is made from the hand as it stood at the press and isn't looked at again during the
 * drag.
 */
#include "automation/PlayerBot.h"

#include <algorithm>

#include "core/Components/ClickDownButtonUIView.h"
#include "features/Cards/CardModel.h"
#include "features/UI/PickCardsUIView.h"
#include "installers/AppInstaller.h"
#include "services/Cards/ICardService.h"
#include "services/UI/HUDUIService.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Automation {
namespace {
// A person's pace: a card at most this often, a drag over a few frames.
constexpr double PLAY_INTERVAL = 1.5;
// One play takes six calls of FeedInput: the press, four moves and the release.
constexpr int DRAG_STEPS = 4;

// Places on the shipped portrait layout, as fractions of the screen: the middle of the
// player's half of the lane (gates, magic for the own side) and beyond the wall (magic
// against the other side).
constexpr glm::vec2 GATE_PLACE{0.5f, 0.34f};
constexpr glm::vec2 OWN_SIDE_PLACE{0.5f, 0.47f};
constexpr glm::vec2 OTHER_SIDE_PLACE{0.5f, 0.75f};
// Largest shift to either side for the random strategy. Around a gate's 0.34 the height runs from
// 0.28 to 0.40, and around 0.47 from 0.41 to 0.53, so those two bands stay apart.
constexpr float SPREAD_X = 0.3f;
constexpr float SPREAD_Y = 0.06f;

// "Card_<slot>_Gate" or "Card_<slot>_Magic": the slot, or -1.
int SlotOf(const std::string& name) {
    // The length check makes name[5] readable. "Card_3_Gate" gives 3 and "Card_x" gives -1.
    if (name.rfind("Card_", 0) != 0 || name.size() < 6) return -1;
    const char digit = name[5];
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}
}  // namespace

std::optional<PlayerBot::Strategy> PlayerBot::StrategyNamed(const std::string& name) {
    if (name == "greedy") return Strategy::Greedy;
    if (name == "random") return Strategy::Random;
    return std::nullopt;
}

// The bot draws from a generator of its own, so its choices take nothing from the engine's random
// stream. The installer is kept by reference and must outlive the bot.
PlayerBot::PlayerBot(Strategy strategy, std::uint64_t seed, const Installers::Runtime::AppInstaller& installer)
    : _strategy(strategy), _random(seed ^ 0xB07B07ull), _installer(installer) {}

void PlayerBot::FeedInput(double unscaledTime) {
    if (!_path.empty()) {
        const glm::vec2 point = _path.front();
        _path.erase(_path.begin());
        if (_path.empty()) {
            Engine::Input::Release(point);
            ++_played;
            // The pause runs from the release: lifted at 10.0, the next press comes at 11.5 or
            // later.
            _nextPlay = unscaledTime + PLAY_INTERVAL;
        } else {
            Engine::Input::Move(point);
        }
        return;
    }
    if (unscaledTime < _nextPlay) return;
    const auto choice = Choose();
    // _nextPlay is left alone, so with nothing affordable the bot looks again on the next call.
    if (!choice) return;
    Engine::Input::Press(choice->card);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        _path.push_back(choice->card + (choice->target - choice->card) * (static_cast<float>(step) / DRAG_STEPS));
    }
    // The last move already reached the target; this repeats the point so that the release happens
    // there, one call later.
    _path.push_back(choice->target);
}

std::optional<PlayerBot::Choice> PlayerBot::Choose() {
    // The cast gives null for a missing service as well as for one of another type, and either way
    // there is nothing to play yet.
    const auto* hud = dynamic_cast<const Services::Runtime::HUDUIService*>(_installer.HUDUIService());
    if (!hud || !hud->PickCards() || !_installer.CardService()) return std::nullopt;
    const auto roll = hud->PickCards()->CurrentRoll();
    const float flow = _installer.CardService()->Flow();
    // Comes before the rects are read, so that the card centres follow the current layout.
    Engine::UI::Canvas::ForceUpdateCanvases();
    struct Option {
        const Cards::Runtime::CardModel* card;
        glm::vec2 centre;
    };
    std::vector<Option> options;
    for (auto* button : Engine::Scene::Current().FindObjectsOfType<Core::Runtime::ClickDownButtonUIView>()) {
        const int slot = SlotOf(button->gameObject().Name());
        const auto* rect = Engine::UI::RectTransform::Of(button->gameObject());
        // A slot may lie beyond the roll or hold no card, so the bounds are tested before the roll
        // is indexed.
        if (slot < 0 || slot >= static_cast<int>(roll.size()) || !roll[slot] || !rect) continue;
        if (static_cast<float>(roll[slot]->Price()) > flow) continue;
        options.push_back({roll[slot], rect->ScreenRect().Center()});
    }
    if (options.empty()) return std::nullopt;
    // The upper bound is inclusive, hence size minus one, which needs the empty check above. The
    // draw happens for greedy too, so the generator advances under both strategies.
    const Option* pick = &options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(_random)];
    if (_strategy == Strategy::Greedy) {
        // Among equal prices the first found wins: with 3, 5 and 5 it takes the earlier 5.
        pick = &*std::max_element(options.begin(), options.end(),
                                  [](const Option& a, const Option& b) { return a.card->Price() < b.card->Price(); });
    }
    const bool offensive = pick->card->CardType() == Cards::Runtime::CardType::OFFENSIVE;
    return Choice{pick->centre, TargetFor(pick->card->IsGate(), offensive)};
}

glm::vec2 PlayerBot::TargetFor(bool gate, bool offensive) {
    // Being a gate is tested first, so an offensive gate still goes to the gate place.
    glm::vec2 place = gate ? GATE_PLACE : offensive ? OTHER_SIDE_PLACE : OWN_SIDE_PLACE;
    if (_strategy == Strategy::Random) {
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        place += glm::vec2(unit(_random) * SPREAD_X, unit(_random) * SPREAD_Y);
    }
    const glm::vec2 screen(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    // Fractions become pixels at the current screen size: on 1080 by 1920 an unshifted gate lands
    // at 540, 652.8.
    return place * screen;
}

}  // namespace Vosk::Automation
