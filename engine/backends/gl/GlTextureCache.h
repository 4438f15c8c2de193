#pragma once
#include <cstdint>
#include <unordered_map>

#include "gl/Gl.h"

namespace Vosk::Engine {
class Texture;
}

namespace Vosk::Engine::Gl {

// GPU copies of the game's textures, uploaded when first drawn and again when
// a texture's version moves on. No texture draws as plain white.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint Get(const Texture* texture);
    void Release(std::uint64_t textureId);
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        GLuint name;
        std::uint64_t version;
    };
    static void Upload(const Texture& texture, GLuint name, bool fresh);

    std::unordered_map<std::uint64_t, Entry> _entries;
    GLuint _white = 0;
};

}  // namespace Vosk::Engine::Gl
