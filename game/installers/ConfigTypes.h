#pragma once

namespace Vosk::Core::Runtime {
class ConfigDatabase;
}

namespace Vosk::Installers::Runtime {

// Tells the database every record type of the game under its "$type" name.
// A new record type is added here, or its files fail with "unknown record type".
void RegisterConfigTypes(Core::Runtime::ConfigDatabase& database);

}  // namespace Vosk::Installers::Runtime
