/*
 * Turns a plan into a race along the city's roads and follows the player's car through it.
 * CreateAndLoadRace routes from start to finish, sets gates at even spacing, adds the finish and
 * draws the line, while RacePath does the measuring by length. A gate that the player's car enters
 * reports to the tracker on that car, and the tracker alone decides whether it counts, by
 * comparing the gate's index with its own. SetRace has to come before gates count, and Clear ends
 * the following and drops the callbacks.
 */
#include "game/events/races/checkpoint/racing_instance.h"

#include "engine/base/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/line_renderer.h"
#include "game/core/registry/registries.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/audio/sfx_scriptable.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/road_graph.h"
#include "game/world/props/checkpoint_target_world_ui.h"

namespace game {
namespace {

constexpr float gateHeight = 4.5f;
constexpr float gateDepth = 2;
constexpr float lineAboveRoad = 0.08f;

std::shared_ptr<Material> Glow() {
    return std::make_shared<Material>(Material{.look = Look::Unlit, .blend = Blend::Alpha});
}

// The points are in the node's own space, so the line moves and turns with the node.
LineRenderer& Line(Node& node, std::vector<Vec3> points, float width, Color color) {
    auto& line = node.AddComponent<LineRenderer>();
    line.points = std::move(points);
    line.inWorldSpace = false;
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = color;
    line.material = Glow();
    return line;
}

/// Two posts and a banner across the road, and the trigger between them.
CheckpointTrigger& AddGate(Node& parent, Vec3 position, Vec3 along, float width, Color color, bool isFinish) {
    Node& gate = parent.AddChild(isFinish ? "Finish" : "Checkpoint");
    gate.SetPosition(position);
    // The slope is dropped from the direction so that the posts stand upright on a hill too.
    gate.SetRotation(LookRotation(glm::normalize(Vec3(along.x, 0, along.z))));
    const float half = width / 2;
    Line(gate.AddChild("Left"), {Vec3(-half, 0, 0), Vec3(-half, gateHeight, 0)}, 0.35f, color);
    Line(gate.AddChild("Right"), {Vec3(half, 0, 0), Vec3(half, gateHeight, 0)}, 0.35f, color);
    Line(gate.AddChild("Banner"), {Vec3(-half, gateHeight, 0), Vec3(half, gateHeight, 0)}, 0.8f,
         isFinish ? colors::white : color);
    // Raised by half its height, so that the box stands on the road instead of being half sunk in
    // it.
    gate.AddComponent<BoxCollider>(Vec3(width, gateHeight, gateDepth), Vec3(0, gateHeight / 2, 0)).SetTrigger(true);
    auto& trigger = gate.AddComponent<CheckpointTrigger>();
    trigger.isFinish = isFinish;
    return trigger;
}

} // namespace

float RacePath::Length() const {
    float length = 0;
    for (size_t i = 1; i < knots.size(); ++i)
        length += glm::distance(knots[i - 1], knots[i]);
    return length;
}

// Each stretch offers its nearest point, held between its ends, and the closest of these wins.
// With knots (0,0,0), (100,0,0) and (100,0,50), a car at (103,0,20) is 3 m from the second
// stretch, 20 m along it: (100 + 20) / 150 = 0.8. Repeated knots give a stretch of length 0, which
// must not be divided by.
float RacePath::ProgressAt(Vec3 position) const {
    if (knots.size() < 2)
        return 0;
    float best = infinity, bestAlong = 0, along = 0;
    for (size_t i = 1; i < knots.size(); ++i) {
        const Vec3 a = knots[i - 1], b = knots[i];
        const float span = glm::distance(a, b);
        const float t = span > 0 ? std::clamp(glm::dot(position - a, b - a) / (span * span), 0.0f, 1.0f) : 0;
        if (const float distance = glm::distance(position, a + (b - a) * t); distance < best) {
            best = distance;
            bestAlong = along + t * span;
        }
        along += span;
    }
    return along > 0 ? bestAlong / along : 0;
}

// Uses up the metres stretch by stretch. On knots (0,0,0), (100,0,0) and (100,0,50), 120 m leaves
// 20 after the first stretch and gives (100,0,20), heading along z. Needs at least one knot.
std::pair<Vec3, Vec3> RacePath::At(float metres) const {
    for (size_t i = 1; i < knots.size(); ++i) {
        const Vec3 a = knots[i - 1], b = knots[i];
        const float span = glm::distance(a, b);
        if (metres <= span && span > 0)
            return {a + (b - a) * (metres / span), (b - a) / span};
        metres -= span;
    }
    // Reached past the end, and also when rounding leaves a sliver of the full length, as it may
    // for the finish.
    const Vec3 last = knots.back();
    return {last, knots.size() > 1 ? glm::normalize(last - knots[knots.size() - 2]) : axis::forward};
}

// Only the local player's car counts; another car passing through must not advance this player's
// race.
void CheckpointTrigger::OnTriggerEnter(Collider& other) {
    const Ref<CarSettings> car = other.GetNode().GetComponent<CarSettings>();
    if (!car || !car->IsLocalPlayer())
        return;
    if (const Ref<RacerVehicleTracker> tracker = car->GetNode().GetComponent<RacerVehicleTracker>())
        tracker->OnGateEntered(*this);
}

RacingInstance& RacingInstance::CreateAndLoadRace(Node& parent, const CheckpointRacePlan& plan, Vec3 start,
                                                  Vec3 finish) {
    const std::vector<Vec3> route = Container::Get<RoadGraph>()->Route(start, finish);
    if (route.size() < 2)
        throw Error("No road joins the start and the finish of the race");
    Node& root = parent.AddChild("Race");
    // Placed before the knots are converted, since they are stored relative to this node.
    root.SetPosition(route.front());
    auto& race = root.AddComponent<RacingInstance>();
    for (const Vec3 knot : route)
        race.localKnots.push_back(root.InverseTransformPoint(knot));

    const RacePath path = race.WorldPath();
    const float width = CityLayout::Get().roadWidth;
    const Color gold = Color::Rgb(0xf5b83d);
    const float length = path.Length();
    // A gate nearer to the finish than half a spacing is left out. With 1000 m and a spacing of
    // 300, gates stand at 300 and 600, and 900 fails the limit of 850. The spacing must be above
    // zero, or the loop would not advance.
    for (float metres = plan.gateSpacing; metres < length - plan.gateSpacing / 2; metres += plan.gateSpacing) {
        const auto [at, along] = path.At(metres);
        CheckpointTrigger& gate = AddGate(root, at, along, width, gold, false);
        // The index equals the gate's place in the list, which is what the tracker compares with
        // its count.
        gate.Index = static_cast<int>(race.checkpointsList.size());
        race.checkpointsList.emplace_back(gate);
    }
    const auto [end, along] = path.At(length);
    // The finish stays out of the list, so the list's size is the number of gates to pass before
    // it.
    race.finishLine = AddGate(root, end, along, width, gold, true).GetNode();

    std::vector<Vec3> line;
    for (const Vec3 knot : race.localKnots)
        line.push_back(knot + Vec3(0, lineAboveRoad, 0));
    LineRenderer& drawn = Line(root.AddChild("Path"), std::move(line), 1.2f, gold.WithAlpha(0.45f));
    drawn.facing = axis::up;
    return race;
}

std::pair<Vec3, Quat> RacingInstance::StartPose() const {
    const auto [at, along] = WorldPath().At(0);
    return {at, LookRotation(glm::normalize(Vec3(along.x, 0, along.z)))};
}

RacePath RacingInstance::WorldPath() const {
    // The knots are kept under the race's node, which stands where the race starts: never take them as they are.
    RacePath path;
    for (const Vec3 knot : localKnots)
        path.knots.push_back(GetNode().TransformPoint(knot));
    return path;
}

// Leaves the callbacks as they are. The path is a copy in world space, so it would not follow a
// race node moved later.
void RacerVehicleTracker::SetRace(RacingInstance& racing, CheckpointTargetWorldUI& marker) {
    race = racing;
    path = racing.WorldPath();
    checkpointIndex = 0;
    currentProgress = 0;
    CurrentCheckpointTargetWorldUI = marker;
    Retarget();
}

void RacerVehicleTracker::Clear() {
    race = nullptr;
    path = {};
    OnCheckpointEnter = {};
    OnFinishEnter = {};
    CurrentCheckpointTargetWorldUI = nullptr;
}

void RacerVehicleTracker::Retarget() const {
    if (!race || !CurrentCheckpointTargetWorldUI)
        return;
    const auto& gates = race->GetCheckpoints();
    // An index equal to the number of gates is valid and means the finish.
    if (checkpointIndex < 0 || checkpointIndex > std::ssize(gates))
        return;
    if (checkpointIndex < std::ssize(gates))
        CurrentCheckpointTargetWorldUI->SetPosition(gates[checkpointIndex]->GetNode().Position(), "CHECKPOINT");
    else
        CurrentCheckpointTargetWorldUI->SetPosition(race->GetFinishPointTransform().Position(), "FINISH");
}

void RacerVehicleTracker::OnGateEntered(CheckpointTrigger& gate) {
    if (!race)
        return;
    const int gates = static_cast<int>(race->GetCheckpoints().size());
    if (gate.isFinish) {
        // With three gates the finish counts only once the index is 3; driven through earlier, it
        // stays active for later.
        if (checkpointIndex != gates)
            return;
        gate.GetNode().SetActive(false);
        if (OnFinishEnter)
            OnFinishEnter();
        return;
    }
    if (gate.Index != checkpointIndex) {
        LogInfo("Lost checkpoint");
        return;
    }
    // Only the collider goes, so the gate stays in view but cannot count twice. The index and the
    // marker move on before the callback, which therefore sees the new state.
    gate.GetNode().GetComponent<Collider>()->SetEnabled(false);
    ++checkpointIndex;
    LogInfo("On enter checkpoint :{}", checkpointIndex);
    Retarget();
    if (OnCheckpointEnter)
        OnCheckpointEnter();
    AudioEffectsDB::Load().checkpointSFX.Play({});
}

void RacerVehicleTracker::Update() {
    if (race)
        currentProgress = path.ProgressAt(GetNode().Position());
}

} // namespace game
