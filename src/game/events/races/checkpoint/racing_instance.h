#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/node.h"
#include "game/events/city/city_event_zones.h"

namespace game {

class CheckpointTargetWorldUI;
class RacerVehicleTracker;

/// A line through the city, measured along its length.
struct RacePath {
    std::vector<Vec3> knots; ///< in the world

    float Length() const;
    /// From 0 at the first knot to 1 at the last, of the point of the line nearest to `position`.
    float ProgressAt(Vec3 position) const;
    /// The point that far along, in metres, and the way the line runs there.
    std::pair<Vec3, Vec3> At(float metres) const;
};

/// A gate of a race, in its place in the order of gates. It tells the player's car when that drives through.
class CheckpointTrigger final : public Component, public TriggerListener {
public:
    int Index = 0;
    bool isFinish = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A race built in the city from its plan: the start, the gates in order along the road, the finish, and the line
/// between them. It is destroyed with its node when the race ends.
class RacingInstance final : public Component {
public:
    /// Along the city's roads from `start` to `finish`. An error when no road joins them.
    static RacingInstance& CreateAndLoadRace(Node& parent, const CheckpointRacePlan& plan, Vec3 start, Vec3 finish);

    const std::vector<Ref<CheckpointTrigger>>& GetCheckpoints() const { return checkpointsList; }
    const Node& GetFinishPointTransform() const { return *finishLine; }
    /// The start and the way the race sets off.
    std::pair<Vec3, Quat> StartPose() const;
    /// The line in the world, whatever the place of the race's own node.
    RacePath WorldPath() const;

    std::vector<Vec3> localKnots; ///< of the line, under the race's node
    std::vector<Ref<CheckpointTrigger>> checkpointsList;
    Ref<Node> finishLine;
};

/// Follows the player's car through a race: which gate comes next, the marker over it, and how far along the line
/// the car is. It lives on the car and serves one race after another.
class RacerVehicleTracker final : public Component {
public:
    void SetRace(RacingInstance& race, CheckpointTargetWorldUI& marker);
    /// Follows no race from now on.
    void Clear();
    /// Gates in the wrong order are ignored; each counts once.
    void OnGateEntered(CheckpointTrigger& gate);
    float GetCurrentProgressInPercents() const { return currentProgress * 100; }

    Action OnCheckpointEnter;
    Action OnFinishEnter;
    int checkpointIndex = 0; ///< the next gate, and the number passed
    float currentProgress = 0;
    Ref<CheckpointTargetWorldUI> CurrentCheckpointTargetWorldUI;

private:
    void Update() override;
    void Retarget() const;

    Ref<RacingInstance> race;
    RacePath path;
};

} // namespace game
