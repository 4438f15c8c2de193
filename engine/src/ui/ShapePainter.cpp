/*
 * Draws smooth-edged shapes into a rectangular region of a texture. Most shapes give a signed
 * distance to their outline, which EdgeCoverage turns into the covered share of a pixel; polygons
 * count sample points instead. Cover walks the pixels near a shape, and Blend mixes each one into
 * the texture. Coordinates are relative to the region, with pixel centres at half units, and Blend
 * drops whatever falls outside, so a shape cannot spill into a neighbouring region.
 */
#include "vosk/engine/ui/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/Texture.h"

namespace Vosk::Engine::UI {
namespace {
constexpr float PI = 3.14159265358979f;
// Polygons are sampled 4 × 4 times a pixel for their edges.
constexpr int SUPERSAMPLES = 4;

// Distances are negative inside. The edge fades over one pixel: -0.5 gives full coverage, 0 gives
// half and 0.5 gives none.
float EdgeCoverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Clamping t to the segment measures points beyond an end from that end, which is what gives
// strokes round caps. A segment of zero length takes t = 0 and acts as a single point instead of
// dividing by zero.
float SegmentDistance(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The rectangle is x, y, width, height, and the radius is cut to half the shorter side. For a 10
// by 10 box with radius 2, the centre gives q = 0 - 5 + 2 = -3 on both axes and a distance of -3 -
// 2 = -5, the true depth to the nearest side.
float RoundedBoxDistance(const glm::vec2& p, const glm::vec4& rect, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(rect.z, rect.w) * 0.5f);
    const glm::vec2 half(rect.z * 0.5f, rect.w * 0.5f);
    const glm::vec2 q = glm::abs(p - (glm::vec2(rect.x, rect.y) + half)) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Counts the edges crossed by a ray towards larger x; an odd count means inside. Where outlines
// overlap, areas enclosed twice are therefore left empty. Starting j at the last point closes the
// shape without repeating its first corner.
bool InsidePolygon(const std::vector<glm::vec2>& points, const glm::vec2& p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[j];
        // The first test skips edges that do not span p.y. It rules out horizontal ones, so the
        // division is never by zero, and it counts a corner shared by two edges once as the
        // outline passes through it.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Clamping t holds the end colours beyond either end instead of running past them.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

ShapePainter::ShapePainter(Texture& texture, int x, int y, int width, int height)
    : _texture(texture), _x(x), _y(y), _width(width), _height(height) {}

// Lays the colour over what is there, with alpha kept separate from the colour channels. White at
// half coverage on a fully transparent pixel gives a = 0.5, outA = 0.5 and colour 0.5 / 0.5 = 1,
// so soft edges stay white and pick up nothing from the hidden colour beneath.
void ShapePainter::Blend(int x, int y, const glm::vec4& color, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0.0f) return;
    const glm::vec4 dst = glm::vec4(_texture.GetPixel(_x + x, _y + y)) / 255.0f;
    const float a = color.w * coverage;
    const float outA = a + dst.w * (1.0f - a);
    glm::vec3 rgb(0.0f);
    // With a total alpha of zero there is nothing to divide by, and the colour stays black.
    if (outA > 0.0f) rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.w * (1.0f - a)) / outA;
    // Adding 0.5 before the cut to whole bytes rounds to the nearest value instead of always down.
    const glm::vec4 out = glm::clamp(glm::vec4(rgb, outA), 0.0f, 1.0f) * 255.0f + 0.5f;
    _texture.SetPixel(_x + x, _y + y, glm::u8vec4(out));
}

// Visits the pixels of the given box, one pixel wider on each side so the soft edge is not cut
// off, and limits it to the region. The coverage function receives the pixel's centre. A box
// wholly outside the region leaves the loops empty.
template <class Coverage>
void ShapePainter::Cover(glm::vec2 min, glm::vec2 max, const glm::vec4& color, Coverage coverage) {
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Blend(x, y, color, coverage(p));
        }
    }
}

