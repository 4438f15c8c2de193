/*
 * Checks a material's property table: a shader name fills it with defaults, and values are then
 * read and written by name or by numeric id. Later tests cover what copying, changing the shader
 * and choosing a main colour do to that table. The last one derives from shader, colours and
 * render mode whether a material has to be drawn as transparent.
 */
#include <gtest/gtest.h>

#include "vosk/engine/Material.h"
#include "vosk/engine/Texture.h"

using namespace Vosk::Engine;

TEST(Material, StartsWithTheDefaultsOfItsShader) {
    const Material lit("Lit");
    EXPECT_EQ(lit.GetColor("_BaseColor"), glm::vec4(1.0f));
    EXPECT_TRUE(lit.HasProperty("_MainTex"));
    // Defaults belong to the shader: this property comes with Ground and must not appear on a Lit
    // material.
    EXPECT_FALSE(lit.HasProperty("_WallPositionZ"));
    const Material ground("Ground");
    for (const char* name : {"_BaseColor", "_MainTex", "_PlayerColor", "_EnemyColor", "_WallPositionZ", "_HighlightedArea", "_Color"}) {
        EXPECT_TRUE(ground.HasProperty(name)) << name;
    }
    EXPECT_EQ(ground.GetVector("_HighlightedArea"), glm::vec4(0.0f));
    EXPECT_TRUE(Material("Unlit").HasProperty("_Color"));
    EXPECT_TRUE(Material("Sprite").HasProperty("_MainTex"));
}

TEST(Material, PropertiesByNameAndByIdAreTheSame) {
    Material m("Ground");
    const int wall = Material::PropertyToID("_WallPositionZ");
    // Asking again for the same name must give the same id, otherwise ids kept by callers would
    // stop matching.
    EXPECT_EQ(wall, Material::PropertyToID("_WallPositionZ"));
    EXPECT_EQ(Material::PropertyName(wall), "_WallPositionZ");
    m.SetFloat(wall, 3.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_WallPositionZ"), 3.5f);
    m.SetVector("_HighlightedArea", {-2, 2, 1, 4});
    EXPECT_EQ(m.GetVector(Material::PropertyToID("_HighlightedArea")), glm::vec4(-2, 2, 1, 4));
    Texture picture(2, 2);
    m.SetTexture("_MainTex", &picture);
    // The material gives back the very pointer it was handed, so the texture's owner has to keep
    // it alive while it is in use.
    EXPECT_EQ(m.GetTexture("_MainTex"), &picture);
    EXPECT_EQ(m.MainTexture(), &picture);
}

TEST(Material, AnUnknownPropertyReadsAsZeroUntilSet) {
    Material m("Lit");
    EXPECT_FALSE(m.HasProperty("_Glow"));
    // Reading a property that was never set is allowed and gives zero or null, so a mistyped name
    // shows up as a black, fully clear colour and not as an error.
    EXPECT_EQ(m.GetColor("_Glow"), glm::vec4(0.0f));
    EXPECT_EQ(m.GetFloat("_Glow"), 0.0f);
    EXPECT_EQ(m.GetTexture("_Glow"), nullptr);
    m.SetColor("_Glow", {1, 0, 0, 1});
    EXPECT_TRUE(m.HasProperty("_Glow"));
    EXPECT_EQ(m.GetColor("_Glow"), glm::vec4(1, 0, 0, 1));
}

// The same call writes _BaseColor on Lit but _Color on Unlit, so callers can tint an object
// without knowing its shader.
TEST(Material, MainColorIsBaseColorForLitShadersAndColorForTheOthers) {
    Material lit("Lit");
    lit.SetMainColor({0, 1, 0, 1});
    EXPECT_EQ(lit.GetColor("_BaseColor"), glm::vec4(0, 1, 0, 1));
    Material unlit("Unlit");
    unlit.SetMainColor({0, 0, 1, 1});
    EXPECT_EQ(unlit.GetColor("_Color"), glm::vec4(0, 0, 1, 1));
}

TEST(Material, ACopyIsAnIndependentInstance) {
    Material original("Lit", "Unit");
    Material copy(original);
    // Changing the copy must leave the original white; a shared table would tint each object that
    // uses the original.
    copy.SetColor("_BaseColor", {1, 0, 0, 1});
    EXPECT_EQ(original.GetColor("_BaseColor"), glm::vec4(1.0f));
    EXPECT_EQ(copy.Shader(), "Lit");
}

TEST(Material, ChangingTheShaderKeepsValuesAndAddsTheNewDefaults) {
    Material m("Lit");
    m.SetColor("_BaseColor", {0.5f, 0.5f, 0.5f, 1});
    // Ground has its own default for _BaseColor, but the grey already set wins; only properties
    // the material lacks, such as _WallPositionZ, are filled in.
    m.SetShader("Ground");
    EXPECT_EQ(m.GetColor("_BaseColor"), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(m.HasProperty("_WallPositionZ"));
}

TEST(Material, TransparencyFollowsTheShaderAndTheAlphaOfItsColours) {
    // Opaque and Transparent decide by themselves, whatever the alpha. Under Auto, Sprite is
    // transparent even at alpha 1, while Lit and Ground become so when a colour that counts drops
    // below 1, as _BaseColor does at 0.5.
    struct Case {
        const char* shader;
        const char* property;
        float alpha;
        RenderMode mode;
        bool transparent;
    };
    const Case cases[] = {
        {"Lit", "_BaseColor", 1.0f, RenderMode::Auto, false},
        {"Lit", "_BaseColor", 0.5f, RenderMode::Auto, true},
        {"Lit", "_BaseColor", 0.5f, RenderMode::Opaque, false},
        {"Unlit", "_Color", 1.0f, RenderMode::Transparent, true},
        {"Sprite", "_Color", 1.0f, RenderMode::Auto, true},
        {"Ground", "_PlayerColor", 1.0f, RenderMode::Auto, false},
        {"Ground", "_PlayerColor", 0.0f, RenderMode::Auto, true},
        // The highlight's own alpha blends inside the ground, not with what is behind it.
        {"Ground", "_Color", 0.0f, RenderMode::Auto, false},
    };
    for (const Case& c : cases) {
        Material m(c.shader);
        // Starts from the shader's default colour and replaces only the alpha, so the result
        // cannot depend on the other channels.
        glm::vec4 color = m.GetColor(c.property);
        color.w = c.alpha;
        m.SetColor(c.property, color);
        m.renderMode = c.mode;
        EXPECT_EQ(m.IsTransparent(), c.transparent) << c.shader << " " << c.property << " alpha " << c.alpha;
    }
}
