#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "features/Cards/CardType.h"
#include "features/Magic/Views/MagicView.h"

namespace Vosk::Magic::Runtime {

class DropMagicViewSettings;

// Follows the finger while a card that acts at once is dragged, rings the point in the colour
// of whether it may be dropped there and shows the allowed rectangle on the ground.
class DropMagicView : public MagicView {
public:
    static void InitStatic(const DropMagicViewSettings* settings);
    static void Init(Engine::Transform* wallTransform, Maps::Runtime::HighlightedGroundView* highlightedGroundView);
    // Nothing when the template cannot be made (the log says why).
    static DropMagicView* Create(bool isPlayerPerforming, Cards::Runtime::CardType cardType);

    // Set by the template: the line that draws the range circle.
    void SetLineRenderer(Engine::LineRenderer* lineRenderer);

    void SetPosition(glm::vec3 point);
    // Hides the highlight and the view; true when the last point was allowed.
    bool Drop();
    void Destroy();

private:
    static Lane& CurrentLane();
    void Init(bool isPlayerPerforming, Cards::Runtime::CardType cardType);
    glm::vec4 AreaFor(float wallZ) const;

    Cards::Runtime::CardType _cardType = Cards::Runtime::CardType::DRAG_DROP;
};

}  // namespace Vosk::Magic::Runtime
