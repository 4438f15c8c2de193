#pragma once
#include <memory>
#include <string>

#include "core/Config/ConfigDatabase.h"
#include "installers/AppConfig.h"

namespace Vosk::Installers::Runtime {

// The outcome of loading the configuration: either the application
// configuration, with the database that owns it and every record it reaches
// (keep this alive for the run), or one message saying what is wrong.
struct LoadedAppConfig {
    std::unique_ptr<Core::Runtime::ConfigDatabase> database;
    AppConfig* appConfig = nullptr;
    std::string error;

    explicit operator bool() const { return appConfig != nullptr; }
};

// Loads every record of "<assetsDir>/config" and finds "CFG_Demo_00" in it.
LoadedAppConfig LoadAppConfig(const std::string& assetsDir);

}  // namespace Vosk::Installers::Runtime
