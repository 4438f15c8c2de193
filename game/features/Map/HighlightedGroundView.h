#pragma once
#include <glm/vec4.hpp>

#include "core/Components/View.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class Renderer;
}

namespace Vosk::Core::Runtime {
class VoskTimer;
}

namespace Vosk::Maps::Runtime {

class HighlightedGroundViewSettings;

// Paints a rectangle of the ground (a drop or build area) and fades it in and out.
class HighlightedGroundView : public Core::Runtime::View {
public:
    // Ids of the ground material's "_HighlightedArea" (min x, max x, min z, max z) and "_Color".
    static int HighlightedArea();
    static int Color();
    static void InitStatic(const HighlightedGroundViewSettings* settings);

    // Set by the template: the renderer whose material draws the highlight.
    void SetRenderer(Engine::Renderer* renderer);

    void Awake() override;
    void OnDestroy() override;

    // An area with both x bounds 0 or both z bounds 0 means none: the highlight goes.
    void HighlightArea(glm::vec4 area);
    void Hide() override;

    bool IsShown() const { return _isShown; }
    glm::vec4 TargetColor() const { return _targetColor; }

private:
    void Fade(glm::vec4 to, float duration, bool hideAtEnd);
    glm::vec4 CurrentColor();
    void SetColor(glm::vec4 color);

    Engine::Ref<Engine::Renderer> _renderer;
    glm::vec4 _targetColor{0.0f};
    Core::Runtime::VoskTimer* _currentAnimation = nullptr;
    bool _isShown = false;
};

}  // namespace Vosk::Maps::Runtime
