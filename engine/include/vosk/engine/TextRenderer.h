#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/TextAlignment.h"

namespace Vosk::Engine {

enum class TextFacing {
    Camera,  // turns to face the camera wherever it stands
    Fixed,   // lies in the transform's x–y plane, read from its −z side
};

// Text in the world (the wall's push power, the lane's percentages). The block
// is centred vertically on the transform; `alignment` places it horizontally.
class TextRenderer : public Component {
public:
    TextRenderer();
    explicit TextRenderer(std::string text);
    ~TextRenderer() override;

    static const std::vector<TextRenderer*>& All();

    std::string text;
    // The font's em in world units, before the transform's scale.
    float fontSize = 1.0f;
    glm::vec4 color{1.0f};
    TextAlignment alignment = TextAlignment::Center;
    TextFacing facing = TextFacing::Fixed;
    int sortingOrder = 0;
};

}  // namespace Vosk::Engine