// Overwrites the region, alpha included, where the shape methods blend over it.
void ShapePainter::Clear(const glm::vec4& color) {
    const glm::u8vec4 value(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    _texture.FillRect(_x, _y, _width, _height, value);
}

void ShapePainter::FillCircle(const glm::vec2& centre, float radius, const glm::vec4& color) {
    Cover(centre - radius, centre + radius, color,
          [&](const glm::vec2& p) { return EdgeCoverage(glm::length(p - centre) - radius); });
}

void ShapePainter::Ring(const glm::vec2& centre, float radius, float width, const glm::vec4& color) {
    // The stroke straddles the radius: radius 10 with width 4 covers 8 to 12.
    const float outer = radius + width * 0.5f;
    Cover(centre - outer, centre + outer, color, [&](const glm::vec2& p) {
        return EdgeCoverage(std::abs(glm::length(p - centre) - radius) - width * 0.5f);
    });
}

void ShapePainter::FillEllipse(const glm::vec2& centre, const glm::vec2& radii, const glm::vec4& color) {
    // Scaling by the short radius is exact across the short axis and softer along the long one.
    // With radii 20 and 10, one pixel beyond the short side gives 0.1 * 10 = 1, but one beyond the
    // long side gives 0.05 * 10 = 0.5. Both radii must be above zero because the distance divides
    // by them.
    const float scale = std::min(radii.x, radii.y);
    Cover(centre - radii, centre + radii, color, [&](const glm::vec2& p) {
        // Distance in the squashed space, brought back to pixels by the short radius.
        return EdgeCoverage((glm::length((p - centre) / radii) - 1.0f) * scale);
    });
}

// Equal end colours make the gradient flat, so both calls share one code path.
void ShapePainter::FillRoundedRect(const glm::vec4& rect, float radius, const glm::vec4& color) {
    FillRoundedRectGradient(rect, radius, color, color);
}

// Walks the pixels itself because Cover takes one colour for the whole shape, while here the
// colour changes from row to row.
void ShapePainter::FillRoundedRectGradient(const glm::vec4& rect, float radius, const glm::vec4& bottom,
                                           const glm::vec4& top) {
    const glm::vec2 min(rect.x, rect.y);
    const glm::vec2 max = min + glm::vec2(rect.z, rect.w);
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        // Sampled at the row's centre: a box 4 high starting at y = 0 mixes at 0.125, 0.375, 0.625
        // and 0.875. The lower limit of 1 avoids dividing by a height of zero.
        const glm::vec4 color = Mix(bottom, top, (static_cast<float>(y) + 0.5f - rect.y) / std::max(1.0f, rect.w));
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Blend(x, y, color, EdgeCoverage(RoundedBoxDistance(p, rect, radius)));
        }
    }
}

void ShapePainter::Line(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color) {
    const float half = width * 0.5f;
    Cover(glm::min(from, to) - half, glm::max(from, to) + half, color,
          [&](const glm::vec2& p) { return EdgeCoverage(SegmentDistance(p, from, to) - half); });
}

void ShapePainter::Polyline(const std::vector<glm::vec2>& points, float width, const glm::vec4& color) {
    if (points.empty()) return;
    glm::vec2 min = points.front();
    glm::vec2 max = points.front();
    for (const glm::vec2& p : points) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    const float half = width * 0.5f;
    // One pass over the whole stroke, so joints are not painted twice.
    Cover(min - half, max + half, color, [&](const glm::vec2& p) {
        // Starting with the first point's distance lets a list of one point paint a round dot.
        float distance = glm::length(p - points.front());
        for (std::size_t i = 1; i < points.size(); ++i) distance = std::min(distance, SegmentDistance(p, points[i - 1], points[i]));
        return EdgeCoverage(distance - half);
    });
}

void ShapePainter::Arc(const glm::vec2& centre, float radius, float fromDegrees, float toDegrees, float width,
                       const glm::vec4& color) {
    std::vector<glm::vec2> points;
    // One straight piece for about every 6 degrees, and at least two: a 90 degree arc gets 15
    // pieces and 16 points. The sweep keeps its sign, so an end angle below the start simply runs
    // the other way.
    const int steps = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 6.0f));
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps));
        points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    Polyline(points, width, color);
}

void ShapePainter::FillPolygon(const std::vector<glm::vec2>& points, const glm::vec4& color) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    glm::vec2 min = points.front();
    glm::vec2 max = points.front();
    for (const glm::vec2& p : points) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    constexpr float step = 1.0f / SUPERSAMPLES;
    Cover(min, max, color, [&](const glm::vec2& p) {
        int inside = 0;
        for (int sy = 0; sy < SUPERSAMPLES; ++sy) {
            for (int sx = 0; sx < SUPERSAMPLES; ++sx) {
                // Subtracting 0.5 goes from the pixel's centre to its lower corner; the samples
                // then sit 0.125, 0.375, 0.625 and 0.875 of the way across.
                const glm::vec2 sample = p - 0.5f + glm::vec2((static_cast<float>(sx) + 0.5f) * step, (static_cast<float>(sy) + 0.5f) * step);
                if (InsidePolygon(points, sample)) ++inside;
            }
        }
        // Eight samples inside out of 16 give a coverage of 0.5. Each pixel tests 16 points
        // against every edge, so cost grows with both the area and the number of corners.
        return static_cast<float>(inside) / (SUPERSAMPLES * SUPERSAMPLES);
    });
}

// Corners alternate between the outer and inner radius, starting with a tip towards positive y.
// Five points make 10 corners 36 degrees apart. One point or none leaves too few corners, and
// FillPolygon then draws nothing.
void ShapePainter::FillStar(const glm::vec2& centre, float outerRadius, float innerRadius, int points,
                            float rotationDegrees, const glm::vec4& color) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = glm::radians(rotationDegrees + 90.0f) + PI * static_cast<float>(i) / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    FillPolygon(corners, color);
}

// The first corner points towards positive y, so four sides unrotated form a diamond, and 45
// degrees of rotation gives an upright square. With no sides the list is empty.
std::vector<glm::vec2> ShapePainter::RegularPolygon(const glm::vec2& centre, float radius, int sides,
                                                    float rotationDegrees) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::radians(rotationDegrees + 90.0f) + 2.0f * PI * static_cast<float>(i) / static_cast<float>(sides);
        corners.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return corners;
}

}  // namespace Vosk::Engine::UI
