#pragma once

namespace Vosk::Engine::UI {

class RectTransform;

// Runs the layout parts of a tree: widths first (top-down), then heights, so
// wrapped text knows its width before it reports its height.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
};

}  // namespace Vosk::Engine::UI
