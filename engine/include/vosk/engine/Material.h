#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Engine {

class Texture;

enum class MaterialPropertyType { Color, Float, Vector, Texture };

// Whether a material draws in the opaque pass or blended after it. Auto
// decides from the shader and the alpha of its colours.
enum class RenderMode { Auto, Opaque, Transparent };

// A shader name and the values it reads, addressed by property name (or by the
// id of a name, as a view keeps a property id in a static). Shaders:
// "Lit"     _BaseColor × _MainTex, lit by the sun and the sky.
// "Unlit"   _Color × _MainTex, as is.
// "Ground"  lit; below _WallPositionZ the ground takes _PlayerColor, above it
//           _EnemyColor (both × _BaseColor × _MainTex), and the rectangle
//           _HighlightedArea = (min x, max x, min z, max z) is painted over in
//           _Color (its alpha is the strength).
// "Sprite"  _Color × _MainTex, blended.
// "Text"    _Color, blended.
// "Outline" the mesh grown by _OutlineWidth along its normals, back faces in
//           _Color: a second material that outlines a lit one.
// A material made for a shader starts with that shader's properties at their
// defaults. Copying a material makes an independent instance.
class Material {
public:
    explicit Material(std::string shader = "Lit", std::string name = "");

    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& Shader() const { return _shader; }
    // Properties the new shader reads that the material lacks get defaults.
    void SetShader(std::string shader);
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetColor(std::string_view name, const glm::vec4& color) { SetColor(PropertyToID(name), color); }
    void SetColor(int id, const glm::vec4& color);
    glm::vec4 GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    glm::vec4 GetColor(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetVector(std::string_view name, const glm::vec4& value) { SetVector(PropertyToID(name), value); }
    void SetVector(int id, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
    glm::vec4 GetVector(int id) const;
    void SetTexture(std::string_view name, const Texture* texture) { SetTexture(PropertyToID(name), texture); }
    void SetTexture(int id, const Texture* texture);
    const Texture* GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
    const Texture* GetTexture(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
    bool HasProperty(int id) const { return Find(id) != nullptr; }

    // The shader's main colour ("_BaseColor" for Lit and Ground, "_Color"
    // otherwise) and "_MainTex".
    int MainColorId() const;
    glm::vec4 MainColor() const { return GetColor(MainColorId()); }
    void SetMainColor(const glm::vec4& color) { SetColor(MainColorId(), color); }
    const Texture* MainTexture() const;
    void SetMainTexture(const Texture* texture);

    RenderMode renderMode = RenderMode::Auto;
    bool IsTransparent() const;

    struct Property {
        int id;
        MaterialPropertyType type;
        glm::vec4 value;
        const Texture* texture;
    };
    const std::vector<Property>& Properties() const { return _properties; }

private:
    const Property* Find(int id) const;
    void Set(int id, MaterialPropertyType type, const glm::vec4& value, const Texture* texture);
    void AddShaderDefaults();

    std::string _shader;
    std::string _name;
    std::vector<Property> _properties;
};

}  // namespace Vosk::Engine
