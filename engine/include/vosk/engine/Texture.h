#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };

// An RGBA8 picture in memory (straight alpha, row 0 at the bottom, as texture
// coordinates run). The game paints its own art into textures; a window
// backend uploads a texture when it is first drawn and again after it changed.
// Textures are not copyable: materials and sprites refer to one by address, so
// it must outlive them.
class Texture {
public:
    Texture(int width, int height, glm::u8vec4 fill = {255, 255, 255, 255}, std::string name = "");
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    // Unique for the run, so a backend's cache never mistakes a new texture
    // for a freed one at the same address.
    std::uint64_t Id() const { return _id; }
    // Grows at every change, so the backend knows to upload again.
    std::uint64_t Version() const { return _version; }

    glm::u8vec4 GetPixel(int x, int y) const;
    // Outside the picture does nothing.
    void SetPixel(int x, int y, glm::u8vec4 color);
    void Fill(glm::u8vec4 color);
    // Clipped to the picture.
    void FillRect(int x, int y, int width, int height, glm::u8vec4 color);
    // Width × height × 4 bytes; call MarkChanged after writing through Data().
    std::uint8_t* Data() { return _pixels.data(); }
    const std::uint8_t* Data() const { return _pixels.data(); }
    void MarkChanged() { ++_version; }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

    // A backend learns here which textures went away (by Id).
    static void SetReleaseHook(std::function<void(std::uint64_t id)> hook);

private:
    int _width;
    int _height;
    std::string _name;
    std::uint64_t _id;
    std::uint64_t _version = 1;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Vosk::Engine
