/*
 * Registers the view templates for dropped magic, the meteor and the tornado, and builds their
 * objects when a scene asks for one. The three builders share one set of materials, created at
 * registration and kept alive by the builders themselves. Each view gets a range circle on its
 * root; the meteor adds two spheres and the tornado two funnels of stacked cones. The finished
 * pieces are passed to the view component on the root. Sizes are read from the look during each
 * build, so that record must outlive the templates.
 */
#include "content/MagicTemplates.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/TemplateParts.h"
#include "features/Magic/Views/DropMagicView.h"
#include "features/Magic/Views/DropMagicViewSettings.h"
#include "features/Magic/Views/MagicViewLook.h"
#include "features/Magic/Views/MeteorView.h"
#include "features/Magic/Views/MeteorViewSettings.h"
#include "features/Magic/Views/TornadoSpin.h"
#include "features/Magic/Views/TornadoView.h"
#include "features/Magic/Views/TornadoViewSettings.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/LineRenderer.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Content::Runtime {

using namespace Vosk::Engine;
using Magic::Runtime::MagicViewLook;

namespace {

// The funnel is drawn as stacked cones turned tip down, each a little wider and off-centre,
// so the spinning stack wobbles like a whirl.
struct FunnelSegment {
    float bottom;   // share of the height
    float height;   // share of the height
    float width;    // share of the top width
    float offsetX;  // share of the top width
};
// Each segment starts below the top of the one before, so no gap shows between them: the first
// covers 0 to 0.3 of the height and the second 0.14 to 0.44. The last ends at 0.68 + 0.32 = 1, the
// full height. Keep both properties when changing a row.
constexpr FunnelSegment FUNNEL[] = {
    {0.0f, 0.3f, 0.22f, 0.03f},   {0.14f, 0.3f, 0.38f, -0.05f}, {0.3f, 0.3f, 0.55f, 0.05f},
    {0.48f, 0.3f, 0.75f, -0.04f}, {0.68f, 0.32f, 1.0f, 0.03f},
};

// Materials shared by every view of the templates; a view's line takes its own copy when it
// is coloured.
struct MagicLookAssets {
    // Colours are read from the look here, once for all views, unlike the sizes, which the
    // builders read each time.
    explicit MagicLookAssets(const MagicViewLook& look)
        : look(look),
          line(MakeMaterial("Unlit", glm::vec4(1.0f))),
          meteorBody(MakeMaterial("Lit", look.MeteorColor())),
          meteorGlow(MakeMaterial("Unlit", look.MeteorGlowColor())),
          yourTornado(MakeMaterial("Lit", look.YourTornadoColor())),
          enemyTornado(MakeMaterial("Lit", look.EnemyTornadoColor())) {}

