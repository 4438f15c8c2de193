#pragma once

namespace Vosk::Engine::UI {

// What a component tells the layout about the size it wants along an axis
// (0 horizontal, 1 vertical); a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    // Among several elements on one object the highest priority speaks.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Vosk::Engine::UI
