#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Config/ConfigDatabase.h"
#include "core/Config/RecordReader.h"

namespace Vosk::Tests {

// Fills a designer record from JSON text as the config loader would, for records
// without references to other records.
template <class T>
void ReadRecord(T& record, std::string_view json) {
    Core::Runtime::ConfigDatabase database;
    const nlohmann::json object = nlohmann::json::parse(json);
    Core::Runtime::RecordReader reader(database, "CFG_Test", object);
    record.Read(reader);
}

}  // namespace Vosk::Tests
