#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"

namespace Vosk::Engine {
class Canvas2D;
}

namespace Vosk::Engine::UI {

class RectTransform;

// A screen-space overlay of UI objects. A root canvas covers the screen and
// scales its contents from the portrait reference resolution; a canvas inside
// another one draws with it, unless it overrides sorting, in which case it
// draws (and is hit) at its own sorting order. Higher orders are on top.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    static const std::vector<Canvas*>& All();
    // Canvases that draw a batch of their own (roots and overriding ones),
    // active, bottom first; equal orders keep creation order.
    static std::vector<Canvas*> SortedBatches();
    // Scales, lays out and places every active root canvas now, as the frame
    // does before drawing: for code that reads positions right after a change.
    static void ForceUpdateCanvases();
    // Lays out this canvas's root unless the frame already did (a picture
    // taken before any frame ran still comes out right).
    void EnsureUpdated();
    // Lays out the root canvases that never were, so a canvas made this frame
    // can already be hit; the others keep the last frame's layout, which is
    // what the player saw.
    static void LayOutNewCanvases();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting);

    // Scaling of a root canvas: the factor is the weighted geometric mean of
    // the width and height ratios (0 = width only, 1 = height only).
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;

    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* RootCanvas();
    bool DrawsOwnBatch() const { return IsRootCanvas() || _overrideSorting; }
    // The canvas whose batch this one draws in.
    Canvas* Batch();
    int RenderOrder();
    float ScaleFactor();

    // What this canvas drew last; the window draws it by sorting order.
    Canvas2D& DrawList() { return *_drawList; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateRoot();
    void RefreshDrawList();

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    long _updatedFrame = -1;
    std::unique_ptr<Canvas2D> _drawList;
};

}  // namespace Vosk::Engine::UI
