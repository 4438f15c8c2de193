/*
 * Paints a canvas batch: it collects the draw items, keeps the canvas's clip matched to each item
 * and lets every visible graphic paint itself. The remaining functions help graphics do so, by
 * placing rectangles on screen, cutting nine-slice images and supplying derived textures. Those
 * textures and the item list are static and not locked, so painting belongs on one thread.
 */
#include "vosk/engine/ui/UIPainter.h"

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/Texture.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/CanvasBatch.h"
#include "vosk/engine/ui/Graphic.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
// The version is that of the source at the last conversion, which tells GrayscaleOf when the copy
// is out of date.
struct GrayCopy {
    std::uint64_t version = 0;
    std::unique_ptr<Texture> texture;
};

std::unordered_map<std::uint64_t, GrayCopy>& GrayCopies() {
    static std::unordered_map<std::uint64_t, GrayCopy> copies;
    return copies;
}

// Both textures must have the same size and four bytes per pixel. The weights add up to 1, so
// white stays 255, while pure green becomes 0.587 * 255 + 0.5, cut to 150. Alpha is copied
// unchanged.
void ConvertToGray(const Texture& source, Texture& target) {
    const std::uint8_t* from = source.Data();
    std::uint8_t* to = target.Data();
    const std::size_t count = static_cast<std::size_t>(source.Width()) * static_cast<std::size_t>(source.Height());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = from + i * 4;
        const auto luma = static_cast<std::uint8_t>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
        to[i * 4 + 0] = luma;
        to[i * 4 + 1] = luma;
        to[i * 4 + 2] = luma;
        to[i * 4 + 3] = p[3];
    }
    target.MarkChanged();
}

// The texture is twice the radius on each side, so it holds one full circle and each quarter
// serves as one corner. A pixel whose centre lies exactly on the circle gets half coverage.
std::unique_ptr<Texture> MakeRoundedCorners() {
    constexpr int R = UIPainter::ROUNDED_CORNER_RADIUS;
    constexpr int SIZE = R * 2;
    auto texture = std::make_unique<Texture>(SIZE, SIZE, glm::u8vec4(255, 255, 255, 0), "UI_RoundedCorners");
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Distance from the pixel centre to the circle through the corners' centres.
            const float dx = std::abs(static_cast<float>(x) + 0.5f - R);
            const float dy = std::abs(static_cast<float>(y) + 0.5f - R);
            const float distance = std::sqrt(dx * dx + dy * dy);
            const float coverage = std::clamp(static_cast<float>(R) - distance + 0.5f, 0.0f, 1.0f);
            texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(coverage * 255.0f + 0.5f)});
        }
    }
    return texture;
}

// A long list draws only the rows its window shows.
bool IsClippedAway(const UIDrawItem& item) {
    // Items without a clip or a rectangle are never skipped, as there is nothing to compare.
    // Merely touching the clip's edge counts as outside.
    if (!item.clipped) return false;
    const RectTransform* rect = item.graphic->rectTransform();
    if (!rect) return false;
    const UIRect bounds = rect->ScreenRect();
    const UIRect overlap = UIRect::Intersection(bounds, item.clip);
    return overlap.width <= 0.0f || overlap.height <= 0.0f;
}

// Two unclipped items match whatever their clip fields hold, since those are not in use.
bool SameClip(const UIDrawItem& a, bool open, const UIRect& current) {
    if (a.clipped != open) return false;
    return !open || (a.clip.x == current.x && a.clip.y == current.y && a.clip.width == current.width &&
                     a.clip.height == current.height);
}
}  // namespace

