/*
 * Turns a recorded run into line-based text and back. The text holds a fixed sequence of header
 * lines, one line per frame with its step, state hash and any changed input, and a closing line
 * with the frame count. Writing and parsing both start from a default input and carry the last one
 * forward, so they must agree on that start and on the word order. Digests of bytes and folders,
 * and the name of the running build, are made here too.
 */
#include "app/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "vosk/engine/Files.h"

namespace Vosk::App {
namespace {
// Parse compares the whole first line with this text, so a change to the format needs a new text
// here to keep older files from being read by the new rules.
constexpr std::string_view MAGIC = "wallrush-replay 2";
// Stands for an empty list or text. An empty field would vanish in Words and throw off the word
// count that ReadFrame checks.
constexpr char NONE = '-';

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminator: 255 becomes 00000000000000ff, the fixed width ReadHash
    // insists on.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, value);
    return buffer;
}

// Shortest text that reads back to the same float.
std::string FloatText(float value) {
    char buffer[32];
    // Unlike the stream and printf families, to_chars ignores the locale, so the decimal mark is
    // the point ReadFloat expects.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Key names must hold neither commas nor spaces, or ReadKeys and Words would split them.
std::string Join(const std::vector<std::string>& keys) {
    if (keys.empty()) return std::string(1, NONE);
    std::string out;
    for (const std::string& key : keys) out += (out.empty() ? "" : ",") + key;
    return out;
}

// Hex keeps spaces and line breaks in typed text from splitting the frame line: "a b" becomes
// 612062.
std::string TextHex(const std::string& text) {
    if (text.empty()) return std::string(1, NONE);
    std::string out;
    for (unsigned char c : text) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", c);
        out += pair;
    }
    return out;
}

std::string InputText(const Engine::Input::Frame& f) {
    std::string out;
    out += f.down ? '1' : '0';
    out += f.held ? '1' : '0';
    out += f.up ? '1' : '0';
    out += ' ' + FloatText(f.position.x) + ' ' + FloatText(f.position.y) + ' ' + std::to_string(f.explicitTouchCount);
    out += ' ' + Join(f.keysDown) + ' ' + Join(f.keysHeld) + ' ' + TextHex(f.text);
    return out;
}

// The views point into the caller's line and die with its next change. Runs of spaces yield no
// empty words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t end = std::min(line.find(' ', i), line.size());
        if (end > i) words.push_back(line.substr(i, end - i));
        i = end + 1;
    }
    return words;
}

