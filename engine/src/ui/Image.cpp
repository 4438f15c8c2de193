/*
 * Draws a sprite, or a plain coloured rectangle when there is none, as a whole, in nine slices or
 * filled in part. Paint settles the colour and stops early if nothing would show, then hands over
 * to the painter for the type; the painters use the RectTransform without a check of their own
 * because Paint has made it. A grayscale image gets a grey texture, or a grey colour if it has no
 * sprite.
 */
#include "vosk/engine/ui/Image.h"

#include <algorithm>

#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Sprite.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/SpriteLibrary.h"
#include "vosk/engine/ui/UIPainter.h"

namespace Vosk::Engine::UI {
namespace {
UIRect FitAspect(const UIRect& r, const Sprite& sprite) {
    const glm::vec4 px = sprite.Rect();
    // A sprite or rectangle without area has no usable ratio, so r is returned as it is and
    // nothing is divided by zero.
    if (px.z <= 0.0f || px.w <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float aspect = px.z / px.w;
    // Keeps the full height or width, whichever fits, and centres the rest: a square sprite in a
    // 100 by 50 rectangle becomes 50 by 50, moved in by 25.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}
}  // namespace

void Image::SetSprite(std::string_view spriteName) {
    sprite = SpriteLibrary::Find(spriteName);
    border = SpriteLibrary::BorderOf(spriteName);
}

// Clamped so that PaintFilled cannot draw past the rectangle or read past the sprite.
void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

const std::shared_ptr<const Material>& Image::RegularMaterial() {
    // Made on the first call and shared by all later ones.
    static const std::shared_ptr<const Material> material = std::make_shared<Material>("Sprite", "MAT_UI_Regular");
    return material;
}

const std::shared_ptr<const Material>& Image::GrayscaleMaterial() {
    static const std::shared_ptr<const Material> material =
        std::make_shared<Material>(GRAYSCALE_SHADER, "MAT_UI_Grayscale");
    return material;
}

// Goes by the shader, so a separate material with the same shader counts as grayscale too.
bool Image::IsGrayscale() const { return material && material->Shader() == GRAYSCALE_SHADER; }

void Image::Paint(Canvas2D& list, const PaintContext& context) const {
    glm::vec4 color = DrawColor(context);
    // There is no texture to turn grey here, so the colour is turned grey instead: pure red
    // becomes 0.299 in all three channels.
    if (IsGrayscale() && !sprite) {
        const float luma = 0.299f * color.x + 0.587f * color.y + 0.114f * color.z;
        color = {luma, luma, luma, color.w};
    }
    if (color.w <= 0.0f || !rectTransform()) return;
    switch (type) {
        case Type::Simple:
            PaintSimple(list, color);
            break;
        case Type::Sliced:
            PaintSliced(list, color);
            break;
        case Type::Filled:
            PaintFilled(list, color);
            break;
    }
}

namespace {
const Texture* TextureOf(const Image& image) {
    if (!image.sprite) return nullptr;
    const Texture* texture = image.sprite->GetTexture();
    return image.IsGrayscale() ? UIPainter::GrayscaleOf(texture) : texture;
}

glm::vec4 UvOf(const Image& image) { return image.sprite ? image.sprite->UvRect() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f); }
}  // namespace

void Image::PaintSimple(Canvas2D& list, const glm::vec4& color) const {
    const RectTransform& rect = *rectTransform();
    UIRect local = rect.Rect();
    if (preserveAspect && sprite) local = FitAspect(local, *sprite);
    list.DrawQuad(UIPainter::ScreenQuad(rect, local), TextureOf(*this), color, UvOf(*this));
}

void Image::PaintSliced(Canvas2D& list, const glm::vec4& color) const {
    const Texture* texture = TextureOf(*this);
    // Without a texture there is nothing to slice, and no size to divide the border by.
    if (!texture) {
        PaintSimple(list, color);
        return;
    }
    const glm::vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // Turns the border from texture pixels into shares of the texture: 8 pixels of 64 are 0.125.
    // The multiplier below changes just the drawn border, so the same part of the sprite is shown
    // larger or smaller.
    const glm::vec4 uvBorder = border / glm::vec4(size, size);
    UIPainter::DrawNineSlice(list, *rectTransform(), rectTransform()->Rect(), border * pixelsPerUnitMultiplier,
                             texture, UvOf(*this), uvBorder, color);
}

void Image::PaintFilled(Canvas2D& list, const glm::vec4& color) const {
    if (_fillAmount <= 0.0f) return;
    const RectTransform& rect = *rectTransform();
    UIRect local = rect.Rect();
    // Fitted before the cut, so the fill amount is a share of the visible sprite and not of the
    // whole rectangle.
    if (preserveAspect && sprite) local = FitAspect(local, *sprite);
    glm::vec4 uv = UvOf(*this);
    const bool fromEnd = fillOrigin == FillOrigin::End;
    // The rectangle and the UVs are cut by the same share, so the sprite is uncovered and not
    // squeezed. At 0.25 from the end, a width of 200 becomes 50, starting 150 further right and
    // showing the last quarter of the sprite.
    if (fillMethod == FillMethod::Horizontal) {
        const float w = local.width * _fillAmount;
        const float du = (uv.z - uv.x) * _fillAmount;
        if (fromEnd) {
            local.x += local.width - w;
            uv.x = uv.z - du;
        } else {
            uv.z = uv.x + du;
        }
        local.width = w;
    } else {
        const float h = local.height * _fillAmount;
        const float dv = (uv.w - uv.y) * _fillAmount;
        if (fromEnd) {
            local.y += local.height - h;
            uv.y = uv.w - dv;
        } else {
            uv.w = uv.y + dv;
        }
        local.height = h;
    }
    list.DrawQuad(UIPainter::ScreenQuad(rect, local), TextureOf(*this), color, uv);
}

}  // namespace Vosk::Engine::UI