void UIPainter::PaintBatch(Canvas& batch, Canvas2D& list) {
    batch.EnsureUpdated();
    // Reused from batch to batch and frame to frame.
    static std::vector<UIDrawItem> items;
    // The list is shared by all calls, so painting a batch from inside a graphic's Paint would
    // refill it under the running loop.
    CanvasBatch::Collect(batch, items);
    bool clipOpen = false;
    UIRect clip;
    for (const UIDrawItem& item : items) {
        // The clip changes just where neighbouring items differ, so a run of items in one window
        // shares a single push. The old clip is popped before the new one is pushed, so clips do
        // not nest here and each item must carry its complete clip.
        if (!SameClip(item, clipOpen, clip)) {
            if (clipOpen) list.PopClip();
            clipOpen = item.clipped;
            clip = item.clip;
            if (clipOpen) list.PushClip(clip.ToVec4());
        }
        if (item.alpha <= 0.0f || IsClippedAway(item)) continue;
        item.graphic->Paint(list, PaintContext{item.alpha});
    }
    // Closes the last clip, so pushes and pops balance for whatever is painted next.
    if (clipOpen) list.PopClip();
}

// Corners run from the minimum corner along x first, then up and back. DrawNineSlice relies on
// this order matching its texture coordinates.
std::array<glm::vec2, 4> UIPainter::ScreenQuad(const RectTransform& rect, const UIRect& local) {
    const glm::mat4 m = rect.transform().LocalToWorldMatrix();
    auto at = [&m](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(local.x, local.y), at(local.x + local.width, local.y), at(local.x + local.width, local.y + local.height),
            at(local.x, local.y + local.height)};
}

// Borders are given as left, bottom, right, top, and uv as minimum u and v, then maximum u and v.
// The corners keep their size while the edges and the middle stretch.
void UIPainter::DrawNineSlice(Canvas2D& list, const RectTransform& rect, const UIRect& local, glm::vec4 border,
                              const Texture* texture, const glm::vec4& uv, const glm::vec4& uvBorder,
                              const glm::vec4& color) {
    // Borders wider than the box are shrunk together so they do not overlap: 20 + 20 in a width of
    // 30 gives a factor of 0.75 and 15 on each side. The uv borders are not shrunk, so the corners
    // are squeezed and not cropped.
    const float fitX = border.x + border.z > local.width && border.x + border.z > 0.0f
                           ? local.width / (border.x + border.z)
                           : 1.0f;
    const float fitY = border.y + border.w > local.height && border.y + border.w > 0.0f
                           ? local.height / (border.y + border.w)
                           : 1.0f;
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {local.x, local.x + border.x, local.x + local.width - border.z, local.x + local.width};
    const float ys[4] = {local.y, local.y + border.y, local.y + local.height - border.w, local.y + local.height};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.w - uvBorder.w, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const UIRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Skips parts without area, such as the middle column once the borders have used up
            // the whole width, or the edges when there is no border.
            if (part.width <= 0.0f || part.height <= 0.0f) continue;
            list.DrawQuad(ScreenQuad(rect, part), texture, color, {us[column], vs[row], us[column + 1], vs[row + 1]});
        }
    }
}

// The cache owns the result, so callers must not delete it. Later calls for the same texture
// return the same pointer, with its pixels rewritten when the source changes.
const Texture* UIPainter::GrayscaleOf(const Texture* texture) {
    if (!texture) return nullptr;
    GrayCopy& copy = GrayCopies()[texture->Id()];
    if (!copy.texture) {
        copy.texture = std::make_unique<Texture>(texture->Width(), texture->Height(), glm::u8vec4(0),
                                                 texture->Name() + "_Gray");
        // Filter and wrap are taken over once, when the copy is made; later changes to them on the
        // source do not reach it.
        copy.texture->filter = texture->filter;
        copy.texture->wrap = texture->wrap;
    }
    if (copy.version != texture->Version()) {
        ConvertToGray(*texture, *copy.texture);
        copy.version = texture->Version();
    }
    return copy.texture.get();
}

// Built on the first call and shared by all users afterwards.
const Texture* UIPainter::RoundedCornerTexture() {
    static const std::unique_ptr<Texture> texture = MakeRoundedCorners();
    return texture.get();
}

}  // namespace Vosk::Engine::UI
