/*
 * Tests the life of nodes and components: the order of hooks, destruction, searches, parenting,
 * cloning, timed work and scenes. Small components defined here write each hook into a shared log
 * or carry references and counters, and a test drives the scene frame by frame and compares what
 * was recorded. Ref variables serve as probes, since they turn false once their object is
 * destroyed. The log is emptied before each test.
 */
#include "engine/assets/templates.h"
#include "engine/async/waits.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/node_tweens.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Empties the log as it returns it, so each check sees only what happened since the one before.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Recorder : public Component {
    void Note(const char* hook) { calls.push_back(GetNode().name + " " + hook); }

    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("step"); }
    void Update() override { Note("frame"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Has no tie to Component, so a search for it must go by what an object really is and not by a
// component's declared type.
struct Paintable {
    virtual ~Paintable() = default;
};

class Panel : public Component, public Paintable {
public:
    Task<> Blink() {
        // Never ends by itself. The count goes up only after a pause is over, so it tells how many
        // pauses were completed, and the inner task makes sure that nested waits stop as well.
        for (;; ++blinks)
            co_await Pause();
    }
    Task<> Pause() { co_await Delay(0.1); }

    Ref<Node> hinge;
    Ref<Node> elsewhere;
    int blinks = 0;
    Action onFrame;

private:
    void Update() override { onFrame(); }
    // The copy at first holds the same references as the original. Relink then turns those that
    // point into the cloned part towards their counterparts and leaves the others as they are. A
    // new Ref member needs its line there, or copies keep pointing at the original.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Panel>(*this); }
    void Relink(const CloneMap& map) override {
        map.Redirect(hinge);
        map.Redirect(elsewhere);
    }
};

// Inherits a Clone that would make a mere Panel, which is why cloning a Door is refused.
class Door : public Panel {};

class Nodes : public SceneTest {
    void SetUp() override { calls.clear(); }
};

TEST_F(Nodes, HooksRunInOrderThroughALife) {
    const Ref<Node> car = Node::Create("car", {}, [](Node& root) {
        root.AddComponent<Recorder>();
        root.AddChild("door").AddComponent<Recorder>();
        EXPECT_THAT(calls, IsEmpty()) << "nothing wakes before the template is complete";
    });
    // All wake before any is enabled, so a component can rely on its neighbours being awake in
    // OnEnable.
    EXPECT_THAT(TakeCalls(), ElementsAre("car wake", "door wake", "car enable", "door enable"));

    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("car start", "door start", "car step", "door step", "car frame", "door frame",
                                         "car late", "door late"));

    // The door is switched off on its own account. The car going off and on afterwards therefore
    // brings no further call for it.
    car->Find("door")->SetActive(false);
    car->SetActive(false);
    car->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("door disable", "car disable", "car enable"));

    car->Destroy();
    // Destroy only marks the node: it can still be found, and it goes through one more full frame
    // before its hooks for the end run. The door, already disabled, gets only its destroy.
    EXPECT_TRUE(scenes.FindByName("car"));
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("car step", "car frame", "car late", "car disable", "car destroy", "door destroy"));
    EXPECT_FALSE(car);
}

TEST_F(Nodes, DestructionCanWaitOrTakeOnlyAComponentAndLeavesNothingBehind) {
    const int before = Object::LiveCount();
    const Ref<Node> node = Node::Create("node");
    const Ref<Panel> panel = node->AddChild("child").AddComponent<Panel>();
    // Takes the component alone and leaves its node, which still counts as a child below.
    panel->Destroy();
    node->Destroy(0.5f);

    RunSeconds(0.4);
    EXPECT_FALSE(panel);
    EXPECT_EQ(node->ChildCount(), 1);
    RunSeconds(0.1);
    EXPECT_FALSE(node);
    // The count of live objects is back where it began, so no node or component is kept alive by a
    // leftover reference.
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Nodes, AHookMayFailOrDestroyItsOwnNode) {
    // The error is logged and stops neither the other components nor the frame.
    Node::Create("failing").AddComponent<Panel>().onFrame = [] { throw Error("flat tyre"); };
    Panel& leaving = Node::Create("leaving").AddComponent<Panel>();
    leaving.onFrame = [&] {
        leaving.GetNode().DestroyNow();
        // Reads a member after the node was destroyed: the component, and this very function
        // stored in it, must last until the hook returns.
        calls.push_back(std::to_string(leaving.blinks));
    };
    Node::Create("last").AddComponent<Recorder>();

    RunFrames();
    EXPECT_LOGGED_ERROR("flat tyre");
    EXPECT_THAT(calls, testing::IsSupersetOf({"0", "last frame"}));
}

