/*
 * Stores a material as a short list of properties, found by number. The numbers come from a
 * process-wide table that PropertyToID fills. The constructor and SetShader add the shader's
 * default properties where missing, setters replace or append, and getters search the list.
 */
#include "vosk/engine/Material.h"

#include <deque>
#include <unordered_map>

namespace Vosk::Engine {
namespace {
// An id is the position of its name in the deque. Appending to a deque does not move its elements,
// so references handed out by PropertyName stay valid.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

struct ShaderDefault {
    const char* property;
    MaterialPropertyType type;
    glm::vec4 value;
};

const glm::vec4 WHITE{1.0f};
const glm::vec4 PLAYER_SIDE{0.36f, 0.56f, 0.92f, 1.0f};
const glm::vec4 ENEMY_SIDE{0.90f, 0.40f, 0.38f, 1.0f};
const glm::vec4 HIGHLIGHT{1.0f, 1.0f, 1.0f, 0.45f};

// A shader name not listed, such as "Unlit" or "Sprite", gets the last set: a white _Color and an
// empty _MainTex.
std::vector<ShaderDefault> DefaultsOf(const std::string& shader) {
    using T = MaterialPropertyType;
    if (shader == "Lit") return {{"_BaseColor", T::Color, WHITE}, {"_MainTex", T::Texture, {}}};
    if (shader == "Ground") {
        return {{"_BaseColor", T::Color, WHITE},          {"_MainTex", T::Texture, {}},
                {"_PlayerColor", T::Color, PLAYER_SIDE},  {"_EnemyColor", T::Color, ENEMY_SIDE},
                {"_WallPositionZ", T::Float, {}},         {"_HighlightedArea", T::Vector, {}},
                {"_Color", T::Color, HIGHLIGHT}};
    }
    if (shader == "Outline") return {{"_Color", T::Color, {0.0f, 0.0f, 0.0f, 1.0f}}, {"_OutlineWidth", T::Float, glm::vec4(0.04f)}};
    if (shader == "Text") return {{"_Color", T::Color, WHITE}};
    return {{"_Color", T::Color, WHITE}, {"_MainTex", T::Texture, {}}};
}
}  // namespace

// Ids count up from 0 in order of first use, and a known name gets its old id back. The order may
// differ between runs, so an id should not be saved.
int Material::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    const std::string key(name);
    if (auto found = names.ids.find(key); found != names.ids.end()) return found->second;
    const int id = static_cast<int>(names.names.size());
    names.names.push_back(key);
    names.ids.emplace(key, id);
    return id;
}

const std::string& Material::PropertyName(int id) {
    // Gives the function something lasting to refer to when the id is out of range.
    static const std::string unknown;
    const PropertyNames& names = Names();
    return id >= 0 && static_cast<std::size_t>(id) < names.names.size() ? names.names[static_cast<std::size_t>(id)] : unknown;
}

Material::Material(std::string shader, std::string name) : _shader(std::move(shader)), _name(std::move(name)) {
    AddShaderDefaults();
}

// Values already present survive the change: a _BaseColor set under "Lit" is kept under "Ground",
// and properties only the old shader used stay in the list.
void Material::SetShader(std::string shader) {
    _shader = std::move(shader);
    AddShaderDefaults();
}

void Material::AddShaderDefaults() {
    for (const ShaderDefault& d : DefaultsOf(_shader)) {
        const int id = PropertyToID(d.property);
        if (!Find(id)) _properties.push_back({id, d.type, d.value, nullptr});
    }
}

const Material::Property* Material::Find(int id) const {
    for (const Property& p : _properties) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// Replaces the whole entry, type included, so setting a colour on a texture property drops the
// texture.
void Material::Set(int id, MaterialPropertyType type, const glm::vec4& value, const Texture* texture) {
    for (Property& p : _properties) {
        if (p.id == id) {
            p = {id, type, value, texture};
            return;
        }
    }
    _properties.push_back({id, type, value, texture});
}

void Material::SetColor(int id, const glm::vec4& color) { Set(id, MaterialPropertyType::Color, color, nullptr); }
// Fills all four components; GetFloat reads back the first.
void Material::SetFloat(int id, float value) { Set(id, MaterialPropertyType::Float, glm::vec4(value), nullptr); }
void Material::SetVector(int id, const glm::vec4& value) { Set(id, MaterialPropertyType::Vector, value, nullptr); }
void Material::SetTexture(int id, const Texture* texture) { Set(id, MaterialPropertyType::Texture, {}, texture); }

// A property the material lacks reads as zero (transparent black, no texture),
// as an engine answers for a name its shader does not know.
glm::vec4 Material::GetColor(int id) const {
    const Property* p = Find(id);
    return p ? p->value : glm::vec4(0.0f);
}
float Material::GetFloat(int id) const {
    const Property* p = Find(id);
    return p ? p->value.x : 0.0f;
}
// The stored type is not checked, so a float of 2 reads as (2, 2, 2, 2).
glm::vec4 Material::GetVector(int id) const { return GetColor(id); }
const Texture* Material::GetTexture(int id) const {
    const Property* p = Find(id);
    return p ? p->texture : nullptr;
}

// "Ground" has both colours, and its _Color is a separate highlight, so the choice goes by shader
// and not by which property exists.
int Material::MainColorId() const {
    static const int baseColor = PropertyToID("_BaseColor");
    static const int color = PropertyToID("_Color");
    return _shader == "Lit" || _shader == "Ground" ? baseColor : color;
}

const Texture* Material::MainTexture() const {
    static const int mainTex = PropertyToID("_MainTex");
    return GetTexture(mainTex);
}

void Material::SetMainTexture(const Texture* texture) {
    static const int mainTex = PropertyToID("_MainTex");
    SetTexture(mainTex, texture);
}

bool Material::IsTransparent() const {
    // An explicit mode wins over anything the shader or colours suggest.
    if (renderMode != RenderMode::Auto) return renderMode == RenderMode::Transparent;
    if (_shader == "Sprite" || _shader == "Text") return true;
    if (_shader == "Ground") {
        static const int player = PropertyToID("_PlayerColor");
        static const int enemy = PropertyToID("_EnemyColor");
        // One see-through colour is enough. The highlight's default alpha of 0.45 is left out, or
        // a ground with default colours would count as transparent.
        return GetColor(player).w < 1.0f || GetColor(enemy).w < 1.0f || MainColor().w < 1.0f;
    }
    return MainColor().w < 1.0f;
}

}  // namespace Vosk::Engine
