/*
 * Turns a JSON tree into indented ASCII text by appending to one string, and wraps the library's
 * parser so that its exceptions come back as a flag and a message. AppendValue chooses the form by
 * the value's type; objects and arrays go through AppendContainer, which lays out the lines and
 * calls back for each child one level deeper. Text outside ASCII is lost in both directions, but
 * counted differently: the writer puts one "?" per code point, AsciiFromBytes one per byte. No
 * state is kept between calls.
 */
#include "data-persistence/JsonText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vosk::DataPersistence::Runtime {
namespace {
using Json = nlohmann::ordered_json;

// Length of the UTF-8 sequence starting at `text[i]`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    // Continuation bytes (0x80 to 0xBF), the overlong leads 0xC0 and 0xC1, and leads above 0xF4,
    // which would pass U+10FFFF, match no range and leave the length at 0.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    // A sequence cut off by the end of the text is refused here, before the loop below would read
    // past it.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        static const char* hex = "0123456789abcdef";
        out += "\\u00";
        out += hex[(c >> 4) & 0xF];
        out += hex[c & 0xF];
        return;
    }
    out += c;
}

// One "?" per code point outside ASCII; a byte that starts no valid sequence
// counts as one code point of its own.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            AppendEscaped(out, text[i]);
            ++i;
            continue;
        }
        out += '?';
        const std::size_t length = Utf8SequenceLength(text, i);
        // The step is at least one byte, so malformed text cannot stall the loop. The bytes C3 A9
        // give a single "?", while a lone C3 before "a" gives "?a".
        i += length == 0 ? 1 : length;
    }
    out += '"';
}

template <class Integer>
void AppendInteger(std::string& out, Integer value) {
    // The longest 64-bit values, signed or unsigned, take 20 characters. to_chars adds no
    // terminator, so the returned end pointer marks the length.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// Plain digits for ordinary magnitudes, as the record values always are; the
// shortest exponent form beyond them.
template <class Number>
void AppendShortest(std::string& out, Number value) {
    char buffer[64];
    // The scientific form is made first only to learn the decimal exponent: 123456 gives
    // "1.23456e+05", so the exponent is 5 and the plain digits are written instead.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(std::string(scientific.substr(e + 1)));
    if (exponent < -5 || exponent >= 15) {
        out += scientific;
        return;
    }
    char fixed[64];
    const auto fixedEnd = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed).ptr;
    out.append(fixed, fixedEnd);
}

void AppendFloat(std::string& out, double value) {
    // JSON has no number for NaN or the infinities, so they are written as strings and parse back
    // as strings.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    // Remembered so that the search for a decimal point below looks at this number alone and not
    // at text written earlier.
    const std::size_t start = out.size();
    // The range is tested before the cast, as converting a double beyond float's range is
    // undefined.
    const bool fitsSingle = std::fabs(value) <= std::numeric_limits<float>::max();
    // A float 0.1 held as a double is 0.10000000149011612. It survives the round trip through
    // float, so it is printed as a float and comes out as 0.1.
    if (fitsSingle && static_cast<double>(static_cast<float>(value)) == value) {
        AppendShortest(out, static_cast<float>(value));
    } else {
        AppendShortest(out, value);
    }
    // A whole number such as 1 becomes 1.0, so it parses back as floating point; an exponent form
    // such as 1e+20 already does and is left alone.
    if (out.find_first_of(".eE", start) == std::string::npos) out += ".0";
}

void AppendIndent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 4, ' '); }

void AppendValue(std::string& out, const Json& value, int depth);

// The separator goes before every child but the first, so no comma trails the last one. The
// callback gets the iterator rather than the value because an object's member also needs its key.
template <class Each>
void AppendContainer(std::string& out, const Json& container, char open, char close, int depth, Each each) {
    out += open;
    if (container.empty()) {
        out += close;
        return;
    }
    out += '\n';
    bool first = true;
    for (auto it = container.begin(); it != container.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        AppendIndent(out, depth + 1);
        each(it);
    }
    out += '\n';
    AppendIndent(out, depth);
    out += close;
}

void AppendValue(std::string& out, const Json& value, int depth) {
    switch (value.type()) {
        case Json::value_t::object:
            AppendContainer(out, value, '{', '}', depth, [&](Json::const_iterator it) {
                AppendQuoted(out, it.key());
                out += ": ";
                AppendValue(out, it.value(), depth + 1);
            });
            return;
        case Json::value_t::array:
            AppendContainer(out, value, '[', ']', depth,
                            [&](Json::const_iterator it) { AppendValue(out, *it, depth + 1); });
            return;
        case Json::value_t::string: AppendQuoted(out, value.get_ref<const std::string&>()); return;
        case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
        // Signed and unsigned integers are read apart, since an unsigned value above the signed
        // maximum would turn negative if read as signed.
        case Json::value_t::number_integer: AppendInteger(out, value.get<std::int64_t>()); return;
        case Json::value_t::number_unsigned: AppendInteger(out, value.get<std::uint64_t>()); return;
        case Json::value_t::number_float: AppendFloat(out, value.get<double>()); return;
        case Json::value_t::null:
        case Json::value_t::binary:
        case Json::value_t::discarded: out += "null"; return;
    }
}
}  // namespace

std::string JsonText::Write(const Json& value) {
    std::string out;
    AppendValue(out, value, 0);
    return out;
}

std::string JsonText::AsciiFromBytes(std::string_view bytes) {
    std::string text(bytes);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) > 127) c = '?';
    }
    return text;
}

// Parsing throws before the assignment takes place, so on failure `value` keeps what it held.
bool JsonText::Parse(const std::string& text, Json& value, std::string& error) {
    try {
        value = Json::parse(text);
        return true;
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace Vosk::DataPersistence::Runtime
