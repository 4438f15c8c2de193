#pragma once

namespace Vosk::Content::Runtime {

// The main menu with its tabs, profile, settings and locked popup, and the
// arena-completed screen.
class MenuTemplates {
public:
    static void Register();
};

}  // namespace Vosk::Content::Runtime
