#pragma once

namespace Vosk::Engine::Gl {

// GLSL ES 3.0 bodies (no version line). The mesh pair is built once per
// shader kind with one of the MODE_* defines.
extern const char* const MESH_VERTEX_SHADER;
extern const char* const MESH_FRAGMENT_SHADER;
extern const char* const SPRITE_VERTEX_SHADER;
extern const char* const SPRITE_FRAGMENT_SHADER;

}  // namespace Vosk::Engine::Gl