// The whole text must be the number, so "12x" and "" fail, as does a value too large for T. A
// failed read may still have changed out: "12x" leaves 12 there.
template <class T>
bool ReadNumber(std::string_view text, T& out, int base = 10) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ReadFloat(std::string_view text, float& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also accepts "inf" and "nan", which the last test turns away.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

bool ReadHash(std::string_view text, std::uint64_t& out) { return text.size() == 16 && ReadNumber(text, out, 16); }

bool ReadKeys(std::string_view text, std::vector<std::string>& keys) {
    if (text == std::string_view(&NONE, 1)) return true;
    std::size_t i = 0;
    // Going on at i == size makes "A," yield a second, empty name that IsKeyName has to judge,
    // instead of dropping the trailing comma.
    while (i <= text.size()) {
        const std::size_t end = std::min(text.find(',', i), text.size());
        const std::string_view key = text.substr(i, end - i);
        if (!Engine::Input::IsKeyName(key)) return false;
        keys.emplace_back(key);
        i = end + 1;
    }
    return true;
}

bool ReadText(std::string_view text, std::string& out) {
    if (text == std::string_view(&NONE, 1)) return true;
    if (text.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        if (!ReadNumber(text.substr(i, 2), value, 16)) return false;
        out += static_cast<char>(value);
    }
    return true;
}

bool ReadBits(std::string_view text, Engine::Input::Frame& f) {
    if (text.size() != 3 || text.find_first_not_of("01") != std::string_view::npos) return false;
    f.down = text[0] == '1';
    f.held = text[1] == '1';
    f.up = text[2] == '1';
    return true;
}

// "<dt> <hash>" and, when the input changed since the frame before, "i" and the input.
bool ReadFrame(const std::vector<std::string_view>& w, const Engine::Input::Frame& previous,
               ReplayFile::FrameRecord& frame) {
    // Three words are "f", the step and the hash; eleven add "i" and the seven fields of
    // InputText.
    if (w.size() != 3 && w.size() != 11) return false;
    if (!ReadFloat(w[1], frame.dt) || frame.dt <= 0 || frame.dt > 1 || !ReadHash(w[2], frame.hash)) return false;
    frame.input = previous;
    if (w.size() == 3) return true;
    // ReadKeys and ReadText append, so the input copied from the previous frame has to be cleared
    // first.
    frame.input = {};
    return w[3] == "i" && ReadBits(w[4], frame.input) && ReadFloat(w[5], frame.input.position.x) &&
           ReadFloat(w[6], frame.input.position.y) && ReadNumber(w[7], frame.input.explicitTouchCount) &&
           frame.input.explicitTouchCount >= -1 && frame.input.explicitTouchCount <= 10 &&
           ReadKeys(w[8], frame.input.keysDown) && ReadKeys(w[9], frame.input.keysHeld) &&
           ReadText(w[10], frame.input.text);
}

// "540x960" gives 540 and 960. "540x960x2" fails, because the part after the first x must be a
// number to its end.
bool ReadSize(std::string_view text, int& w, int& h) {
    const auto x = text.find('x');
    return x != std::string_view::npos && ReadNumber(text.substr(0, x), w) && ReadNumber(text.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= 16384 && h <= 16384;
}
}  // namespace

std::string ReplayFile::Write() const {
    std::string out(MAGIC);
    out += "\nbuild " + build + "\nrecords " + Hex(recordsDigest) + "\nsaves " + Hex(savesDigest) + "\nscript " +
           Hex(scriptDigest) + "\nseed " + std::to_string(seed) + "\nsize " + std::to_string(width) + "x" +
           std::to_string(height) + "\nfight " + (fight ? "1" : "0") + "\narena " +
           (arena < 0 ? std::string("-") : std::to_string(arena)) + "\n";
    Engine::Input::Frame previous;
    for (const FrameRecord& frame : frames) {
        out += "f " + FloatText(frame.dt) + " " + Hex(frame.hash);
        // If frames have inputs A, A, B and A is not the default, only the first and third lines
        // carry an input.
        if (!(frame.input == previous)) out += " i " + InputText(frame.input);
        out += "\n";
        previous = frame.input;
    }
    out += "end " + std::to_string(frames.size()) + "\n";
    return out;
}

std::optional<ReplayFile> ReplayFile::Parse(const std::string& text, std::string& error) {
    ReplayFile file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    // Reads the next line and takes what follows the key and one space: "seed 42" gives "42". Keys
    // are asked for in the order Write puts them, and one out of place fails.
    auto header = [&](std::string_view key, std::string& value) {
        if (!std::getline(in, line)) return false;
        ++number;
        if (line.compare(0, key.size() + 1, std::string(key) + " ") != 0) return false;
        value = line.substr(key.size() + 1);
        return true;
    };
    ++number;
    if (!std::getline(in, line) || line != MAGIC) return fail("not a Wall Rush replay (no '" + std::string(MAGIC) + "' line)");
    std::string value;
    if (!header("build", value) || value.empty()) return fail("expected 'build <name>'");
    file.build = value;
    if (!header("records", value) || !ReadHash(value, file.recordsDigest)) return fail("expected 'records <digest>'");
    if (!header("saves", value) || !ReadHash(value, file.savesDigest)) return fail("expected 'saves <digest>'");
    if (!header("script", value) || !ReadHash(value, file.scriptDigest)) return fail("expected 'script <digest>'");
    if (!header("seed", value) || !ReadNumber(std::string_view(value), file.seed)) return fail("expected 'seed <number>'");
    if (!header("size", value) || !ReadSize(value, file.width, file.height)) return fail("expected 'size <W>x<H>'");
    if (!header("fight", value) || (value != "0" && value != "1")) return fail("expected 'fight 0' or 'fight 1'");
    file.fight = value == "1";
    // ReadNumber would take "-3" for an int, hence the separate test; only a lone "-" means no
    // chosen arena.
    if (!header("arena", value) || (value != "-" && (!ReadNumber(std::string_view(value), file.arena) || file.arena < 0)))
        return fail("expected 'arena -' or 'arena <number>'");
    Engine::Input::Frame previous;
    while (std::getline(in, line)) {
        ++number;
        const auto words = Words(line);
        if (!words.empty() && words[0] == "end") {
            std::size_t count = 0;
            if (words.size() != 2 || !ReadNumber(words[1], count) || count != file.frames.size())
                return fail("the end line does not match the " + std::to_string(file.frames.size()) + " frames read");
            ++number;
            if (std::getline(in, line) && !line.empty()) return fail("text after the end line");
            return file;
        }
        FrameRecord frame;
        if (words.empty() || words[0] != "f" || !ReadFrame(words, previous, frame)) return fail("malformed frame line");
        // Must come before the move below, which leaves frame.input unspecified.
        previous = frame.input;
        file.frames.push_back(std::move(frame));
    }
    // A file cut between two frames has only well-formed lines; the absent end line is what gives
    // it away.
    return fail("the file ends before its 'end' line (cut short?)");
}

std::string ReplayFile::ThisBuild() {
#if defined(__clang__)
    constexpr const char* COMPILER = "clang " __clang_version__;
#else
    constexpr const char* COMPILER = "gcc " __VERSION__;
#endif
    return std::string("wallrush ") + WALLRUSH_VERSION + " (" + COMPILER + ")";
}

// Passing an earlier result as hash continues it: digesting "ab" and then "c" equals digesting
// "abc". The unsigned char keeps bytes above 127 from being sign-extended, so the result does not
// depend on the platform's char.
std::uint64_t ReplayFile::Digest(const std::string& bytes, std::uint64_t hash) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::uint64_t ReplayFile::DigestFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A folder that does not exist digests like an empty one.
    if (!fs::is_directory(folder, ec)) return Digest("");
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Directory iteration has no fixed order, and the chained digest depends on order.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = Digest("");
    for (const fs::path& path : files) {
        // Paths are taken relative to the folder, so its location does not matter. The closing NUL
        // separates name from content: file "a" holding "bc" differs from file "ab" holding "c".
        hash = Digest(fs::relative(path, folder, ec).generic_string() + '\0', hash);
        hash = Digest(Engine::Files::ReadAllBytes(path.string()).value_or("") + '\0', hash);
    }
    return hash;
}

}  // namespace Vosk::App
