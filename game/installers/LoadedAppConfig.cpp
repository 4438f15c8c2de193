/*
 * Registers the record types, loads the config directory and looks up the application record,
 * turning a ConfigError into the result's message.
 */
#include "installers/LoadedAppConfig.h"

#include "installers/ConfigTypes.h"
#include "vosk/engine/Files.h"

namespace Vosk::Installers::Runtime {

LoadedAppConfig LoadAppConfig(const std::string& assetsDir) {
    LoadedAppConfig loaded;
    auto database = std::make_unique<Core::Runtime::ConfigDatabase>();
    RegisterConfigTypes(*database);
    try {
        database->Load(Engine::Files::Join(assetsDir, "config"));
        loaded.appConfig = &database->Get<AppConfig>(AppConfig::DEFAULT_ASSET_NAME);
        // Moving the unique_ptr leaves the database where it is, so appConfig stays valid.
        loaded.database = std::move(database);
    } catch (const Core::Runtime::ConfigError& error) {
        loaded.error = error.what();
    }
    return loaded;
}

}  // namespace Vosk::Installers::Runtime
