/*
 * Fits root canvases to the screen, runs their layout and keeps each canvas's draw list in step
 * with its state. UpdateRoot does the layout work: LateUpdate runs it every frame, and the forced,
 * first-time and on-demand updates lead to it as well. A canvas that does not draw its own batch
 * is drawn by the nearest one above it that does, and takes its render order from there. All
 * canvases share one registry, which they join when constructed and leave when destroyed.
 */
#include "vosk/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/LayoutRebuilder.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/ScrollRect.h"
#include "vosk/engine/ui/UIPainter.h"

namespace Vosk::Engine::UI {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// Tells a parent before its children. The walk stops at an inactive object and at a child without
// a RectTransform, so rects below either are not told.
void RaiseDimensionChanges(RectTransform& rect) {
    if (!rect.gameObject().ActiveInHierarchy()) return;
    rect.RaiseIfDimensionsChanged();
    for (Transform* child : rect.transform().Children()) {
        if (RectTransform* childRect = RectTransform::Of(child->gameObject())) RaiseDimensionChanges(*childRect);
    }
}
}  // namespace

// The painter captures this canvas by pointer. The list stays hidden until RefreshDrawList finds
// the canvas enabled and drawing its own batch.
Canvas::Canvas() : _drawList(std::make_unique<Canvas2D>()) {
    _drawList->visible = false;
    _drawList->SetPainter([this](Canvas2D& list) { UIPainter::PaintBatch(*this, list); });
    Registry().push_back(this);
}

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

std::vector<Canvas*> Canvas::SortedBatches() {
    std::vector<Canvas*> batches;
    for (Canvas* canvas : Registry()) {
        if (canvas->IsActiveAndEnabled() && canvas->DrawsOwnBatch()) batches.push_back(canvas);
    }
    // Stable, so canvases of equal order stay in the order they were made.
    std::stable_sort(batches.begin(), batches.end(),
                     [](Canvas* a, Canvas* b) { return a->RenderOrder() < b->RenderOrder(); });
    return batches;
}

void Canvas::ForceUpdateCanvases() {
    // By index: a layout handler may make a canvas.
    for (std::size_t i = 0; i < Registry().size(); ++i) {
        Canvas* canvas = Registry()[i];
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvas->UpdateRoot();
    }
    // A separate pass, since nested canvases have draw lines to refresh too and the loop above
    // updates roots only.
    for (Canvas* canvas : Registry()) canvas->RefreshDrawList();
}

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    RefreshDrawList();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    _overrideSorting = overrideSorting;
    RefreshDrawList();
}

Canvas* Canvas::ParentCanvas() const {
    // Starts above this object, so a canvas is never its own parent, and looks past disabled
    // canvases.
    for (Transform* t = transform().Parent(); t; t = t->Parent()) {
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas()) root = parent;
    return root;
}

// Needs some canvas on the way up to draw its own batch, because ParentCanvas returns null past
// the root.
Canvas* Canvas::Batch() {
    Canvas* canvas = this;
    while (!canvas->DrawsOwnBatch()) canvas = canvas->ParentCanvas();
    return canvas;
}

int Canvas::RenderOrder() { return Batch()->_sortingOrder; }

float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    // At least one pixel: a size of zero would end in a scale of zero, and UpdateRoot divides by
    // the scale.
    const float width = static_cast<float>(std::max(1, Screen::Width()));
    const float height = static_cast<float>(std::max(1, Screen::Height()));
    // Blended as logarithms so that opposite deviations cancel out. A screen twice as wide and
    // half as high as the reference gives 1 and -1; at a match of 0.5 that is 0, a scale of 1. A
    // match of 0 follows the width alone, 1 the height alone.
    const float logWidth = std::log2(width / root->referenceResolution.x);
    const float logHeight = std::log2(height / root->referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * root->matchWidthOrHeight);
}

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { RefreshDrawList(); }

void Canvas::OnDisable() { RefreshDrawList(); }

void Canvas::LateUpdate() {
    if (IsRootCanvas()) UpdateRoot();
    RefreshDrawList();
}

void Canvas::LayOutNewCanvases() {
    for (std::size_t i = 0; i < Registry().size(); ++i) {
        Canvas* canvas = Registry()[i];
        // A negative _updatedFrame marks a root that has not been laid out; UpdateRoot replaces it
        // with the frame count.
        if (canvas->_updatedFrame < 0 && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvas->UpdateRoot();
    }
}

void Canvas::EnsureUpdated() {
    Canvas* root = RootCanvas();
    if (root->_updatedFrame != Time::FrameCount()) root->UpdateRoot();
}

void Canvas::UpdateRoot() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // Stamped before the layout runs, so a handler that calls EnsureUpdated meanwhile does not
    // start this update again.
    _updatedFrame = Time::FrameCount();
    const float scale = ScaleFactor();
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    transform().SetLocalScale({scale, scale, 1.0f});
    transform().SetLocalPosition(glm::vec3(screen * 0.5f, 0.0f));
    if (rect->AnchorMin() != glm::vec2(0.5f) || rect->AnchorMax() != glm::vec2(0.5f))
        rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    if (rect->Pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
    // The size is in canvas units: 1920 pixels at a scale of 1.5 make a width of 1280, which the
    // local scale turns back into 1920.
    if (rect->SizeDelta() != screen / scale) rect->SetSizeDelta(screen / scale);
    LayoutRebuilder::Rebuild(*rect);
    // Scroll rects come after the rebuild and before the sync, so whatever they change is in place
    // when the subtree is synced and the dimensions are compared.
    for (ScrollRect* scroll : ScrollRect::Active()) {
        if (scroll->IsUnder(*this)) scroll->HandleLayoutDone();
    }
    rect->SyncSubtree();
    RaiseDimensionChanges(*rect);
}

void Canvas::RefreshDrawList() {
    _drawList->visible = IsActiveAndEnabled() && DrawsOwnBatch();
    // Asked only of a canvas that draws its own batch, so the order read here is its own.
    if (_drawList->visible) _drawList->sortingOrder = RenderOrder();
}

}  // namespace Vosk::Engine::UI
