#pragma once

namespace Vosk::Content::Runtime {

// The first fight's tutorial box, the pointing hand and the see-through wall of its second step.
class TutorialTemplates {
public:
    static void Register();
};

}  // namespace Vosk::Content::Runtime
