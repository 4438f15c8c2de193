/*
 * Keeps one GL texture per texture id with the version last uploaded, so a draw can ask for its
 * name each time and pay for an upload only when there is something new. Creating, filling and
 * deleting all need the GL context current.
 */
#include "gl/GlTextureCache.h"

#include "vosk/engine/Texture.h"

namespace Vosk::Engine::Gl {

GlTextureCache::GlTextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mip levels; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (const auto& [id, entry] : _entries) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &_white);
}

// An upload leaves its texture bound on the active unit, so callers bind the returned name
// themselves.
GLuint GlTextureCache::Get(const Texture* texture) {
    if (!texture) return _white;
    auto found = _entries.find(texture->Id());
    if (found == _entries.end()) {
        Entry entry{0, texture->Version()};
        glGenTextures(1, &entry.name);
        Upload(*texture, entry.name, true);
        _entries.emplace(texture->Id(), entry);
        return entry.name;
    }
    if (found->second.version != texture->Version()) {
        // The storage is kept and only its pixels are replaced, which relies on an unchanged width
        // and height.
        Upload(*texture, found->second.name, false);
        found->second.version = texture->Version();
    }
    return found->second.name;
}

void GlTextureCache::Release(std::uint64_t textureId) {
    auto found = _entries.find(textureId);
    if (found == _entries.end()) return;
    glDeleteTextures(1, &found->second.name);
    _entries.erase(found);
}

void GlTextureCache::Upload(const Texture& texture, GLuint name, bool fresh) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.Data());
    }
    // Filter and wrap are read only during an upload, so changing them takes effect once the
    // version moves too.
    const bool point = texture.filter == TextureFilter::Point;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Rebuilt after each upload, or the smaller levels would still show the old pixels.
    if (!point) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Vosk::Engine::Gl
