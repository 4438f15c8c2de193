/*
 * Turns script text into a list of timed steps, or into one error that names the source and line.
 * Lines splits the text, and Parse breaks each line into words, looks the third one up in kActions
 * and checks the arguments that action takes. Parsing stops at the first bad line, and no partial
 * scenario is returned. The steps are sorted by time at the end, so a script may list them in any
 * order.
 */
#include "automation/Scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "vosk/engine/Input.h"

namespace Vosk::Automation {
namespace {

// One row ties the word in a script to its action and to the text shown after "usage: at <seconds>
// " when the arguments are wrong.
struct ActionSpec {
    const char* name;
    ScenarioAction action;
    const char* usage;
};

// Parse finds actions through this table alone, so a new action needs a row here as well as a case
// in the switch.
constexpr ActionSpec kActions[] = {
    {"console", ScenarioAction::Console, "console <command line>"},
    {"press", ScenarioAction::Press, "press <x> <y>"},
    {"move", ScenarioAction::Move, "move <x> <y>"},
    {"release", ScenarioAction::Release, "release <x> <y>"},
    {"tap", ScenarioAction::Tap, "tap <x> <y>"},
    {"click", ScenarioAction::Click, "click <UI object name>"},
    {"touches", ScenarioAction::Touches, "touches <count>"},
    {"key", ScenarioAction::Key, "key <name>"},
    {"type", ScenarioAction::Type, "type <text>"},
    {"screenshot", ScenarioAction::Screenshot, "screenshot <file>"},
    {"quit", ScenarioAction::Quit, "quit"},
};

// Runs of whitespace count as one gap, so no word is empty and a blank line gives no words.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// from_chars stops at the first character it can't use, so the test against the end is what
// rejects "1.5s". It also reads "inf" and "nan", which the finite check turns away.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A value too large for an int fails through the error code, and "1.5" fails because reading stops
// at the point.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The text after the first `skip` words, as typed (console lines keep their spaces).
std::string RestAfterWords(const std::string& line, int skip) {
    // Each round skips blanks and then one word, leaving pos on the blank after it. With three
    // words skipped, "at 2 console give  gold" yields "give  gold", both inner spaces kept.
    std::size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        // The line ends with the skipped word, so nothing follows it.
        if (pos == std::string::npos) return "";
    }
    return line.substr(pos + 1);
}

// Lines end at "\n", "\r\n" or a lone "\r" (old Mac editors), so a script
// saved with any of them reads as the lines its author sees.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        // Takes "\r\n" as one ending; counted as two it would add an empty line and shift the line
        // numbers in later errors.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        // Empty lines are kept, so that Parse's count matches the script.
        lines.push_back(std::move(line));
        // A moved-from string has no promised content, so it is cleared before the next line is
        // gathered.
        line.clear();
    }
    // Picks up a last line with no ending; text that does end in a newline gets no extra empty
    // line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

std::optional<Scenario> Scenario::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
    Scenario scenario;
    int lineNumber = 0;
    for (const std::string& line : Lines(text)) {
        ++lineNumber;
        const auto words = Words(line);
        if (words.empty() || words[0][0] == '#') continue;
        // Returns nullopt so that a check can set the error and leave Parse in one statement.
        auto fail = [&](const std::string& why) {
            error = sourceName + ":" + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        ScenarioStep step;
        step.line = lineNumber;
        // Three words are the least a step can have, and this makes words[1] and words[2] readable
        // below.
        if (words[0] != "at" || words.size() < 3) return fail("expected 'at <seconds> <action> ...', got '" + line + "'");
        if (!ParseNumber(words[1], step.time) || step.time < 0) return fail("'" + words[1] + "' is not a time in seconds");
        const auto* spec = std::find_if(std::begin(kActions), std::end(kActions),
                                        [&](const ActionSpec& a) { return words[2] == a.name; });
        if (spec == std::end(kActions)) return fail("unknown action '" + words[2] + "'");
        step.action = spec->action;
        // Counts what follows the time and action: "at 1 press 10 20" has five words, so two
        // arguments.
        const std::size_t args = words.size() - 3;
        auto usage = [&] { return fail(std::string("usage: at <seconds> ") + spec->usage); };
        switch (step.action) {
            case ScenarioAction::Console:
                step.text = RestAfterWords(line, 3);
                if (args == 0) return usage();
                break;
            case ScenarioAction::Press:
            case ScenarioAction::Move:
            case ScenarioAction::Release:
            case ScenarioAction::Tap: {
                double x = 0, y = 0;
                // The count is tested first, so words[3] and words[4] are read when they exist.
                if (args != 2 || !ParseNumber(words[3], x) || !ParseNumber(words[4], y)) return usage();
                step.point = {static_cast<float>(x), static_cast<float>(y)};
                break;
            }
            case ScenarioAction::Touches:
                if (args != 1 || !ParseInt(words[3], step.count) || step.count < 0) return usage();
                break;
            case ScenarioAction::Click:
            case ScenarioAction::Type:
            case ScenarioAction::Screenshot:
                if (args == 0) return usage();
                // Taken from the line rather than the words, so a name or text with spaces in it
                // stays whole.
                step.text = RestAfterWords(line, 3);
                break;
            case ScenarioAction::Key:
                if (args != 1) return usage();
                // Checked against the engine's own key names, so a misspelt key fails here and not
                // when its time comes.
                if (!Engine::Input::IsKeyName(words[3])) return fail("unknown key '" + words[3] + "'");
                step.text = words[3];
                break;
            case ScenarioAction::Quit:
                if (args != 0) return usage();
                break;
        }
        scenario._steps.push_back(std::move(step));
    }
    // Stable, so steps with the same time keep their script order: a press and a release both at 2
    // still run press first. Each step keeps the line number it was read from.
    std::stable_sort(scenario._steps.begin(), scenario._steps.end(),
                     [](const ScenarioStep& a, const ScenarioStep& b) { return a.time < b.time; });
    return scenario;
}

}  // namespace Vosk::Automation
