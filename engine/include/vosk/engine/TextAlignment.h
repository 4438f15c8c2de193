/*
 * Independent horizontal and vertical placement choices for text; any pair combines.
 */
#pragma once

namespace Vosk::Engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

}  // namespace Vosk::Engine
