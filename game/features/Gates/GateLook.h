#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Gates::Runtime {

// The shape of one gate template, asset "CFG_GateLook_xy": an arch of two posts and a bar in
// the side's material, the card's icon on the bar, the label above it and the passage that
// hears units. The gate's material comes from GateViewSettings.
class GateLook : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    const std::string& Template() const { return _template; }
    // Outer width along x, post to post.
    float Width() const { return _width; }
    // Top of the bar above the ground.
    float Height() const { return _height; }
    glm::vec2 PostSize() const { return _postSize; }
    float BarThickness() const { return _barThickness; }
    // The passage: as wide as the gate between its posts, this deep along z and this high.
    glm::vec2 PassageDepthAndHeight() const { return _passageDepthAndHeight; }
    glm::vec4 PassageColor() const { return _passageColor; }
    float IconSize() const { return _iconSize; }
    // The label's em in world units and its centre above the ground.
    float LabelSize() const { return _labelSize; }
    float LabelHeight() const { return _labelHeight; }
    // The widest the label may run: a longer label is drawn smaller. Kept under the gate's
    // width, the labels of gates in neighbouring cells stay apart.
    float LabelWidth() const { return _labelWidth; }
    glm::vec4 LabelColor() const { return _labelColor; }

private:
    std::string _template;
    float _width = 1.4f;
    float _height = 1.6f;
    glm::vec2 _postSize{0.18f, 0.3f};
    float _barThickness = 0.5f;
    glm::vec2 _passageDepthAndHeight{0.6f, 1.5f};
    glm::vec4 _passageColor{1.0f, 1.0f, 1.0f, 0.25f};
    float _iconSize = 0.45f;
    float _labelSize = 1.2f;
    float _labelHeight = 2.4f;
    float _labelWidth = 1.2f;
    glm::vec4 _labelColor{1.0f};
};

}  // namespace Vosk::Gates::Runtime