TEST_F(Nodes, SearchesFindBasesAndInterfacesDepthFirst) {
    Node& car = Node::Create("car");
    Node& left = car.AddChild("left");
    const Ref<Paintable> deep = left.AddChild("skin").AddComponent<Door>();
    const Ref<Paintable> shallow = car.AddChild("right").AddComponent<Panel>();

    // Depth first means that the skin below left comes before right, although it lies one level
    // deeper.
    EXPECT_THAT(car.GetComponentsInChildren<Paintable>(), ElementsAre(deep, shallow));
    left.SetActive(false);
    EXPECT_EQ(scenes.FindFirst<Paintable>(), shallow);
    EXPECT_EQ(car.GetComponentInChildren<Paintable>(Inactive::Include), deep);
    EXPECT_EQ(car.Find("left/skin")->Path(), "car/left/skin");

    // An index of -1 puts the node last among its siblings, which turns the order of the search
    // round.
    left.SetSiblingIndex(-1);
    EXPECT_THAT(car.GetComponentsInChildren<Paintable>(Inactive::Include), ElementsAre(shallow, deep));
    EXPECT_THAT([&] { car.SetParent(left); }, FailsWith("lies within it"));
}

TEST_F(Nodes, ReparentingKeepsTheWorldPoseAlsoIntoAMirror) {
    Node& mirror = Node::Create("mirror");
    mirror.SetPose({1, 2, 3}, FromEuler({10, 70, 0}));
    // The sizes are equal on all axes, so the turned part is mirrored but not skewed and its pose
    // can be kept exactly.
    mirror.SetLocalScale({-2, 2, 2});
    Node& part = Node::Create("part");
    part.SetPose({4, 0, 1}, FromEuler({20, 30, 40}));
    const Vec3 corner = part.TransformPoint({1, 2, 3});

    part.SetParent(mirror);
    EXPECT_THAT(part.TransformPoint({1, 2, 3}), IsNear(corner));
    EXPECT_THAT(part.InverseTransformPoint(corner), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(TransformPoint(part.InverseWorldMatrix(), corner), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(part.EulerAngles(), IsNear(Vec3(20, 30, 40), 0.01f));

    const Vec3 local = part.LocalPosition();
    // Now the local numbers are kept and the place in the world changes: without a parent, the
    // former local position is the world position.
    part.SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(part.Position(), local);

    // A scale of zero cannot be undone, so the pose cannot be kept. It must still not turn into
    // infinities or NaN.
    mirror.SetLocalScale({0, 1, 1});
    part.SetParent(mirror);
    EXPECT_TRUE(IsFinite(part.Position()) && IsFinite(part.LocalScale()));
}

TEST_F(Nodes, EulerAnglesComeBackExactlyAsGiven) {
    Node& node = Node::Create("node");
    node.SetLocalEulerAngles({123.456f, -90, 720.5f});
    node.SetParent(Node::Create("holder"));
    node.SetLocalPosition({1, 2, 3});
    // Angles come back between 0 and 360: -90 as 270 and 720.5 as 0.5. The comparison is exact, so
    // they cannot have been worked out again from a rotation, which would round them.
    EXPECT_EQ(node.LocalEulerAngles(), Vec3(123.456f, 270, 0.5f));
    EXPECT_EQ(node.Clone().EulerAngles(), Vec3(123.456f, 270, 0.5f));
}

TEST_F(Nodes, ACloneRefersToItsOwnPartsAndNeedsConsent) {
    Node& outside = Node::Create("outside");
    Node& door = Node::Create("door");
    Panel& panel = door.AddComponent<Panel>();
    panel.hinge = door.AddChild("hinge", {0, 1, 0});
    panel.elsewhere = outside;

    // The copy is placed below its own original. It must hold the door and hinge alone, two nodes,
    // and not take itself in as well.
    Node& copy = door.Clone(door);
    EXPECT_EQ(copy.Subtree().size(), 2u);
    EXPECT_EQ(copy.GetComponent<Panel>()->hinge, copy.Find("hinge"));
    EXPECT_EQ(copy.GetComponent<Panel>()->elsewhere, Ref(outside));

    door.Find("hinge")->AddComponent<Door>();
    EXPECT_THAT([&] { door.Clone(outside); }, FailsWith("door/hinge: its Door does not override Clone"));
    // The refusal comes before anything is made, so no half copy is left below the new parent.
    EXPECT_EQ(outside.ChildCount(), 0);
}

TEST_F(Nodes, RoutinesDelayedCallsAndTweensEndWithTheirComponent) {
    // Holding the component here lets its counters be read after it is destroyed. The last line
    // then checks that nobody else still holds it.
    const auto panel = Share(&Node::Create("node").AddComponent<Panel>());
    int repeats = 0;
    float slide = 0;
    panel->StartRoutine(panel->Blink());
    panel->CallRepeatedly(0, 0.1f, [&] { ++repeats; });
    panel->CallAfter(1, [] { ADD_FAILURE(); });
    TweenField(*panel, slide, 1, 1).SetEase(Ease::Linear);

    RunSeconds(0.25);
    // Switching the node off stops the routine at 2 pauses, while repeated calls and tweens go on
    // for the 0.1 seconds until destruction. That makes calls at 0, 0.1, 0.2 and 0.3, and a slide
    // of 0.25 + 0.1 = 0.35.
    panel->GetNode().SetActive(false);
    RunSeconds(0.1);
    panel->DestroyNow();
    RunSeconds(1);
    EXPECT_EQ(panel->blinks, 2);
    EXPECT_EQ(repeats, 4);
    EXPECT_NEAR(slide, 0.35f, 1e-3f);
    EXPECT_EQ(panel.use_count(), 1);
}

TEST_F(Nodes, ATurnGoesTheShortWayOrBeyond360) {
    Node& shortest = Node::Create("shortest");
    Node& beyond = Node::Create("beyond");
    // The short way to 340 is 20 backwards, so halfway is -10, read as 350. Beyond 360 the turn
    // really goes through 500, and halfway is 250.
    TweenLocalEulerAngles(shortest, {0, 340, 0}, 1).SetEase(Ease::Linear);
    TweenLocalEulerAngles(beyond, {0, 500, 0}, 1, Turn::Beyond360).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(shortest.LocalEulerAngles().y, 350, 0.01f);
    EXPECT_NEAR(beyond.LocalEulerAngles().y, 250, 0.01f);
}

TEST_F(Nodes, ScenesLoadSinglyOrBesideEachOtherAndSparePersistentNodes) {
    const auto record = [](Node& root) { root.AddComponent<Recorder>(); };
    // A template under this path is what LoadScene finds by the scene's name. Both must live as
    // long as scenes are loaded from them.
    const Template city("Scenes/TestCity", record);
    const Template sky("Scenes/TestSky", record);
    const Ref<Node> music = Node::Create("music");
    music->KeepAcrossScenes();
    const Ref<Node> old = Node::Create("old");

    const Ref<Scene> cityScene = Await(LoadScene("TestCity"));
    EXPECT_THAT(calls, testing::Contains("TestCity start"));
    EXPECT_FALSE(old);

    const Ref<Scene> skyScene = Await(LoadScene("TestSky", LoadMode::Additive));
    EXPECT_EQ(Ref(scenes.ActiveScene()), cityScene);
    // New nodes go into the active scene, so car and cloud both start in the sky. Only the car is
    // moved out, and the cloud goes when that scene is unloaded.
    scenes.SetActiveScene(*skyScene);
    const Ref<Node> car = Node::Create("car");
    const Ref<Node> cloud = Node::Create("cloud");
    car->MoveToScene(*cityScene);

    Await(SceneTree::Unload(skyScene));
    EXPECT_THAT(calls, testing::IsSupersetOf({"TestSky disable", "TestSky destroy"}));
    EXPECT_TRUE(car && music && !cloud && !skyScene);
    // Unloading the active scene hands its role to the one that is left.
    EXPECT_EQ(Ref(scenes.ActiveScene()), cityScene);
    EXPECT_THAT([&] { Await(LoadScene("Nowhere")); }, FailsWith("There is no scene Nowhere"));
}

} // namespace
} // namespace engine
