#pragma once
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

namespace Vosk::Engine {

// How much room a text takes at a pixel size, for layout. The window backend
// installs the real font's measure; headless an estimate of the same font
// stands in, so layout code runs the same way everywhere.
class TextMetrics {
public:
    using Measurer = std::function<glm::vec2(std::string_view text, float pixelSize)>;

    // Width of the widest line and height of all lines; '\n' breaks lines.
    static glm::vec2 Measure(std::string_view text, float pixelSize);
    static float LineHeight(float pixelSize);
    // An empty measurer restores the estimate.
    static void SetMeasurer(Measurer measurer, float lineHeightPerPixel);

    // Code points of UTF-8 text; malformed bytes count one each.
    static int CodePointCount(std::string_view text);
};

}  // namespace Vosk::Engine
