#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "LayerMatrix.h"

namespace Vosk::Engine {

// Whether the world pairs two touching shapes of a step, asked of every pair
// the search finds: what it needs of each shape sits in a small row of its
// own, as the search meets shapes in cell order and the records lie in slot
// order.
class PairFilter {
public:
    struct Shape {
        int body;
        std::uint8_t layer;
        bool dynamic;
        bool crowded;
        // Fills the row out to eight bytes with no padding, so rows compare as plain memory.
        std::uint8_t spare = 0;

        bool operator==(const Shape&) const = default;
    };
    static_assert(std::has_unique_object_representations_v<Shape>);

    explicit PairFilter(const LayerMatrix& layers) : _layers(layers) {}

    void Reserve(std::size_t shapes) { _shapes.reserve(shapes); }
    std::vector<Shape>& Shapes() { return _shapes; }
    const std::vector<Shape>& Shapes() const { return _shapes; }
    // The verdict on a pair can change only when a row of its shapes or the layer matrix does.
    std::uint32_t LayerChanges() const { return _layers.Changes(); }

    // `i` is the shape reporting the pair.
    bool operator()(int i, int j) const {
        const Shape& a = _shapes[static_cast<std::size_t>(i)];
        const Shape& b = _shapes[static_cast<std::size_t>(j)];
        if (a.body == b.body || _layers.Ignores(a.layer, b.layer)) return false;
        // A pile being spread out passes through the bodies around it; the
        // separation sorts them out once it is loose.
        return !(a.dynamic && b.crowded) && !(b.dynamic && a.crowded);
    }

private:
    const LayerMatrix& _layers;
    std::vector<Shape> _shapes;
};

}  // namespace Vosk::Engine
