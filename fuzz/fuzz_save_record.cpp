/*
 * Feeds raw bytes to the readers of the saved records. Input that parses as a JSON object is
 * offered to eight record types in turn, and each may refuse it or take it. The run traps when a
 * refusal comes without a message, or when a taken record does not survive being written, parsed,
 * read and written again.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "data-persistence/JsonText.h"
#include "data-persistence/SaveFiles.h"
#include "services/Arenas/ArenaServiceSaveData.h"
#include "services/Audio/AudioServiceSaveData.h"
#include "services/Cards/CardServiceSaveData.h"
#include "services/Currencies/CurrencyServiceSaveData.h"
#include "services/Map/MapServiceSaveData.h"
#include "services/Tutorials/TutorialServiceSaveData.h"
#include "services/Unit/UnitServiceSaveData.h"
#include "services/User/UserServiceSaveData.h"
#include "vosk/engine/Log.h"

namespace {
using Json = nlohmann::ordered_json;
using Vosk::DataPersistence::Runtime::JsonText;
using Vosk::DataPersistence::Runtime::SaveFiles;

std::string Written(const auto& record) {
    Json json = Json::object();
    record.Write(json);
    return JsonText::Write(json);
}

// Whatever a file holds, a record either refuses it or takes it; a record it
// took writes a text that reads back as the same record.
template <class Record>
void ReadAsRecord(const Json& object) {
    Record record;
    std::string error;
    if (!record.Read(object, error)) {
        if (error.empty()) __builtin_trap();
        return;
    }
    // The record's own text is the reference, not the input, which may hold the same values in
    // another spacing. Comparing two written texts also needs no equality operator on the record
    // types.
    const std::string text = Written(record);
    Json again;
    Record reread;
    if (!SaveFiles::ParseObject(text, again, error) || !reread.Read(again, error)) __builtin_trap();
    if (Written(reread) != text) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vosk::Engine::Log::SetEcho(false);
    Vosk::Engine::Log::Clear();
    Json object;
    std::string error;
    // Text that does not parse as an object is an ordinary outcome and ends the input before any
    // record sees it.
    if (!SaveFiles::ParseObject(std::string(reinterpret_cast<const char*>(data), size), object, error)) return 0;
    using namespace Vosk::Services::Runtime;
    ReadAsRecord<ArenaServiceSaveData>(object);
    ReadAsRecord<AudioServiceSaveData>(object);
    ReadAsRecord<CardServiceSaveData>(object);
    ReadAsRecord<CurrencyServiceSaveData>(object);
    ReadAsRecord<MapServiceSaveData>(object);
    ReadAsRecord<TutorialServiceSaveData>(object);
    ReadAsRecord<UnitServiceSaveData>(object);
    ReadAsRecord<UserServiceSaveData>(object);
    return 0;
}
