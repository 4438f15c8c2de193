#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameOptions.h"
#include "app/ReplayFile.h"
#include "vosk/engine/Backend.h"

namespace Vosk::App {

// Records a run or plays one back. It stands between the game and the devices:
// recording, it keeps each frame's time and input; playing, it hands the game the
// recorded ones instead, and checks every frame's state hash against the recording.
class ReplaySession : public Engine::Backend {
public:
    enum class Mode { Record, Play };
    ReplaySession(Mode mode, ReplayFile file, std::string path);

    // Reads the replay at options.replayPath into options.replay and takes its
    // seed, screen size and start from it. False with `error` for a file that
    // cannot be read, is malformed or comes from another build.
    static bool Load(GameOptions& options, std::string& error);
    // The session for this run, once the records and the save folder are known:
    // null when nothing is recorded or played; else false with `error` when the
    // replay was made with other records, saves or script.
    static bool Begin(const GameOptions& options, const std::string& scriptText, const std::string& savesFolder,
                      std::unique_ptr<ReplaySession>& session, std::string& error);

    Mode GetMode() const { return _mode; }
    const ReplayFile& File() const { return _file; }
    // The devices underneath; set before the first frame.
    void SetDevices(Engine::Backend& devices) { _devices = &devices; }

    // Once the devices and the script have fed this frame's input.
    void OnInput();
    // Once the frame has run.
    void AfterFrame();
    // Playing: every recorded frame has run, or one did not match.
    bool Done() const;
    // Writes the recording, or says whether the playback matched: 0 when it did
    // (or the file was written), 1 when it diverged or stopped early, 2 when the
    // recording could not be written. `message` says which.
    int Finish(std::string& message) const;

    // The state a frame ended in: the random stream, every active object's name and
    // place, and the game's own numbers that move nothing (the flow, cards played).
    std::uint64_t StateHash() const;
    void SetGameNumbers(std::function<std::uint64_t()> numbers) { _gameNumbers = std::move(numbers); }

    bool IsHeadless() const override { return _devices->IsHeadless(); }
    bool Open(std::string& error) override { return _devices->Open(error); }
    bool PollEvents() override { return _devices->PollEvents(); }
    float FrameTime() override;
    void Render(Engine::Scene& scene) override { _devices->Render(scene); }
    bool Screenshot(const std::string& path, std::string& error) override {
        return _devices->Screenshot(path, error);
    }

private:
    Mode _mode;
    ReplayFile _file;
    std::string _path;
    Engine::Backend* _devices = nullptr;
    std::size_t _frame = 0;  // playing: the frame running or next to run
    std::optional<std::uint64_t> _divergedHash;
    std::function<std::uint64_t()> _gameNumbers;
};

}  // namespace Vosk::App
