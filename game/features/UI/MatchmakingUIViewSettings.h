#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::UI::Runtime {

// The matchmaking screen's template and how long the matched pair is shown, asset "CFG_MatchmakingUIViewSettings".
class MatchmakingUIViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // The name of the template the view is built from.
    const std::string& Template() const { return _template; }
    // Part of the record; no behaviour of the screen applies it.
    glm::vec2 MinMaxSearchDuration() const { return _minMaxSearchDuration; }
    // Seconds the player and the opponent are shown before the fight begins.
    float MatchMadeDuration() const { return _matchMadeDuration; }

private:
    std::string _template;
    glm::vec2 _minMaxSearchDuration{1.0f, 2.0f};
    float _matchMadeDuration = 2.0f;
};

}  // namespace Vosk::UI::Runtime
