#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// The player's progress as the services in the slots tell it. A slot still holding its
// null object reports its defaults.
class ProgressionReport {
public:
    static nlohmann::ordered_json Currencies(const Installers::Runtime::AppInstaller& installer);
    static nlohmann::ordered_json User(const Installers::Runtime::AppInstaller& installer);
    static nlohmann::ordered_json Arena(const Installers::Runtime::AppInstaller& installer);
    static nlohmann::ordered_json Cards(const Installers::Runtime::AppInstaller& installer);
    static nlohmann::ordered_json Flow(const Installers::Runtime::AppInstaller& installer);
};

}  // namespace Vosk::Report
