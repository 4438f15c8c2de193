#pragma once
#include <memory>
#include <vector>

namespace Vosk::Engine {
class AudioClip;
}

namespace Vosk::Content::Runtime {

// Every sound effect of the game and the menu music loop, made from the recipes
// in this file, each normalised to the same loudness.
std::vector<std::shared_ptr<Engine::AudioClip>> MakeGeneratedSounds();

}  // namespace Vosk::Content::Runtime