    // A reference, not a copy: the builders still read it long after registration has returned.
    const MagicViewLook& look;
    std::shared_ptr<Material> line;
    std::shared_ptr<Material> meteorBody;
    std::shared_ptr<Material> meteorGlow;
    std::shared_ptr<Material> yourTornado;
    std::shared_ptr<Material> enemyTornado;
};

LineRenderer* AddRangeCircle(GameObject* root, const MagicLookAssets& assets) {
    auto* line = root->AddComponent<LineRenderer>();
    line->width = assets.look.LineWidth();
    // Points are taken relative to the root, so the circle moves along with the view. No points
    // are set here; the line is only prepared and handed to the view.
    line->useWorldSpace = false;
    line->loop = true;
    line->SetSharedMaterial(assets.line);
    return line;
}

GameObject* BuildDropView(Scene& scene, const std::string& name, const MagicLookAssets& assets) {
    GameObject* root = scene.CreateGameObject(name);
    LineRenderer* line = AddRangeCircle(root, assets);
    root->AddComponent<Magic::Runtime::DropMagicView>()->SetLineRenderer(line);
    return root;
}

// The glow is a larger see-through shell around the body.
GameObject* BuildMeteorView(Scene& scene, const std::string& name, const MagicLookAssets& assets) {
    const MagicViewLook& look = assets.look;
    GameObject* root = scene.CreateGameObject(name);
    LineRenderer* line = AddRangeCircle(root, assets);
    // Body and glow hang under this one object, so the view can move both through the single
    // transform it is given below, without touching the root or its range circle.
    GameObject* meteor = Child(scene, "Meteor", root, look.MeteorStartOffset());
    AddMesh(Child(scene, "Body", meteor, glm::vec3(0.0f)), MeshKind::Sphere, glm::vec3(look.MeteorSize()),
            assets.meteorBody);
    // The shell keeps its proportion to the body: a meteor of size 2 gets a glow of size 2.7.
    AddMesh(Child(scene, "Glow", meteor, glm::vec3(0.0f)), MeshKind::Sphere, glm::vec3(look.MeteorSize() * 1.35f),
            assets.meteorGlow);
    root->AddComponent<Magic::Runtime::MeteorView>()->SetTemplateFields(&meteor->transform(), line);
    return root;
}

GameObject* BuildFunnel(Scene& scene, const std::string& name, GameObject* root, const MagicViewLook& look,
                        const std::shared_ptr<Material>& material) {
    GameObject* funnel = Child(scene, name, root, glm::vec3(0.0f));
    // The spin sits on the parent of the segments, so they turn as one stack, and those placed
    // off-centre circle the axis instead of turning on the spot.
    funnel->AddComponent<Magic::Runtime::TornadoSpin>(look.TornadoSpinDegreesPerSecond());
    const glm::quat tipDown = glm::angleAxis(glm::radians(180.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    const float height = look.TornadoHeight();
    const float width = look.TornadoWidth();
    for (std::size_t i = 0; i < std::size(FUNNEL); ++i) {
        const FunnelSegment& segment = FUNNEL[i];
        const float segmentHeight = segment.height * height;
        // Cones are placed by their centre, hence the added half height. With a height of 4 and a
        // width of 2, segment 1 is 1.2 tall and 0.76 wide, its centre at x -0.1 and y 0.56 + 0.6 =
        // 1.16.
        GameObject* cone = Child(scene, "Segment_" + std::to_string(i), funnel,
                                 {segment.offsetX * width, segment.bottom * height + segmentHeight * 0.5f, 0.0f});
        // The half turn about x flips the cone around its own centre, so the position worked out
        // above still holds.
        cone->transform().SetLocalRotation(tipDown);
        AddMesh(cone, MeshKind::Cone, {segment.width * width, segmentHeight, segment.width * width}, material);
    }
    return funnel;
}

GameObject* BuildTornadoView(Scene& scene, const std::string& name, const MagicLookAssets& assets) {
    GameObject* root = scene.CreateGameObject(name);
    LineRenderer* line = AddRangeCircle(root, assets);
    // Both sides' funnels are built into every tornado view, at the same place and differing only
    // in material; the view receives the two of them.
    GameObject* yours = BuildFunnel(scene, "YourTornado", root, assets.look, assets.yourTornado);
    GameObject* enemy = BuildFunnel(scene, "EnemyTornado", root, assets.look, assets.enemyTornado);
    root->AddComponent<Magic::Runtime::TornadoView>()->SetTemplateFields(yours, enemy, line);
    return root;
}

}  // namespace

void RegisterMagicTemplates(const Magic::Runtime::DropMagicViewSettings& dropSettings,
                            const Magic::Runtime::MeteorViewSettings& meteorSettings,
                            const Magic::Runtime::TornadoViewSettings& tornadoSettings, const MagicViewLook& look) {
    // Shared ownership is needed because this function returns before any builder runs; each of
    // the three lambdas holds its own pointer to the set.
    const auto assets = std::make_shared<const MagicLookAssets>(look);
    // The builder captures the template name and the shared assets, not the settings object, so a
    // later build does not read the settings again.
    Templates::Register(
        dropSettings.Template(),
        [assets, name = dropSettings.Template()](Scene& scene) { return BuildDropView(scene, name, *assets); },
        Core::Runtime::MadeFrom(look));
    Templates::Register(
        meteorSettings.Template(),
        [assets, name = meteorSettings.Template()](Scene& scene) { return BuildMeteorView(scene, name, *assets); },
        Core::Runtime::MadeFrom(look));
    Templates::Register(
        tornadoSettings.Template(),
        [assets, name = tornadoSettings.Template()](Scene& scene) { return BuildTornadoView(scene, name, *assets); },
        Core::Runtime::MadeFrom(look));
}

}  // namespace Vosk::Content::Runtime
