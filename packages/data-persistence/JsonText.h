#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vosk::DataPersistence::Runtime {

// The text form of the save files: indented JSON (four spaces, one member per
// line, an empty container as [] or {}), 7-bit ASCII both ways.
class JsonText {
public:
    // Every character outside ASCII is written as "?". A number that is a
    // single-precision value is written with its shortest float digits and
    // always with a decimal point (0.0, 0.1, 1.0).
    static std::string Write(const nlohmann::ordered_json& value);
    // Every byte above 127 becomes "?".
    static std::string AsciiFromBytes(std::string_view bytes);
    // False, with `error` set, when the text is not JSON.
    static bool Parse(const std::string& text, nlohmann::ordered_json& value, std::string& error);
};

}  // namespace Vosk::DataPersistence::Runtime
