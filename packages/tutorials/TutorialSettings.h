#pragma once
#include <string>
#include <vector>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Tutorials::Runtime {

class PointerUIViewSettings;
class TutorialStep;

// A whole tutorial: the box template, the hand, and the steps in play order
// (asset "CFG_TutorialSettings"; a game's own tutorial settings derive from it).
class TutorialSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    const std::string& TutorialUIViewTemplate() const { return _tutorialUIViewTemplate; }
    const PointerUIViewSettings* GetPointerUIViewSettings() const { return _pointerUIViewSettings; }
    const std::vector<TutorialStep*>& TutorialSteps() const { return _tutorialSteps; }

private:
    std::string _tutorialUIViewTemplate;
    PointerUIViewSettings* _pointerUIViewSettings = nullptr;
    std::vector<TutorialStep*> _tutorialSteps;
};

}  // namespace Vosk::Tutorials::Runtime
