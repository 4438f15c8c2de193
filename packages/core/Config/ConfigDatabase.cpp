/*
 * Loads a folder of JSON files into typed records, keyed by file name without extension. Load
 * reads the texts and passes them to LoadTexts, which parses them all before building any, so a
 * record can refer to another whatever their order. Build picks a factory by the type field and
 * lets the record read itself; a Resolve call made meanwhile builds the wanted record on demand or
 * reports a cycle. Factories must be registered before loading, and a failed load leaves no
 * entries.
 */
#include "core/Config/ConfigDatabase.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/Config/RecordReader.h"
#include "core/Helpers/TypeNameHelper.h"
#include "vosk/engine/Files.h"

namespace Vosk::Core::Runtime {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const char* const TYPE_FIELD = "$type";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// nlohmann reports the 1-based offset of the byte it stopped at.
std::string SyntaxError(const std::string& text, const json::parse_error& error) {
    // Made 0-based and capped at the text's length, so the count below cannot run past the end.
    const std::size_t offset = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
    const std::size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const std::size_t column = lineStart == std::string::npos || offset == 0 ? offset + 1 : offset - lineStart;
    std::string detail = error.what();
    const auto columnText = detail.find("column ");
    const auto separator = columnText == std::string::npos ? std::string::npos : detail.find(": ", columnText);
    // Cuts nlohmann's own prefix and position, which would repeat the ones given here; a message
    // of another shape is kept whole.
    if (separator != std::string::npos) detail = detail.substr(separator + 2);
    return "JSON syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
           detail;
}

std::vector<fs::path> JsonFiles(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw ConfigError("configuration folder not found: " + folder);
    std::vector<fs::path> files;
    // The error-code overloads keep filesystem exceptions from escaping, so callers get a
    // ConfigError instead.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file(error)) files.push_back(it->path());
    }
    if (error) throw ConfigError("configuration folder cannot be read: " + folder + " (" + error.message() + ")");
    // Directory order is unspecified; sorting makes the first error reported the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

struct ConfigDatabase::Impl {
    // An entry moves forward only: PARSED has just a document, BUILDING has a record whose Read is
    // running, BUILT has a finished one.
    enum class State { PARSED, BUILDING, BUILT };
    struct Entry {
        std::string fileName;
        json document;
        std::unique_ptr<ConfigRecord> record;
        State state = State::PARSED;
    };

    std::map<std::string, Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> typeNames;
    // Nested builds hold references to these entries and keys, which a map keeps in place.
    // std::less<> allows lookup by string_view without making a string.
    std::map<std::string, Entry, std::less<>> entries;
    // Records whose Read is running, outermost first: a reference back into
    // this chain is a cycle.
    std::vector<std::string> building;
    std::string folder;

    void Parse(const std::string& fileName, const std::string& text);
    ConfigRecord* Build(ConfigDatabase& database, const std::string& assetName, Entry& entry);
    std::string CycleTo(const std::string& assetName) const;
};

void ConfigDatabase::Impl::Parse(const std::string& fileName, const std::string& text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        throw ConfigError(fileName + ": " + SyntaxError(text, error));
    } catch (const json::exception& error) {
        // Well-formed text the reader still cannot hold, such as the number 1e999.
        const std::string detail = error.what();
        throw ConfigError(fileName + ": " + detail.substr(detail.find("] ") + 2));
    }
    if (!document.is_object()) throw ConfigError(fileName + ": expected an object holding the record's fields");
    // "units.json" is stored as "units"; a second text with the same stem replaces the first.
    entries[fs::path(fileName).stem().string()] = Entry{fileName, std::move(document), nullptr, State::PARSED};
}

ConfigRecord* ConfigDatabase::Impl::Build(ConfigDatabase& database, const std::string& assetName, Entry& entry) {
    // A record that an earlier one referred to is already built when its own turn comes.
    if (entry.state == State::BUILT) return entry.record.get();
    const auto type = entry.document.find(TYPE_FIELD);
    const std::string typeField = entry.fileName + ": field " + Quoted(TYPE_FIELD) + ": ";
    if (type == entry.document.end()) throw ConfigError(typeField + "missing; every record names its type");
    if (!type->is_string()) throw ConfigError(typeField + "expected the record's type name as a string");
    const auto factory = factories.find(type->get_ref<const std::string&>());
    if (factory == factories.end()) {
        throw ConfigError(typeField + "unknown record type " + Quoted(type->get_ref<const std::string&>()));
    }

    entry.record = factory->second();
    entry.record->_assetName = assetName;
    // Set before Read runs, so a reference leading back here is reported by Resolve as a cycle
    // instead of recursing without end.
    entry.state = State::BUILDING;
    building.push_back(assetName);
    RecordReader reader(database, entry.fileName, entry.document);
    // Build has used this field itself, so it is marked to keep it out of the unread-field
    // warnings.
    reader.MarkRead(TYPE_FIELD);
    entry.record->Read(reader);
    reader.WarnAboutUnreadFields();
    building.pop_back();
    entry.state = State::BUILT;
    return entry.record.get();
}

