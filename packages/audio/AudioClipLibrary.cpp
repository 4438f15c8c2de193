/*
 * Keeps one table of audio clips for the whole program, shared by the static methods and sorted by
 * name.
 */
#include "audio/AudioClipLibrary.h"

#include <map>

#include "vosk/engine/AudioClip.h"

namespace Vosk::Audio::Runtime {
namespace {
std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>>& Clips() {
    // Built on the first call, so clips can be registered whatever the order in which static
    // objects start up. The transparent comparison lets Find search by string_view without making
    // a string.
    static std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> clips;
    return clips;
}
}  // namespace

void AudioClipLibrary::Register(std::shared_ptr<Engine::AudioClip> clip) {
    // A null clip has no name to file it under.
    if (!clip) return;
    const std::string name = clip->Name();
    Clips()[name] = std::move(clip);
}

std::shared_ptr<Engine::AudioClip> AudioClipLibrary::Find(std::string_view name) {
    const auto found = Clips().find(name);
    return found == Clips().end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Engine::AudioClip>> AudioClipLibrary::All() {
    std::vector<std::shared_ptr<Engine::AudioClip>> all;
    for (const auto& [name, clip] : Clips()) all.push_back(clip);
    return all;
}

}  // namespace Vosk::Audio::Runtime
