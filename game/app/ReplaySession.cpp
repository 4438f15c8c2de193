/*
 * Ties a run to a replay file, either writing one as the game goes or feeding one back and
 * comparing. Load comes first for a playback and copies the file's start settings into the
 * options; Begin then digests the configuration, saves and script of this run and makes a session
 * if they agree. In a frame OnInput has to run before FrameTime and AfterFrame, since while
 * recording it appends the entry whose time and hash those two fill in. In playback they share the
 * index _frame, which AfterFrame moves on when the hashes match. Finish turns the final state into
 * a message and an exit code.
 */
#include "app/ReplaySession.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <utility>

#include "vosk/engine/Files.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Transform.h"

namespace Vosk::App {
namespace {
// Sixteen digits padded with zeros, so 255 gives 00000000000000ff; the buffer has one more place
// for the terminator.
std::string Hex(std::uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, value);
    return buffer;
}

// Carries on from the hash so far instead of starting afresh, so the order in which values are
// mixed counts as much as the values.
std::uint64_t Mix(std::uint64_t hash, const void* bytes, std::size_t size) {
    return ReplayFile::Digest(std::string(static_cast<const char*>(bytes), size), hash);
}
}  // namespace

ReplaySession::ReplaySession(Mode mode, ReplayFile file, std::string path)
    : _mode(mode), _file(std::move(file)), _path(std::move(path)) {}

// The options are written once reading, parsing and the build check have all passed, so a failed
// load leaves them as they were.
bool ReplaySession::Load(GameOptions& options, std::string& error) {
    auto text = Engine::Files::ReadAllBytes(options.replayPath, &error);
    if (!text) {
        // The right side is built before the assignment, so the reason left by the failed read
        // survives at the end of the new message.
        error = "cannot read the replay " + options.replayPath + ": " + error;
        return false;
    }
    auto file = ReplayFile::Parse(*text, error);
    if (!file) {
        error = "the replay " + options.replayPath + " is malformed: " + error;
        return false;
    }
    if (file->build != ReplayFile::ThisBuild()) {
        error = "the replay " + options.replayPath + " was recorded by " + file->build + "; this is " +
                ReplayFile::ThisBuild() + ", and a replay only plays back on the build that recorded it";
        return false;
    }
    options.seed = file->seed;
    // Marks the seed as chosen, just as if it had been given by hand.
    options.seedGiven = true;
    options.width = file->width;
    options.height = file->height;
    options.fight = file->fight;
    options.arena = file->arena;
    // The move empties the parsed file, so it comes after the last field is read. A set
    // options.replay is what makes Begin choose playback.
    options.replay = std::make_shared<const ReplayFile>(std::move(*file));
    return true;
}

// The header describes the present run: it becomes the start of a new recording, or the measure an
// existing one is held against.
bool ReplaySession::Begin(const GameOptions& options, const std::string& scriptText, const std::string& savesFolder,
                          std::unique_ptr<ReplaySession>& session, std::string& error) {
    ReplayFile header;
    header.build = ReplayFile::ThisBuild();
    header.recordsDigest = ReplayFile::DigestFolder(Engine::Files::Join(options.assetsDir, "config"));
    header.savesDigest = ReplayFile::DigestFolder(savesFolder);
    // No script is stored as 0, because digesting empty text would give the FNV starting value
    // instead; the message for a script mismatch relies on 0 meaning none.
    header.scriptDigest = scriptText.empty() ? 0 : ReplayFile::Digest(scriptText);
    header.seed = options.seed;
    header.width = options.width;
    header.height = options.height;
    header.fight = options.fight;
    header.arena = options.arena;
    // A loaded replay wins over a record path: recording is considered here alone, when there is
    // nothing to play.
    if (!options.replay) {
        if (!options.recordPath.empty()) session = std::make_unique<ReplaySession>(Mode::Record, header, options.recordPath);
        return true;
    }
    const ReplayFile& replay = *options.replay;
    const std::string name = "the replay " + options.replayPath;
    if (replay.recordsDigest != header.recordsDigest) {
        error = name + " was recorded with other configuration records (" + Hex(replay.recordsDigest) +
                "; these are " + Hex(header.recordsDigest) + ")";
        return false;
    }
    if (replay.savesDigest != header.savesDigest) {
        error = name + " started from other save files; give --data-dir the folder the recording started from";
        return false;
    }
    if (replay.scriptDigest != header.scriptDigest) {
        error = name + " was recorded with " + (replay.scriptDigest ? "another script" : "no script") +
                "; give --script the same file as then";
        return false;
    }
    session = std::make_unique<ReplaySession>(Mode::Play, replay, options.replayPath);
    return true;
}

