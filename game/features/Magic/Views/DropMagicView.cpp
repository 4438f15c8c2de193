/*
 * Shows where a drop card may land while it is dragged. InitStatic must supply the settings first,
 * because Create and SetPosition read them, and the static Init supplies the wall and the
 * highlight, kept in one lane that these views share. SetPosition works out the allowed rectangle
 * anew from the wall's z on every call, and Drop ends the drag and answers whether the last point
 * was inside.
 */
#include "features/Magic/Views/DropMagicView.h"

#include <optional>

#include "features/Magic/Views/DropMagicViewSettings.h"

namespace Vosk::Magic::Runtime {

using Cards::Runtime::CardType;

namespace {
const DropMagicViewSettings*& Settings() {
    static const DropMagicViewSettings* settings = nullptr;
    return settings;
}
}  // namespace

MagicView::Lane& DropMagicView::CurrentLane() {
    static Lane lane;
    return lane;
}

void DropMagicView::InitStatic(const DropMagicViewSettings* settings) { Settings() = settings; }

void DropMagicView::Init(Engine::Transform* wallTransform,
                         Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    CurrentLane().SetWall(wallTransform);
    CurrentLane().SetHighlight(highlightedGroundView);
}

void DropMagicView::SetLineRenderer(Engine::LineRenderer* lineRenderer) { SetRangeLine(lineRenderer); }

DropMagicView* DropMagicView::Create(bool isPlayerPerforming, CardType cardType) {
    DropMagicView* view = Instantiate<DropMagicView>(Settings()->Template(), CurrentLane());
    if (view) view->Init(isPlayerPerforming, cardType);
    return view;
}

void DropMagicView::Init(bool isPlayerPerforming, CardType cardType) {
    const DropMagicViewSettings& settings = *Settings();
    _cardType = cardType;
    StartDrag(isPlayerPerforming,
              {settings.SqrRange(), settings.RangeCircleVertexCount(), settings.RangeCircleYPosition()});
}

void DropMagicView::SetPosition(glm::vec3 point) {
    const DropMagicViewSettings& settings = *Settings();
    float wallZ = 0.0f;
    std::optional<glm::vec4> area;
    // Without a wall the area stays empty, so the initial 0 is not taken for a wall position.
    if (CurrentLane().WallZ(wallZ)) area = AreaFor(wallZ);
    FollowDrag(point, CurrentLane(), area, {settings.InsideColor(), settings.OutsideColor()});
}

// Own-side cards reach a little past the wall, cards against the other side start a little before it.
glm::vec4 DropMagicView::AreaFor(float wallZ) const {
    const DropMagicViewSettings& settings = *Settings();
    if (_cardType == CardType::OFFENSIVE) {
        // The order is min x, max x, min z, max z. With the wall at z 5 and an offset of 2, this
        // area begins at z 3, while the one below ends at z 7.
        return {settings.MinX(), settings.MaxX(), wallZ - settings.WallOffset(), settings.MaxZ()};
    }
    return {settings.MinX(), settings.MaxX(), settings.MinZ(), wallZ + settings.WallOffset()};
}

bool DropMagicView::Drop() {
    EndDrag(CurrentLane());
    Destroy();
    return IsInside();
}

void DropMagicView::Destroy() { DestroyObject(); }

}  // namespace Vosk::Magic::Runtime
