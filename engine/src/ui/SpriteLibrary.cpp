/*
 * Finds sprites by name across all registered atlases, which live in one list shared by the whole
 * program. Atlases are asked in the order they were registered, so the earliest one holding a name
 * hides later ones with the same name.
 */
#include "vosk/engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <string>

#include "vosk/engine/Log.h"
#include "vosk/engine/ui/SpriteAtlas.h"

namespace Vosk::Engine::UI {
namespace {
struct Library {
    std::vector<std::shared_ptr<SpriteAtlas>> atlases;
    std::vector<std::string> warned;
};

Library& L() {
    static Library library;
    return library;
}

// The plain pointer stays usable because the library shares ownership of its atlases and nothing
// here removes one.
SpriteAtlas* Holder(std::string_view name) {
    for (const auto& atlas : L().atlases) {
        if (atlas->Contains(name)) return atlas.get();
    }
    return nullptr;
}
}  // namespace

void SpriteLibrary::RegisterAtlas(std::shared_ptr<SpriteAtlas> atlas) {
    if (atlas) L().atlases.push_back(std::move(atlas));
}

// The first hit in an atlas may pack and paint the whole of it. A missing name is logged once and
// remembered, so a lookup repeated each frame does not flood the log.
std::shared_ptr<const Sprite> SpriteLibrary::Find(std::string_view name) {
    if (SpriteAtlas* atlas = Holder(name)) return atlas->Get(name);
    auto& warned = L().warned;
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        Log::Warning("No sprite named " + std::string(name));
    }
    return nullptr;
}

glm::vec4 SpriteLibrary::BorderOf(std::string_view name) {
    const SpriteAtlas* atlas = Holder(name);
    return atlas ? atlas->BorderOf(name) : glm::vec4(0.0f);
}

bool SpriteLibrary::Contains(std::string_view name) { return Holder(name) != nullptr; }

// Returns a copy of the list, so an atlas registered during a loop over it does not disturb the
// loop.
std::vector<std::shared_ptr<SpriteAtlas>> SpriteLibrary::Atlases() { return L().atlases; }

}  // namespace Vosk::Engine::UI
