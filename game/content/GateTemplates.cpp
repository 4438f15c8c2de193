/*
 * Turns each gate look into a template that can build a whole gate in a scene. Registration only
 * stores a builder; the game objects are created when that builder runs. It puts an arch, a
 * trigger volume, an icon and a text label under one root, then hands the renderers to the gate
 * view. Measurements are read from the look at each build, whereas the passage material is made
 * once per look and shared by its gates.
 */
#include "content/GateTemplates.h"

#include <memory>
#include <string>

#include "content/TemplateParts.h"
#include "core/Components/TriggerForwarder.h"
#include "features/Gates/GateLook.h"
#include "features/Gates/GateView.h"
#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SpriteRenderer.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/TextRenderer.h"

namespace Vosk::Content::Runtime {

using namespace Vosk::Engine;
using Gates::Runtime::GateLook;

namespace {

// The icon sits just in front of the bar's face, on the side the camera sees.
constexpr float IN_FRONT = 0.02f;

MeshRenderer* AddBox(Scene& scene, const std::string& name, GameObject* parent, const glm::vec3& position,
                     const glm::vec3& size, std::shared_ptr<Material> material) {
    return AddMesh(Child(scene, name, parent, position), MeshKind::Box, size, std::move(material));
}

std::shared_ptr<Material> PassageMaterial(const GateLook& look) {
    auto material = MakeMaterial("Unlit", look.PassageColor());
    material->SetName(look.Template() + "_Passage");
    return material;
}

// The arch: two posts and a bar. Their material is the side's, set when the gate is made.
std::vector<Renderer*> BuildArch(Scene& scene, GameObject* root, const GateLook& look) {
    GameObject* mesh = Child(scene, "Mesh", root, glm::vec3(0.0f));
    const glm::vec2 post = look.PostSize();
    // Post centres are pulled in by half a post so their outer faces line up with the bar's ends:
    // a width of 4 with posts 0.4 wide gives 1.8 to either side.
    const float postX = (look.Width() - post.x) * 0.5f;
    // Posts stop where the bar begins. With a height of 3 and a bar 0.4 thick they are 2.6 tall,
    // and the bar, centred at 2.8, fills 2.6 to 3.
    const float postHeight = look.Height() - look.BarThickness();
    const glm::vec3 postSize(post.x, postHeight, post.y);
    return {AddBox(scene, "PostLeft", mesh, {-postX, postHeight * 0.5f, 0.0f}, postSize, nullptr),
            AddBox(scene, "PostRight", mesh, {postX, postHeight * 0.5f, 0.0f}, postSize, nullptr),
            AddBox(scene, "Bar", mesh, {0.0f, look.Height() - look.BarThickness() * 0.5f, 0.0f},
                   {look.Width(), look.BarThickness(), post.y}, nullptr)};
}

// The volume between the posts that hears units; it never stops them.
void BuildPassage(Scene& scene, GameObject* root, const GateLook& look, const std::shared_ptr<Material>& material) {
    const glm::vec2 passage = look.PassageDepthAndHeight();
    const float width = look.Width() - 2.0f * look.PostSize().x;
    // Raised by half the passage height so that the collider and the sheet, both centred on this
    // object, start at the root's own level.
    GameObject* object = Child(scene, "Passage", root, {0.0f, passage.y * 0.5f, 0.0f});
    object->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(width, passage.y, passage.x))->isTrigger = true;
    object->AddComponent<Core::Runtime::TriggerForwarder>();
    // Only a thin sheet is drawn, while the trigger keeps the full passage depth.
    AddBox(scene, "PassageMesh", object, glm::vec3(0.0f), {width, passage.y, 0.02f}, material);
}

GameObject* BuildGate(Scene& scene, const GateLook& look, const std::shared_ptr<Material>& passageMaterial) {
    GameObject* root = scene.CreateGameObject(look.Template());
    Gates::Runtime::GateView::Parts parts;
    parts.meshRenderers = BuildArch(scene, root, look);
    BuildPassage(scene, root, look, passageMaterial);

    const float barCentre = look.Height() - look.BarThickness() * 0.5f;
    // The bar is as deep as the posts, so half that depth towards negative z is its face; the
    // extra gap keeps the icon from lying in the same plane.
    GameObject* icon = Child(scene, "Icon", root, {0.0f, barCentre, -look.PostSize().y * 0.5f - IN_FRONT});
    parts.iconRenderer = icon->AddComponent<SpriteRenderer>();
    parts.iconRenderer->size = glm::vec2(look.IconSize());

    GameObject* label = Child(scene, "ModifierValueText", root, {0.0f, look.LabelHeight(), 0.0f});
    parts.modifierValueText = label->AddComponent<TextRenderer>();
    parts.modifierValueText->fontSize = look.LabelSize();
    parts.labelSize = look.LabelSize();
    parts.labelWidth = look.LabelWidth();
    parts.modifierValueText->color = look.LabelColor();
    parts.modifierValueText->facing = TextFacing::Camera;

    root->AddComponent<Gates::Runtime::GateView>()->SetParts(std::move(parts));
    return root;
}

}  // namespace

void RegisterGateTemplates(const std::vector<GateLook*>& looks) {
    for (const GateLook* look : looks) {
        // Made outside the builder, so building another gate reuses this material instead of
        // creating one.
        auto passageMaterial = PassageMaterial(*look);
        Templates::Register(
            look->Template(),
            [look, passageMaterial](Scene& scene) { return BuildGate(scene, *look, passageMaterial); },
            Core::Runtime::MadeFrom(*look));
    }
}

}  // namespace Vosk::Content::Runtime
