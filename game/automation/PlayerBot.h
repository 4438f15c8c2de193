#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Automation {

// Plays the player's side as a person would: it presses a card of the hand, drags
// it over the lane and lets go, through the same input and UI hit test a finger
// goes through. Greedy plays the dearest card the flow pays for at the middle of
// the place the card belongs; random plays any card it can pay for anywhere there.
class PlayerBot {
public:
    enum class Strategy { Greedy, Random };
    // "greedy" or "random"; nullopt for anything else.
    static std::optional<Strategy> StrategyNamed(const std::string& name);

    PlayerBot(Strategy strategy, std::uint64_t seed, const Installers::Runtime::AppInstaller& installer);

    // Once a frame, before the game moves: at most one step of a drag.
    void FeedInput(double unscaledTime);
    int CardsPlayed() const { return _played; }

private:
    struct Choice {
        glm::vec2 card;
        glm::vec2 target;
    };
    std::optional<Choice> Choose();
    glm::vec2 TargetFor(bool gate, bool offensive);

    Strategy _strategy;
    std::mt19937_64 _random;
    const Installers::Runtime::AppInstaller& _installer;
    // The drag in hand: finger points still to visit, the last one lifts it.
    std::vector<glm::vec2> _path;
    double _nextPlay = 0;
    int _played = 0;
};

}  // namespace Vosk::Automation
