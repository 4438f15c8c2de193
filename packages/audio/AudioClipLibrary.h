#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vosk::Engine {
class AudioClip;
}

namespace Vosk::Audio::Runtime {

// Clips by name, as designer records refer to them. The game registers the
// clips it makes before the records' sound effects look theirs up.
class AudioClipLibrary {
public:
    // A clip of a name already taken replaces the old one.
    static void Register(std::shared_ptr<Engine::AudioClip> clip);
    // Nothing for an unknown name.
    static std::shared_ptr<Engine::AudioClip> Find(std::string_view name);
    static std::vector<std::shared_ptr<Engine::AudioClip>> All();
};

}  // namespace Vosk::Audio::Runtime
