#pragma once

// Lets the service contracts name the map's views without pulling in their definitions.
// The namespace is plural so that it never shadows the Map class that will live in it.
namespace Vosk::Maps::Runtime {

class HighlightedGroundView;
class WallView;

}  // namespace Vosk::Maps::Runtime
