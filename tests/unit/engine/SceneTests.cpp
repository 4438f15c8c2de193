/*
 * Checks the order in which a scene calls its components' hooks, how activity passes down the
 * hierarchy, when destroyed objects disappear, and how transforms combine with their parents. The
 * lifecycle cases attach small components that append to one shared log, then compare the whole
 * log with an expected list, so a missing, extra or misplaced call fails. The log outlives each
 * case, which is why those cases clear it before the part they measure. The transform cases use no
 * log and compare positions computed by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

using namespace Vosk::Engine;

namespace {
// Shared by the logging components and by the cases that compare calls. Entries are "tag.Hook", in
// the order the calls happened, and nothing empties the list but an explicit clear().
std::vector<std::string> g_calls;

// Writes down each hook it receives under its own tag, so that several probes in one scene can be
// told apart and their relative order compared. It overrides the full set of hooks used here,
// which makes it the opposite of a component the scene may pass over.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }
    void Update() override { g_calls.push_back(_tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }

private:
    std::string _tag;
};

// Finds its sibling in Awake: only works when the whole template exists first.
class SiblingFinder : public Component {
public:
    void Awake() override { found = gameObject().GetComponent<Probe>() != nullptr; }
    bool found = false;
};

using Calls = std::vector<std::string>;
}  // namespace

// AddComponent on an active object runs Awake and OnEnable at once, before the first Update.
// Hiding and showing again repeats OnDisable and OnEnable but not Awake. Destroy on an active
// object sends OnDisable before OnDestroy, and does so immediately: the log is compared without a
// call to ReleaseDestroyed().
TEST(Scene, HooksRunInLifecycleOrder) {
    Scene scene;
    g_calls.clear();
    GameObject* a = scene.CreateGameObject("a");
    a->AddComponent<Probe>("a");
    scene.Update();
    scene.LateUpdate();
    a->SetActive(false);
    a->SetActive(true);
    scene.Destroy(a);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                              "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

// The child is never switched off itself; its hidden parent alone keeps it inactive. Its probe
// therefore must not wake when added, and gets Awake and OnEnable inside the parent's
// SetActive(true), without waiting for an Update.
TEST(Scene, InactiveObjectWakesOnFirstActivationAndParentGatesChildren) {
    Scene scene;
    g_calls.clear();
    GameObject* parent = scene.CreateGameObject("parent");
    parent->SetActive(false);
    GameObject* child = scene.CreateGameObject("child", &parent->transform());
    child->AddComponent<Probe>("child");
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"child.Awake", "child.OnEnable"}));
}

TEST(Scene, UpdatesInCreationOrderAndSkipsDisabledComponents) {
    Scene scene;
    g_calls.clear();
    auto* first = scene.CreateGameObject("1")->AddComponent<Probe>("1");
    scene.CreateGameObject("2")->AddComponent<Probe>("2");
    first->SetEnabled(false);
    // Drops the entries from adding the probes and from disabling the first one, so that the list
    // holds just what Update causes. The disabled probe must not even get its Start.
    g_calls.clear();
    scene.Update();
    EXPECT_EQ(g_calls, (Calls{"2.Start", "2.Update"}));
}

// Only starts: the scene stops calling its empty Update and LateUpdate.
class Starter : public Component {
public:
    void Start() override { g_calls.push_back("starter.Start"); }
};

// Start and Update are interleaved per component: a starts and updates before idle starts, and b
// follows. The late object was created first but is shown after two frames, so its Start comes in
// the third frame, ahead of a.Update, in the place its creation gave it. The idle starter must not
// start again in the later frames.
TEST(Scene, AComponentWithoutUpdatesStillStartsOnceAndTheOthersKeepTheirOrder) {
    Scene scene;
    g_calls.clear();
    GameObject* late = scene.CreateGameObject("late");
    late->SetActive(false);
    late->AddComponent<Starter>();
    scene.CreateGameObject("a")->AddComponent<Probe>("a");
    scene.CreateGameObject("idle")->AddComponent<Starter>();
    scene.CreateGameObject("b")->AddComponent<Probe>("b");
    g_calls.clear();
    for (int frame = 0; frame < 2; ++frame) {
        scene.Update();
        scene.LateUpdate();
    }
    late->SetActive(true);
    scene.Update();
    EXPECT_EQ(g_calls, (Calls{"a.Start", "a.Update", "starter.Start", "b.Start", "b.Update", "a.LateUpdate",
                              "b.LateUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                              "starter.Start", "a.Update", "b.Update"}));
}

// Runs its action at its next Update, once.
class Switcher : public Component {
public:
    void Update() override {
        g_calls.push_back("switcher.Update");
        // The exchange empties the member before the call, so the action cannot run again in a
        // later frame.
        if (action) std::exchange(action, nullptr)();
    }
    std::function<void()> action;
};

// Once a frame has passed over hidden and disabled parts, the next frames pass
// them by; whatever switches one of them on, between frames or during the walk
// itself, must bring it back in its place, and what is switched off must stop.
TEST(Scene, AWalkThatPassedOverHiddenPartsStillSeesEverySwitch) {
    struct Case {
        const char* name;
        bool duringTheWalk;  // by the switcher, which updates before b, c and d, and they before e
        // The callers pass the parent of d as the third argument, not d itself: d stays switched
        // on and is hidden through its parent, which tests activation reaching down a branch.
        std::function<void(GameObject& b, Probe& c, GameObject& d)> change;
        Calls calls;
    };
    // The place of OnEnable shows when the switch happened. Between frames it precedes a.Update,
    // because the change is made before the walk begins; during the walk it follows
    // switcher.Update. In both, the part gets its Start and Update in that same frame and between
    // switcher and e, where its creation order puts it.
    const std::vector<Case> cases = {
        {"nothing", false, [](GameObject&, Probe&, GameObject&) {}, {"a.Update", "switcher.Update", "e.Update"}},
        {"shown between frames", false, [](GameObject& b, Probe&, GameObject&) { b.SetActive(true); },
         {"b.OnEnable", "a.Update", "switcher.Update", "b.Start", "b.Update", "e.Update"}},
        {"enabled between frames", false, [](GameObject&, Probe& c, GameObject&) { c.SetEnabled(true); },
         {"c.OnEnable", "a.Update", "switcher.Update", "c.Start", "c.Update", "e.Update"}},
        {"shown during the walk", true, [](GameObject& b, Probe&, GameObject&) { b.SetActive(true); },
         {"a.Update", "switcher.Update", "b.OnEnable", "b.Start", "b.Update", "e.Update"}},
        {"enabled during the walk", true, [](GameObject&, Probe& c, GameObject&) { c.SetEnabled(true); },
         {"a.Update", "switcher.Update", "c.OnEnable", "c.Start", "c.Update", "e.Update"}},
        {"parent shown during the walk", true, [](GameObject&, Probe&, GameObject& d) { d.SetActive(true); },
         {"a.Update", "switcher.Update", "d.OnEnable", "d.Start", "d.Update", "e.Update"}},
    };
    for (const Case& test : cases) {
        Scene scene;
        scene.CreateGameObject("a")->AddComponent<Probe>("a");
        auto* switcher = scene.CreateGameObject("switcher")->AddComponent<Switcher>();
        GameObject* b = scene.CreateGameObject("b");
        b->AddComponent<Probe>("b");
        // The probe was added while b was active, so it is already awake, but it is hidden before
        // any Update. That is why Start still appears in the expected lists when b is shown later.
        // The same holds for c and d.
        b->SetActive(false);
        auto* c = scene.CreateGameObject("c")->AddComponent<Probe>("c");
        c->SetEnabled(false);
        GameObject* parent = scene.CreateGameObject("parent");
        GameObject* d = scene.CreateGameObject("d", &parent->transform());
        d->AddComponent<Probe>("d");
        parent->SetActive(false);
        scene.CreateGameObject("e")->AddComponent<Probe>("e");
        // Several frames pass first, so that the scene has already walked over the hidden and
        // disabled parts before one of them is switched on.
        for (int frame = 0; frame < 3; ++frame) scene.Update();
        g_calls.clear();
        if (test.duringTheWalk) {
            // The action captures local variables by reference. That works because it runs inside
            // the Update below, while they still exist, and is used up there.
            switcher->action = [&] { test.change(*b, *c, *parent); };
        } else {
            test.change(*b, *c, *parent);
        }
        scene.Update();
        Calls calls;
        for (const std::string& call : g_calls) {
            if (call.find("Awake") == std::string::npos) calls.push_back(call);
        }
        EXPECT_EQ(calls, test.calls) << test.name;
        // Switched off again, before the next frame: it stops updating.
        b->SetActive(false);
        c->SetEnabled(false);
        parent->SetActive(false);
        // Removes the OnDisable entries of the switching off, leaving only what the next frame
        // does.
        g_calls.clear();
        scene.Update();
        EXPECT_EQ(g_calls, (Calls{"a.Update", "switcher.Update", "e.Update"})) << test.name;
    }
}

// A pooled object is shown and hidden many times; after the first round its
// hookless parts are no longer visited, yet every part must still see the
// state of its own branch, and the parts with hooks hear every change.
TEST(Scene, ShowingAndHidingAgainKeepsEveryBranchRight) {
    // Two branches hang under pose: mesh, which follows its parents, and off, which is hidden by
    // its own flag. Hiding root or pose must silence mesh, and showing them must not wake off.
    Scene scene;
    g_calls.clear();
    GameObject* root = scene.CreateGameObject("root");
    GameObject* pose = scene.CreateGameObject("pose", &root->transform());
    GameObject* off = scene.CreateGameObject("off", &pose->transform());
    GameObject* mesh = scene.CreateGameObject("mesh", &pose->transform());
    // A Starter hears neither OnEnable nor OnDisable, so its state is read through
    // IsActiveAndEnabled() instead of from the log.
    auto* plain = mesh->AddComponent<Starter>();
    off->SetActive(false);
    // Added while the object is hidden, so its Awake waits until off is shown at the end of the
    // case.
    off->AddComponent<Probe>("off");
    mesh->AddComponent<Probe>("mesh");
    // Each round hides and shows mesh twice, once through root and once through pose. Three rounds
    // thus give six pairs of OnDisable and OnEnable after the first Awake and OnEnable.
    for (int round = 0; round < 3; ++round) {
        root->SetActive(false);
        EXPECT_FALSE(mesh->ActiveInHierarchy());
        EXPECT_FALSE(plain->IsActiveAndEnabled());
        root->SetActive(true);
        EXPECT_TRUE(plain->IsActiveAndEnabled());
        EXPECT_FALSE(off->ActiveInHierarchy());
        pose->SetActive(false);
        EXPECT_FALSE(plain->IsActiveAndEnabled());
        pose->SetActive(true);
    }
    off->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"mesh.Awake", "mesh.OnEnable", "mesh.OnDisable", "mesh.OnEnable", "mesh.OnDisable",
                              "mesh.OnEnable", "mesh.OnDisable", "mesh.OnEnable", "mesh.OnDisable", "mesh.OnEnable",
                              "mesh.OnDisable", "mesh.OnEnable", "mesh.OnDisable", "mesh.OnEnable", "off.Awake",
                              "off.OnEnable"}));
}

// The walk that skips branches without hooks must notice a hook that arrives
// later in such a branch, whether it is added there or moved there.
TEST(Scene, AHookAddedOrMovedIntoAQuietBranchIsHeard) {
    Scene scene;
    g_calls.clear();
    GameObject* root = scene.CreateGameObject("root");
    GameObject* branch = scene.CreateGameObject("branch", &root->transform());
    GameObject* leaf = scene.CreateGameObject("leaf", &branch->transform());
    leaf->AddComponent<Starter>();
    const auto hideAndShow = [root] {
        root->SetActive(false);
        root->SetActive(true);
    };
    // A first round with no enable or disable hook anywhere under root lets the scene mark the
    // branch as quiet before a hook arrives.
    hideAndShow();
    root->SetActive(false);
    GameObject* elsewhere = scene.CreateGameObject("elsewhere");
    elsewhere->AddComponent<Probe>("moved");
    // The probe woke while it stood at the top level. Moving it under the hidden root must send
    // OnDisable at once, and showing root then sends OnEnable.
    elsewhere->transform().SetParent(&branch->transform());
    root->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"moved.Awake", "moved.OnEnable", "moved.OnDisable", "moved.OnEnable"}));
    // Root is visible at this point, so leaving it changes nothing for the probe. The round that
    // follows must not reach it any more, hence no further "moved" entries.
    elsewhere->transform().SetParent(nullptr);
    hideAndShow();
    root->SetActive(false);
    // Added to a hidden leaf, the probe stays silent until root is shown; then it must get Awake
    // and OnEnable although the branch had been quiet.
    leaf->AddComponent<Probe>("added");
    root->SetActive(true);
    root->SetActive(false);
    EXPECT_EQ(g_calls, (Calls{"moved.Awake", "moved.OnEnable", "moved.OnDisable", "moved.OnEnable", "added.Awake",
                              "added.OnEnable", "added.OnDisable"}));
    EXPECT_TRUE(elsewhere->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
}

// A hook that switches its own object back on while it is being hidden: the
// parts not yet told are left on, and a removed part is never touched again.
class Reviver : public Component {
public:
    // Logs before it switches the object on, so the nested OnEnable is recorded after the
    // OnDisable that caused it.
    void OnDisable() override {
        g_calls.push_back("reviver.OnDisable");
        if (revive) gameObject().SetActive(true);
    }
    void OnEnable() override { g_calls.push_back("reviver.OnEnable"); }
    bool revive = true;
};

TEST(Scene, AHookThatShowsItsObjectAgainLeavesEveryPartOn) {
    Scene scene;
    g_calls.clear();
    GameObject* object = scene.CreateGameObject("object");
    auto* reviver = object->AddComponent<Reviver>();
    auto* gone = object->AddComponent<Probe>("gone");
    object->AddComponent<Probe>("after");
    // Removed and freed before the hiding begins. The walk over the object's components must not
    // reach it, neither now nor in the second, plain hiding.
    scene.Destroy(gone);
    scene.ReleaseDestroyed();
    g_calls.clear();
    // The reviver is told first and shows the object again from inside its own hook. The component
    // after it has not yet been told to go off, so it must get neither OnDisable nor OnEnable; an
    // OnDisable would leave it off in an active object.
    object->SetActive(false);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(g_calls, (Calls{"reviver.OnDisable", "reviver.OnEnable"}));
    // Without the revival the same call hides both remaining components, in the order they were
    // added.
    reviver->revive = false;
    g_calls.clear();
    object->SetActive(false);
    EXPECT_EQ(g_calls, (Calls{"reviver.OnDisable", "after.OnDisable"}));
}

// Destruction has two stages. Destroy() takes the child along, makes both Refs test false and
// hides the object from Find, yet the two objects still count as stored. ReleaseDestroyed() then
// frees them, after which raw pointers such as parent and child must not be used.
TEST(Scene, DestroyedObjectIsGoneForHandlesAtOnceAndFreedAtFrameEnd) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", &parent->transform());
    Ref<GameObject> parentRef(parent), childRef(child);
    scene.Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.Find("parent"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 2u);
    scene.ReleaseDestroyed();
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Scene, TemplateAwakesOnlyAfterItsHierarchyIsBuilt) {
    Scene scene;
    Templates::Register("PFB_Pair", [](Scene& s) {
        GameObject* root = s.CreateGameObject("Pair");
        // The finder is added before the probe on purpose. If it woke right at AddComponent, as it
        // would on an active object outside a template, GetComponent<Probe>() would return null
        // and found would stay false.
        auto* finder = root->AddComponent<SiblingFinder>();
        root->AddComponent<Probe>("pair");
        (void)finder;
        return root;
    });
    GameObject* made = Templates::Instantiate("PFB_Pair", glm::vec3(1, 2, 3));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetComponent<SiblingFinder>()->found);
    EXPECT_EQ(made->transform().Position(), glm::vec3(1, 2, 3));
    // An unregistered name gives a null pointer, so callers have to check the result.
    EXPECT_EQ(Templates::Instantiate("PFB_Missing"), nullptr);
}

TEST(Scene, FindByNameAndTypeSeeOnlyActiveObjects) {
    Scene scene;
    GameObject* a = scene.CreateGameObject("Target");
    a->AddComponent<Probe>("t");
    EXPECT_EQ(scene.Find("Target"), a);
    EXPECT_NE(scene.FindObjectOfType<Probe>(), nullptr);
    a->SetActive(false);
    EXPECT_EQ(scene.Find("Target"), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), nullptr);
    // The argument true includes inactive objects in the search; without it the hidden probe is
    // not found.
    EXPECT_NE(scene.FindObjectOfType<Probe>(true), nullptr);
}

// Scale applies first, then rotation, then position. Local (0, 0, 1) becomes (0, 0, 2), the
// quarter turn about y carries it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
TEST(Transform, WorldAndLocalValuesFollowTheParent) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    GameObject* child = scene.CreateGameObject("child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    const glm::vec3 world = child->transform().Position();
    EXPECT_NEAR(world.x, 12, 1e-5);
    EXPECT_NEAR(world.z, 0, 1e-5);
    // The way back: world (10, 0, 4) is (0, 0, 4) from the parent, turning back gives (-4, 0, 0),
    // and dividing by the scale of 2 gives local x = -2.
    child->transform().SetPosition({10, 0, 4});
    EXPECT_NEAR(child->transform().LocalPosition().x, -2, 1e-5);
    // Re-parenting keeps the world position.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().Position().z, 4, 1e-5);
}

// Whether a parent only offsets its children is kept rather than asked anew,
// so every way of turning or scaling it, and of putting it back, must reach
// the children's world positions and the way back from them.
TEST(Transform, ChildrenFollowEveryChangeOfTheirParentsTurnAndScale) {
    // This turn about y carries +z to +x, so the child's local (0, 0, 1) under a parent at (10, 0,
    // 0) lands at (11, 0, 0).
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    struct Case {
        const char* name;
        std::function<void(Transform& parent)> change;
        glm::vec3 expected;  // the world position of the child at local (0, 0, 1)
    };
    const std::vector<Case> cases = {
        {"local turn", [&](Transform& p) { p.SetLocalRotation(quarter); }, {11, 0, 0}},
        {"world turn", [&](Transform& p) { p.SetRotation(quarter); }, {11, 0, 0}},
        {"local scale", [](Transform& p) { p.SetLocalScale({3, 3, 3}); }, {10, 0, 3}},
        {"turned and back",
         [&](Transform& p) {
             p.SetLocalRotation(quarter);
             // glm::quat takes w first, so this is the identity, and the child must return to (10,
             // 0, 1).
             p.SetLocalRotation(glm::quat(1, 0, 0, 0));
         },
         {10, 0, 1}},
        {"scaled and back",
         [](Transform& p) {
             p.SetLocalScale({3, 3, 3});
             p.SetLocalScale(glm::vec3(1));
         },
         {10, 0, 1}},
        {"moved under a scaled holder",
         [](Transform& p) {
             Transform& holder = p.gameObject().scene().CreateGameObject("holder")->transform();
             holder.SetLocalScale({2, 2, 2});
             // Re-parenting keeps the parent's world position and size despite the holder's scale
             // of 2, so the child does not move.
             p.SetParent(&holder);
         },
         {10, 0, 1}},
        {"moved under a scaled holder and out",
         [](Transform& p) {
             Transform& holder = p.gameObject().scene().CreateGameObject("holder")->transform();
             holder.SetLocalScale({2, 2, 2});
             p.SetParent(&holder);
             // Under the first holder scale the parent sits at local (5, 0, 0) with half its size.
             // Scaling the holder to 4 doubles both in the world: the parent goes to (20, 0, 0)
             // with scale 2, and the child to (20, 0, 2). Leaving the holder must keep that
             // result.
             holder.SetLocalScale({4, 4, 4});
             p.SetParent(nullptr);
         },
         {20, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Transform& parent = scene.CreateGameObject("parent")->transform();
        parent.SetPosition({10, 0, 0});
        Transform& child = scene.CreateGameObject("child", &parent)->transform();
        child.SetLocalPosition({0, 0, 1});
        c.change(parent);
        const glm::vec3 world = child.Position();
        EXPECT_NEAR(world.x, c.expected.x, 1e-5);
        EXPECT_NEAR(world.y, c.expected.y, 1e-5);
        EXPECT_NEAR(world.z, c.expected.z, 1e-5);
        // The child's own origin mapped to the world must agree with Position(), so both ways of
        // computing it see the same change.
        EXPECT_NEAR(glm::distance(child.TransformPoint(glm::vec3(0)), world), 0.0f, 1e-5);
        // Setting a world position needs the inverse of the parent's turn and scale; a stale one
        // would put the child somewhere else.
        child.SetPosition(world + glm::vec3(0, 1, 0));
        EXPECT_NEAR(glm::distance(child.Position(), world + glm::vec3(0, 1, 0)), 0.0f, 1e-5);
        // Uses the child's position from before the move above. The parent has not changed since,
        // so its inverse must give the original local (0, 0, 1).
        EXPECT_NEAR(glm::distance(parent.InverseTransformPoint(world), glm::vec3(0, 0, 1)), 0.0f, 1e-5);
    }
}