void ReplaySession::OnInput() {
    if (_mode == Mode::Record) {
        // Time and hash are placeholders until FrameTime and AfterFrame fill them in through
        // back().
        _file.frames.push_back({0.0f, 0, Engine::Input::CurrentFrame()});
    } else if (_frame < _file.frames.size()) {
        // Past the last recorded frame nothing is restored and the live input stands.
        Engine::Input::RestoreFrame(_file.frames[_frame].input);
    }
}

// Playback returns the recorded time without asking the devices, which makes the steps equal to
// the recorded ones. While recording, the time goes to the newest entry, so a call ahead of this
// frame's OnInput would overwrite the time of the frame before.
float ReplaySession::FrameTime() {
    if (_mode == Mode::Play) return _frame < _file.frames.size() ? _file.frames[_frame].dt : _devices->FrameTime();
    const float dt = _devices->FrameTime();
    if (!_file.frames.empty()) _file.frames.back().dt = dt;
    return dt;
}

void ReplaySession::AfterFrame() {
    const std::uint64_t hash = StateHash();
    if (_mode == Mode::Record) {
        if (!_file.frames.empty()) _file.frames.back().hash = hash;
        return;
    }
    // Guards the index below, and keeps the first mismatch from being replaced by later ones.
    if (Done()) return;
    if (hash != _file.frames[_frame].hash) {
        // _frame stays on the frame that failed, because Finish reads its number and recorded hash
        // from there.
        _divergedHash = hash;
        return;
    }
    ++_frame;
}

bool ReplaySession::Done() const { return _mode == Mode::Play && (_divergedHash || _frame >= _file.frames.size()); }

int ReplaySession::Finish(std::string& message) const {
    if (_mode == Mode::Record) {
        std::string error;
        if (!Engine::Files::WriteAllBytesAtomic(_path, _file.Write(), &error)) {
            message = "cannot write the replay " + _path + ": " + error;
            return 2;
        }
        message = "recorded " + std::to_string(_file.frames.size()) + " frames to " + _path;
        return 0;
    }
    // Frames count from 1, as a player would count them.
    if (_divergedHash) {
        // _frame is an index, so a mismatch at index 4 is reported as frame 5.
        message = "replay diverged at frame " + std::to_string(_frame + 1) + " of " +
                  std::to_string(_file.frames.size()) + ": recorded state hash " + Hex(_file.frames[_frame].hash) +
                  ", this run " + Hex(*_divergedHash);
        return 1;
    }
    if (_frame < _file.frames.size()) {
        // Here _frame serves as the count of frames that matched, so it needs no added one.
        message = "replay stopped at frame " + std::to_string(_frame) + " of " + std::to_string(_file.frames.size()) +
                  " before it could be checked";
        return 1;
    }
    const std::uint64_t last = _file.frames.empty() ? 0 : _file.frames.back().hash;
    message = "replay matches: " + std::to_string(_file.frames.size()) + " frames, final state hash " + Hex(last);
    return 0;
}

// Recording and playback must mix the same things in the same order, so the game numbers have to
// be set in both runs or in neither. Without a current scene the hash covers the random stream and
// those numbers alone.
std::uint64_t ReplaySession::StateHash() const {
    std::uint64_t hash = ReplayFile::Digest("");
    const std::uint64_t random = Engine::Random::StateDigest();
    hash = Mix(hash, &random, sizeof random);
    if (_gameNumbers) {
        const std::uint64_t numbers = _gameNumbers();
        hash = Mix(hash, &numbers, sizeof numbers);
    }
    if (!Engine::Scene::HasCurrent()) return hash;
    // Objects are taken in the scene's own order, so the same objects listed differently give
    // another hash.
    for (const auto& object : Engine::Scene::Current().Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        hash = Mix(hash, object->Name().data(), object->Name().size());
        const glm::vec3 p = object->transform().Position();
        // The raw bytes of the floats go in with no rounding or tolerance, so a difference in the
        // last bit of a coordinate counts.
        hash = Mix(hash, &p, sizeof p);
    }
    return hash;
}

}  // namespace Vosk::App
