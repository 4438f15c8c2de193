#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vosk/engine/Input.h"

namespace Vosk::App {

// A recorded run: what it needs to start the same way, then each frame's time
// and input and the state hash the frame ended with. Text, one frame a line, so
// a diff shows where two recordings part.
struct ReplayFile {
    struct FrameRecord {
        float dt = 0;
        std::uint64_t hash = 0;
        Engine::Input::Frame input;
    };

    std::string build;
    std::uint64_t recordsDigest = 0;
    std::uint64_t savesDigest = 0;
    std::uint64_t scriptDigest = 0;
    std::uint64_t seed = 0;
    int width = 0;
    int height = 0;
    bool fight = false;
    int arena = -1;  // --arena, negative when not given
    std::vector<FrameRecord> frames;

    std::string Write() const;
    // Nullopt with `error` naming the line for anything this build did not write.
    static std::optional<ReplayFile> Parse(const std::string& text, std::string& error);

    // The build that is running, as a recording names it.
    static std::string ThisBuild();
    // FNV-1a over the regular files under `folder` (names and bytes, in name
    // order); a missing folder counts as an empty one.
    static std::uint64_t DigestFolder(const std::string& folder);
    static std::uint64_t Digest(const std::string& bytes, std::uint64_t hash = 0xcbf29ce484222325ull);
};

}  // namespace Vosk::App
