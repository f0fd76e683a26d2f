/*
 * Drives a simulated car through its own input hub along the city's roads and fails with a place
 * on the map when it goes wrong. CoveringDrives first turns the layout's links into chains of
 * point indices, and the test turns each chain into a path of positions. Drive then puts the one
 * shared car at the start of a path and, frame by frame, asks LaneAhead for a point to steer at
 * and TurnAhead for a reason to slow down, sets the controls, runs the frame and checks the
 * result. The index of the current leg carries progress between these calls and only moves
 * forward.
 */
#include "engine/async/time.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/city_scenery.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

#include <set>

namespace game {
namespace {

/// Chains of links that together hold each link of the roads once, each as long as it goes on unbroken, and
/// preferring the straightest way on at a junction.
std::vector<std::vector<int>> CoveringDrives(const CityLayout& layout) {
    // Each link is entered from both ends, so equal_range finds the ways on from a point whichever
    // way round the layout stores the link.
    std::multimap<int, int> next;
    for (const auto [a, b] : layout.roadLinks) {
        next.emplace(a, b);
        next.emplace(b, a);
    }
    std::set<std::pair<int, int>> driven;
    // The smaller index goes first in the key, so a link driven from 7 to 3 counts as driven from
    // 3 to 7 too.
    const auto drive = [&](int a, int b) { driven.insert({std::min(a, b), std::max(a, b)}); };
    const auto isDriven = [&](int a, int b) { return driven.contains({std::min(a, b), std::max(a, b)}); };

    std::vector<std::vector<int>> drives;
    for (const auto [first, second] : layout.roadLinks) {
        if (isDriven(first, second))
            continue;
        // A chain grows at its back alone. Road that lies before `first` is left for a later turn
        // of the outer loop, which starts a chain of its own there.
        std::vector<int> points{first, second};
        drive(first, second);
        for (;;) {
            const int from = points[points.size() - 2];
            const int at = points.back();
            const Vec3 heading = Normalized(layout.roadPoints[at] - layout.roadPoints[from]);
            std::optional<int> best;
            // Lower than any dot product of two unit vectors, which is at least -1, so even a
            // hairpin is taken when it is the one link left.
            float straightest = -2;
            for (auto [it, end] = next.equal_range(at); it != end; ++it) {
                const float straightness =
                    glm::dot(heading, Normalized(layout.roadPoints[it->second] - layout.roadPoints[at]));
                // Driven links are passed over, so each round uses up one link and the loop must
                // end. On a tie the first one found stays.
                if (!isDriven(at, it->second) && straightness > straightest) {
                    straightest = straightness;
                    best = it->second;
                }
            }
            if (!best)
                break;
            drive(at, *best);
            points.push_back(*best);
        }
        drives.push_back(std::move(points));
    }
    return drives;
}

class CityDrive : public testing_support::SceneTest {
protected:
    // The members below are built before this body runs, so the city stands and the car is spawned
    // by the time the node goes. Left in place, that ground could hold the car up where the city
    // has a hole.
    CityDrive() { scenes.FindByName("Ground")->DestroyNow(); }

    /// A point of the right-hand lane, `ahead` metres on from the nearest point of the path.
    Vec3 LaneAhead(const std::vector<Vec3>& path, size_t& leg, Vec3 position, float ahead) const {
        constexpr float keepRight = 2.5f; // metres from the middle of the road
        // Moves to the next leg once the car has passed the end of this one, measured along the
        // leg's direction. It stops at the last leg, so path[leg + 1] stays valid; the path needs
        // at least two points.
        while (leg + 1 < path.size() - 1 && glm::dot(position - path[leg + 1], path[leg + 1] - path[leg]) > 0)
            ++leg;
        size_t at = leg;
        // The car's position projected onto the leg, which takes out its sideways offset from the
        // middle of the road.
        Vec3 point = path[at] + Normalized(path[at + 1] - path[at]) *
                                    glm::dot(position - path[at], Normalized(path[at + 1] - path[at]));
        // Spends the distance leg by leg. With 9 m to go and 4 m left on this leg, the point moves
        // to the joint and then 5 m along the next leg. On the last leg it stops at the end of the
        // path.
        for (float left = ahead; at + 1 < path.size();) {
            const float rest = glm::distance(point, path[at + 1]);
            if (rest >= left) {
                point += Normalized(path[at + 1] - path[at]) * left;
                break;
            }
            left -= rest;
            point = path[at + 1];
            if (at + 2 < path.size())
                ++at;
            else
                break;
        }
        // `at` is now the leg the point lies on, so the shift to the right follows the road there
        // and not where the car is.
        const Vec3 along = Normalized(path[at + 1] - path[at]);
        return point + Normalized(glm::cross(axis::up, along)) * keepRight;
    }

    /// How sharply the road turns within `distance` metres ahead, in degrees.
    static float TurnAhead(const std::vector<Vec3>& path, size_t leg, float distance) {
        // Compares the legs before and after each point in reach. Reach is measured in a straight
        // line from the start of the current leg, not from the car, and the search ends at the
        // first point beyond it.
        float sharpest = 0;
        for (size_t i = leg + 1; i + 1 < path.size() && glm::distance(path[leg], path[i]) < distance; ++i)
            sharpest = std::max(sharpest, Angle(path[i] - path[i - 1], path[i + 1] - path[i]));
        return sharpest;
    }