// Starts at the first appearance of the name: while a, b and c are being built, a reference from c
// to b gives "b -> c -> b", leaving out a.
std::string ConfigDatabase::Impl::CycleTo(const std::string& assetName) const {
    std::string chain;
    for (auto it = std::find(building.begin(), building.end(), assetName); it != building.end(); ++it) {
        chain += *it + " -> ";
    }
    return chain + assetName;
}

ConfigDatabase::ConfigDatabase() : _impl(std::make_unique<Impl>()) {}
ConfigDatabase::~ConfigDatabase() = default;

void ConfigDatabase::RegisterFactory(std::string typeName, std::type_index type, Factory factory) {
    // Copies the name before the next line moves it away. Registering a type or name again
    // replaces the earlier entry.
    _impl->typeNames.insert_or_assign(type, typeName);
    _impl->factories.insert_or_assign(std::move(typeName), std::move(factory));
}

void ConfigDatabase::Load(const std::string& folder) {
    _impl->entries.clear();
    std::vector<std::pair<std::string, std::string>> texts;
    for (const fs::path& file : JsonFiles(folder)) {
        const std::string fileName = file.filename().string();
        std::string readError;
        std::optional<std::string> text = Engine::Files::ReadAllBytes(file.string(), &readError);
        if (!text) throw ConfigError(fileName + ": cannot be read (" + readError + ")");
        texts.emplace_back(fileName, std::move(*text));
    }
    LoadTexts(folder, texts);
}

void ConfigDatabase::LoadTexts(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files) {
    _impl->entries.clear();
    _impl->folder = folder;
    try {
        for (const auto& [fileName, text] : files) _impl->Parse(fileName, text);
        for (auto& [assetName, entry] : _impl->entries) _impl->Build(*this, assetName, entry);
    } catch (...) {
        // All or nothing: one bad record discards the whole set. The chain is cleared too, because
        // a Read that throws skips the pop in Build.
        _impl->entries.clear();
        _impl->building.clear();
        throw;
    }
    // Every record is built; the parse trees are no longer needed.
    for (auto& [assetName, entry] : _impl->entries) entry.document = nullptr;
}

// An unknown name gives an empty result, a cycle gives null with its chain, and otherwise the
// record is returned, built first if its turn has not come.
ConfigDatabase::Resolution ConfigDatabase::Resolve(std::string_view assetName) {
    const auto found = _impl->entries.find(assetName);
    if (found == _impl->entries.end()) return {};
    if (found->second.state == Impl::State::BUILDING) return {nullptr, _impl->CycleTo(found->first)};
    return {_impl->Build(*this, found->first, found->second), {}};
}

ConfigRecord* ConfigDatabase::Find(std::string_view assetName) const {
    const auto found = _impl->entries.find(assetName);
    // Unlike Resolve, this never builds, and it hides a record that is still being read.
    if (found == _impl->entries.end() || found->second.state != Impl::State::BUILT) return nullptr;
    return found->second.record.get();
}

std::size_t ConfigDatabase::Count() const { return _impl->entries.size(); }

const std::string& ConfigDatabase::Folder() const { return _impl->folder; }

std::string ConfigDatabase::TypeName(std::type_index type) const {
    const auto found = _impl->typeNames.find(type);
    // A type with no registered factory still gets a readable name for error messages.
    return found != _impl->typeNames.end() ? found->second : TypeNameHelper::ShortName(type);
}

void ConfigDatabase::ThrowMissing(std::string_view assetName) const {
    throw ConfigError(std::string(assetName) + ".json: not found in " + _impl->folder);
}

void ConfigDatabase::ThrowWrongType(const ConfigRecord& record, std::type_index expected) const {
    throw ConfigError(record.AssetName() + ".json: field " + Quoted(TYPE_FIELD) + ": expected " +
                      TypeName(expected) + ", got " + TypeName(typeid(record)));
}

}  // namespace Vosk::Core::Runtime
