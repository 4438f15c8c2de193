/*
 * Holds the GLSL for meshes placed by a per-instance matrix and for quads whose corners need no
 * model matrix. The mesh fragment text is one source with four outcomes, so SceneRenderer builds
 * it four times against the same vertex text. Attribute locations are fixed here and must match
 * the numbers BuildMesh gives to glVertexAttribPointer: 0 to 2 step per vertex, 3 to 7 per
 * instance. Mesh uniform names are repeated as strings in DrawBatch, so a rename has to be made in
 * both places.
 */
#include "gl/GlShaderSources.h"

namespace Vosk::Engine::Gl {

// Instances carry their model matrix and colour. Normals are turned by the
// model's rotation and divided by its squared axis scales, which is the
// inverse transpose for any rotation and scale without shear.
const char* const MESH_VERTEX_SHADER = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform float u_outlineWidth;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    mat3 axes = mat3(model);
    vec3 squaredScale = max(vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])), vec3(1e-12));
    vec3 normal = normalize(axes * (a_normal / squaredScale));
    vec4 world = model * vec4(a_position, 1.0);
    world.xyz += normal * u_outlineWidth;
    v_worldPosition = world.xyz;
    v_normal = normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

// With no MODE define the last branch runs, the lit one. Ground fades between its two colours over
// a band 0.08 wide centred on u_wallZ, then lays the area over the result: area alpha 0.5 on
// opaque ground gives outAlpha 0.5 + 1 * 0.5 = 1 and half of each colour. Dividing by outAlpha
// keeps the colour unpremultiplied, as SceneRenderer's blend function expects.
const char* const MESH_FRAGMENT_SHADER = R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
uniform vec4 u_playerColor;
uniform vec4 u_enemyColor;
uniform float u_wallZ;
uniform vec4 u_area;
uniform vec4 u_areaColor;
out vec4 o_color;

vec3 Light(vec3 normal) {
    return u_ambientColor + u_lightColor * max(dot(normalize(normal), u_lightDirection), 0.0);
}

// The area is (min x, max x, min z, max z); an empty one paints nothing.
float InsideArea(vec3 p) {
    if (u_area.y <= u_area.x || u_area.w <= u_area.z) return 0.0;
    return step(u_area.x, p.x) * step(p.x, u_area.y) * step(u_area.z, p.z) * step(p.z, u_area.w);
}

void main() {
#if defined(MODE_OUTLINE)
    o_color = v_color;
#elif defined(MODE_UNLIT)
    o_color = v_color * texture(u_texture, v_uv);
#elif defined(MODE_GROUND)
    float enemySide = smoothstep(u_wallZ - 0.04, u_wallZ + 0.04, v_worldPosition.z);
    vec4 ground = mix(u_playerColor, u_enemyColor, enemySide) * v_color * texture(u_texture, v_uv);
    ground.rgb *= Light(v_normal);
    float a = u_areaColor.a * InsideArea(v_worldPosition);
    float outAlpha = a + ground.a * (1.0 - a);
    vec3 rgb = outAlpha > 0.0 ? (u_areaColor.rgb * a + ground.rgb * ground.a * (1.0 - a)) / outAlpha : vec3(0.0);
    o_color = vec4(rgb, outAlpha);
#else
    vec4 c = v_color * texture(u_texture, v_uv);
    o_color = vec4(c.rgb * Light(v_normal), c.a);
#endif
}
)";

const char* const SPRITE_VERTEX_SHADER = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The discard limit lies just above 1/255 (0.0039), so a pixel with an alpha of one step is
// dropped and one with two steps (0.0078) is kept.
const char* const SPRITE_FRAGMENT_SHADER = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 c = v_color * texture(u_texture, v_uv);
    if (c.a < 0.004) discard;
    o_color = c;
}
)";

}  // namespace Vosk::Engine::Gl