    /// Steers the car from the start of the path to its end, as a calm driver would, and says what went wrong.
    std::string Drive(const std::vector<Vec3>& path) {
        constexpr float cruise = 40, corner = 18; // km/h
        size_t leg = 0;
        const Vec3 start = LaneAhead(path, leg, path[0], 0);
        car.TeleportAt(start + axis::up * 0.3f, LookRotation(path[1] - path[0]));
        float stuckFor = 0;
        // The corner speed is 5 m/s, so each point adds 0.5 * 18.3 / 5 = 1.83 s to the 20 s: a
        // path of 10 points gets 38.3 s.
        const float patience = 20 + 0.5f * static_cast<float>(path.size()) * 18.3f / (corner / 3.6f);
        for (float seconds = 0; seconds < patience; seconds += Time::FixedDelta()) {
            const Vec3 position = car.GetNode().Position();
            const Vec3 target = LaneAhead(path, leg, position, 9);
            // Being near the end counts only on the last leg; otherwise a path that loops back
            // past its end would finish early.
            if (leg + 2 >= path.size() && glm::distance(position, path.back()) < 12)
                return "";

            const Vec3 toTarget = target - position;
            // atan2 of x over z gives a yaw that is zero along +z. The steering is in proportion
            // to the error: 15 degrees off gives half lock, 30 or more gives full lock.
            const float error = DeltaAngle(car.GetNode().EulerAngles().y, Degrees(std::atan2(toTarget.x, toTarget.z)));
            hub.UpdateSteerInput(Clamp(error / 30, -1.0f, 1.0f));
            const float wanted = TurnAhead(path, leg, 30) > 30 ? corner : cruise;
            const float speed = controller.SpeedInHour();
            hub.SetThrottleInput(speed < wanted ? 1.0f : 0.0f);
            // Between the wanted speed and 8 km/h above it the car coasts, so throttle and brake
            // are not pressed together.
            hub.SetBrakeReverseInput(speed > wanted + 8 ? 1.0f : 0.0f);
            RunFrames();

            const Vec3 now = car.GetNode().Position();
            // An up vector with y below 0.8 means a tilt of more than about 37 degrees.
            if (car.GetNode().Up().y < 0.8f)
                return fmt::format("rolled over at ({:.0f}, {:.0f})", now.x, now.z);
            // The ray starts 20 m above the car and ends 20 m below it, so it still finds the road
            // when the car has sunk beneath it.
            const auto road =
                ground.physics.Raycast({now + axis::up * 20.0f, axis::down}, 40, {LayerMask{Layer::Default}, false});
            if (!road || now.y < road->point.y - 0.5f)
                return fmt::format("fell through at ({:.0f}, {:.0f})", now.x, now.z);
            // The first 3 seconds are left for pulling away. After that, one frame at 4 km/h or
            // more sets the count back to zero.
            stuckFor = seconds > 3 && speed < 4 ? stuckFor + Time::FixedDelta() : 0;
            if (stuckFor > 2)
                return fmt::format("snagged at ({:.0f}, {:.0f})", now.x, now.z);
            // On a straight, a car in its lane is about 9 m from its target, so 16 m is reached
            // only by straying well off it. Height is left out.
            if (glm::distance(Vec2(now.x, now.z), Vec2(target.x, target.z)) > 16)
                return fmt::format("left the road at ({:.0f}, {:.0f})", now.x, now.z);
        }
        return "ran out of time";
    }

    // The order of these members matters: the car is spawned from the ground and the layout, the
    // hub comes from the ground and the controller from the car.
    testing_support::TestGround ground;
    const Ref<Node> city = Node::Create("City", {}, &BuildCityScenery);
    const CityLayout& layout = CityLayout::Get();
    CarSettings& car = ground.SpawnStock("Bellwether", layout.spawnPoints.front() + axis::up * 0.3f);
    MainInputManager& hub = *ground.controls.hub;
    MyVehicleController& controller = *car.myVehicleController;
};

TEST_F(CityDrive, ACarSteeredAlongEveryRoadNeverSnagsOrFallsThrough) {
    RunSeconds(1);
    int links = 0;
    for (const std::vector<int>& drive : CoveringDrives(layout)) {
        std::vector<Vec3> path;
        for (const int point : drive)
            path.push_back(layout.roadPoints[point]);
        // Counted before the stubs are skipped, since the sum below covers them too. A chain of n
        // points holds n - 1 links.
        links += static_cast<int>(path.size()) - 1;
        if (path.size() < 3)
            continue; // a stub between two junctions, driven on the way along the roads that meet there
        const std::string fault = Drive(path);
        EXPECT_EQ(fault, "") << "on the way from point " << drive.front() << " to " << drive.back();
    }
    // Shows that the chains cover the layout exactly: a link left out, or one taken twice, would
    // change the sum.
    EXPECT_EQ(links, std::ssize(layout.roadLinks));
}

} // namespace
} // namespace game
