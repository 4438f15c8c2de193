#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace Vosk::Engine::UI {
class ShapePainter;
}

namespace Vosk::Content::Runtime {

// The few strokes every icon of the game is made of, so the art keeps one look:
// round badges with a rim, white symbols with a soft shadow.
class SpriteArt {
public:
    static constexpr int ICON_SIZE = 128;

    // 0xRRGGBB as an opaque colour.
    static glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f);
    static glm::vec4 Lighter(const glm::vec4& color, float amount);
    static glm::vec4 Darker(const glm::vec4& color, float amount);

    static const glm::vec4 WHITE;
    static const glm::vec4 SHADOW;
    static const glm::vec4 OUTLINE;

    // A round badge filling the icon: darker rim, lighter top.
    static void Badge(Engine::UI::ShapePainter& painter, const glm::vec4& color);
    // A card face filling the picture: rounded, light at the top.
    static void CardFace(Engine::UI::ShapePainter& painter, const glm::vec4& color);
};

}  // namespace Vosk::Content::Runtime
