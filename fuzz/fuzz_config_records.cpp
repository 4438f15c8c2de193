#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/ConfigDatabase.h"
#include "installers/ConfigTypes.h"
#include "vosk/engine/Log.h"

// The input is one or more record files, split at NUL bytes and named
// CFG_Fuzz0.json, CFG_Fuzz1.json, … so that they may refer to each other. A
// set of records either loads or stops with a ConfigError; anything else
// escaping the load is a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vosk::Engine::Log::SetEcho(false);
    Vosk::Engine::Log::Clear();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> files;
    std::size_t start = 0;
    for (std::size_t end; (end = input.find('\0', start)) != std::string::npos && files.size() < 8; start = end + 1) {
        files.emplace_back("CFG_Fuzz" + std::to_string(files.size()) + ".json", input.substr(start, end - start));
    }
    files.emplace_back("CFG_Fuzz" + std::to_string(files.size()) + ".json", input.substr(start));

    Vosk::Core::Runtime::ConfigDatabase database;
    Vosk::Installers::Runtime::RegisterConfigTypes(database);
    try {
        database.LoadTexts("fuzz", files);
    } catch (const Vosk::Core::Runtime::ConfigError& error) {
        if (std::string(error.what()).empty()) __builtin_trap();
    }
    return 0;
}
