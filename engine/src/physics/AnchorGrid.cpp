#include "AnchorGrid.h"

namespace Vosk::Engine {
namespace {

// Beyond this part of the shapes moved since the whole grid was built, the
// small grid costs more each step than building the whole one again.
constexpr std::size_t MOVED_SHARE = 8;

}  // namespace

void AnchorGrid::Reserve(std::size_t shapes, std::size_t pairs) {
    _whole.Reserve(shapes, pairs);
    _moved.Reserve(shapes, 0);
    _movedShapes.reserve(shapes);
    _isMoved.reserve(shapes);
}

void AnchorGrid::Build(const std::vector<Box>& boxes, float cellSize) {
    _cellSize = cellSize;
    _whole.Clear(cellSize);
    for (const Box& b : boxes) _whole.Add(b.min, b.max, b.mover);
    _whole.Finish();
    _built = boxes.size();
    _valid = true;
    _movedShapes.clear();
    _isMoved.assign(boxes.size(), 0);
    _moved.Clear(cellSize);
    _moved.Finish();
}

void AnchorGrid::Move(const std::vector<Box>& boxes, const std::vector<std::uint32_t>& moved, float cellSize) {
    if (!_valid || cellSize != _cellSize || boxes.size() < _built) {
        Build(boxes, cellSize);
        return;
    }
    _isMoved.resize(boxes.size(), 0);
    for (std::uint32_t s : moved) {
        if (_isMoved[s]) continue;
        _isMoved[s] = 1;
        _movedShapes.push_back(s);
    }
    if (_movedShapes.size() * MOVED_SHARE > boxes.size()) {
        Build(boxes, cellSize);
        return;
    }
    _moved.Clear(cellSize);
    for (std::uint32_t s : _movedShapes) _moved.Add(boxes[s].min, boxes[s].max, boxes[s].mover);
    _moved.Finish();
}

}  // namespace Vosk::Engine
