#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Tutorials::Runtime {

// One step of a tutorial as a designer writes it: the box's texts and where it stands,
// whether it takes every touch, and the ground area to light up.
class TutorialStep : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // A step with an empty headline shows no box.
    const std::string& BigText() const { return _bigText; }
    const std::string& SmallText() const { return _smallText; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    float XPosition() const { return _xPosition; }
    float YPosition() const { return _yPosition; }
    // Minimum x, maximum x, minimum z, maximum z; both z bounds 0 light up nothing.
    glm::vec4 HighlightedArea() const { return _highlightedArea; }

private:
    std::string _bigText = "big text";
    std::string _smallText = "small text";
    bool _blocksRaycasts = true;
    float _xPosition = 0.5f;
    float _yPosition = 0.5f;
    glm::vec4 _highlightedArea{-5.0f, 5.0f, 0.0f, 0.0f};
};

}  // namespace Vosk::Tutorials::Runtime
