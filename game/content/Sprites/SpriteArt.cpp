/*
 * Turns hex numbers into colours, shades them, and paints two ready-made backgrounds from the
 * shades. Badge and CardFace measure themselves by the painter's size and layer shadow, dark rim
 * and lit face in that order, so a caller draws its symbol after them.
 */
#include "content/Sprites/SpriteArt.h"

#include "vosk/engine/ui/ShapePainter.h"

namespace Vosk::Content::Runtime {

// Each byte is divided by 255: 0xFFC83A gives about 1.0, 0.784 and 0.227. Bits above the lowest 24
// are masked off, so alpha comes from the second argument alone.
glm::vec4 SpriteArt::Hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Moves each channel towards white by the given share, so 0.5 with 0.35 becomes 0.675. Alpha is
// kept and the amount is not clamped, so it belongs between 0 and 1.
glm::vec4 SpriteArt::Lighter(const glm::vec4& color, float amount) {
    return {glm::mix(glm::vec3(color), glm::vec3(1.0f), amount), color.w};
}

// Scales the channels towards black, so 0.8 with 0.35 becomes 0.52; alpha is kept.
glm::vec4 SpriteArt::Darker(const glm::vec4& color, float amount) {
    return {glm::vec3(color) * (1.0f - amount), color.w};
}

const glm::vec4 SpriteArt::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 SpriteArt::SHADOW{0.0f, 0.0f, 0.0f, 0.28f};
const glm::vec4 SpriteArt::OUTLINE{0.10f, 0.12f, 0.18f, 1.0f};

void SpriteArt::Badge(Engine::UI::ShapePainter& painter, const glm::vec4& color) {
    const glm::vec2 c = painter.Centre();
    // A width of 128 gives a radius of 61. The margin of 3 leaves room for the shadow, which drops
    // by 2.
    const float r = painter.Size().x * 0.5f - 3.0f;
    painter.FillCircle(c + glm::vec2(0.0f, -2.0f), r, SHADOW);
    painter.FillCircle(c, r, Darker(color, 0.3f));
    painter.FillCircle(c, r - 5.0f, color);
    painter.FillEllipse(c + glm::vec2(0.0f, r * 0.42f), {r * 0.62f, r * 0.32f}, Lighter(color, 0.25f));
}

void SpriteArt::CardFace(Engine::UI::ShapePainter& painter, const glm::vec4& color) {
    const glm::vec2 size = painter.Size();
    // Shadow and rim end at the same height, size.y - 2, but the shadow starts 3 lower, so it
    // shows along the foot. The face then lies 6 inside the rim on all sides.
    painter.FillRoundedRect({2.0f, 0.0f, size.x - 4.0f, size.y - 2.0f}, 18.0f, SHADOW);
    painter.FillRoundedRect({2.0f, 3.0f, size.x - 4.0f, size.y - 5.0f}, 18.0f, Darker(color, 0.35f));
    painter.FillRoundedRectGradient({8.0f, 9.0f, size.x - 16.0f, size.y - 17.0f}, 13.0f, Darker(color, 0.1f),
                                    Lighter(color, 0.3f));
}

}  // namespace Vosk::Content::Runtime
