/*
 * Stores an RGBA image in memory, four bytes per pixel, row after row. Writes go through FillRect,
 * which clips to the image and then marks the texture changed. Each constructed texture takes a
 * fresh id, which the destructor passes to the release hook if one is set.
 */
#include "vosk/engine/Texture.h"

#include <algorithm>
#include <cassert>

namespace Vosk::Engine {
namespace {
std::function<void(std::uint64_t)>& ReleaseHook() {
    static std::function<void(std::uint64_t)> hook;
    return hook;
}
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    // Ids start at 1, so 0 is not handed out first.
    return ++next;
}
}  // namespace

// Sizes below 1 become 1, so there is at least one pixel to fill.
Texture::Texture(int width, int height, glm::u8vec4 fill, std::string name)
    : _width(std::max(1, width)), _height(std::max(1, height)), _name(std::move(name)), _id(NextId()),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4) {
    Fill(fill);
}

Texture::~Texture() {
    if (ReleaseHook()) ReleaseHook()(_id);
}

void Texture::SetReleaseHook(std::function<void(std::uint64_t)> hook) { ReleaseHook() = std::move(hook); }

glm::u8vec4 Texture::GetPixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < _width && y < _height);
    // With width 4, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Outside the image this does nothing to the pixels, whereas GetPixel asserts.
void Texture::SetPixel(int x, int y, glm::u8vec4 color) { FillRect(x, y, 1, 1, color); }

void Texture::Fill(glm::u8vec4 color) { FillRect(0, 0, _width, _height, color); }

void Texture::FillRect(int x, int y, int width, int height, glm::u8vec4 color) {
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    // The end is exclusive and taken from the unclipped x: x = -2 with width 5 fills columns 0 to
    // 2.
    const int x1 = std::min(_width, x + width);
    const int y1 = std::min(_height, y + height);
    for (int row = y0; row < y1; ++row) {
        for (int column = x0; column < x1; ++column) {
            std::uint8_t* p = &_pixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(column)) * 4];
            p[0] = color.x;
            p[1] = color.y;
            p[2] = color.z;
            p[3] = color.w;
        }
    }
    MarkChanged();
}

}  // namespace Vosk::Engine
