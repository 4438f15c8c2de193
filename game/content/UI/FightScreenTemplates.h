#pragma once

namespace Vosk::Content::Runtime {

// The screens around a fight: matchmaking, victory and defeat.
class FightScreenTemplates {
public:
    static void Register();
};

}  // namespace Vosk::Content::Runtime
