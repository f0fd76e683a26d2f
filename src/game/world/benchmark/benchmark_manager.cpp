/*
 * Builds a closed camera route along the city's roads and flies it while recording frame times.
 * The template computes the route once and turns it into waypoint nodes. Init then places the
 * camera, waits, and sets isStarted, which is what lets Update move and measure. The run ends when
 * its time is up or StopBenchmark is called, and the callback can then read the metrics.
 */
#include "game/world/benchmark/benchmark_manager.h"

#include "engine/assets/templates.h"
#include "engine/async/waits.h"
#include "engine/platform/device.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/status/fps_display.h"
#include "game/world/benchmark/benchmark_service.h"
#include "game/world/city/city_layout.h"

#include <set>

namespace game {
namespace {

constexpr float eyeHeight = 2.5f; // metres above the road, about where a driver sits
constexpr int legsOut = 100;      // of the road graph, before the route turns back

/// From the road point nearest the middle of the city, at each crossing along the link that turns least of those not
/// flown yet; then back the same way, so that the route ends where it began.
std::vector<Vec3> RoadRoute(const CityLayout& city) {
    const std::vector<Vec3>& points = city.roadPoints;
    if (points.empty())
        return {};
    // Each link is entered at both ends, so that roads can be flown either way.
    std::vector<std::vector<int>> links(points.size());
    for (const auto& [a, b] : city.roadLinks) {
        links.at(a).push_back(b);
        links.at(b).push_back(a);
    }
    // Height is left out, so a raised road counts by its distance on the map.
    int at = static_cast<int>(
        std::ranges::min_element(points, {}, [](Vec3 p) { return LengthSquared(Vec3(p.x, 0, p.z)); }) - points.begin());
    Vec2 heading{0, 1};
    std::set<std::pair<int, int>> flown;
    std::vector<int> route{at};
    for (int leg = 0; leg < legsOut; ++leg) {
        int best = -1;
        float bestScore = -infinity;
        for (const int next : links[at]) {
            const Vec2 along = Normalized(Vec2(points[next].x - points[at].x, points[next].z - points[at].z));
            // The dot product lies between -1 and 1, so a flown link scores at most -2, below even
            // a full turn back on a new one at -1. Flown links are therefore taken only when
            // nothing new leads on.
            const float score = glm::dot(along, heading) - (flown.contains({at, next}) ? 3.f : 0.f);
            if (score > bestScore)
                std::tie(best, bestScore) = std::tuple(next, score);
        }
        if (best < 0)
            break;
        // Both directions are marked, or the way straight back would still count as new.
        flown.insert({at, best});
        flown.insert({best, at});
        heading = Normalized(Vec2(points[best].x - points[at].x, points[best].z - points[at].z));
        route.push_back(at = best);
    }
    std::vector<Vec3> positions;
    for (const int point : route)
        positions.push_back(points[point] + axis::up * eyeHeight);
    // Leaves out the turning point, which is already the last position, and the start, which the
    // flight reaches by wrapping round. A route A, B, C, D becomes A, B, C, D, C, B.
    for (int i = std::ssize(route) - 2; i > 0; --i)
        positions.push_back(points[route[i]] + axis::up * eyeHeight);
    return positions;
}

const Template camera("Benchmark/BenchmarkCamera", [](Node& node) {
    auto& benchmark = node.AddComponent<BenchmarkManager>();
    const std::vector<Vec3> route = RoadRoute(CityLayout::Get());
    for (int i = 0; i < std::ssize(route); ++i) {
        // The last waypoint looks towards the first. Dropping the height difference below keeps
        // the camera level on slopes.
        const Vec3 ahead = route[(i + 1) % route.size()] - route[i];
        Node& waypoint = node.AddChild(fmt::format("Waypoint{}", i), route[i]);
        waypoint.SetRotation(LookRotation(Vec3(ahead.x, 0, ahead.z)));
        benchmark.waypoints.push_back(waypoint);
    }
});

} // namespace

Task<> BenchmarkManager::Init(Ref<Node> flown, Action onBenchmarkFinished) {
    camera = flown;
    analyzer = {};
    onFinishedCallback = std::move(onBenchmarkFinished);
    engine::KeepScreenAwake(true);
    if (!waypoints.empty())
        camera->SetPose(waypoints.front()->Position(), waypoints.front()->Rotation());

    // The camera already stands at the first waypoint during this wait, and Update does nothing
    // yet, so these frames stay out of the figures.
    co_await Delay(settings.delayBeforeCollectFirstData);
    isStarted = true;
    startTime = Time::Now();
    timeLeft = static_cast<float>(benchmarkTimeInSec);
    FPSDisplay::CreateInstance();
}

void BenchmarkManager::Update() {
    if (!isStarted)
        return;
    // Worked out afresh from the start time each frame, so a shortened run takes effect at once:
    // cut to 60 seconds after 100, it leaves -40 and stops.
    timeLeft = static_cast<float>(startTime + benchmarkTimeInSec - Time::Now());
    FlyAndRecord();
    if (timeLeft <= 0) {
        timeLeft = 0;
        StopBenchmark();
    }
}

void BenchmarkManager::FlyAndRecord() {
    constexpr float arrived = 0.1f; // metres
    if (currentWaypointIndex >= std::ssize(waypoints)) {
        currentWaypointIndex = 0;
        return;
    }
    const Node& waypoint = *waypoints[currentWaypointIndex];
    const float frameTime = Time::UnscaledDelta();
    // One step serves as metres for the move and degrees for the turn. It follows game time, while
    // the measurement uses unscaled time.
    const float step = settings.speed * Time::Delta();
    camera->SetPose(MoveTowards(camera->Position(), waypoint.Position(), step),
                    RotateTowards(camera->Rotation(), waypoint.Rotation(), step));
    if (glm::distance(camera->Position(), waypoint.Position()) < arrived)
        ++currentWaypointIndex;
    // Guards the division. A frame of 0.03 seconds is recorded as 33 frames a second and 30
    // milliseconds.
    if (frameTime > 0)
        analyzer.AddStat(static_cast<int>(1 / frameTime), frameTime * 1000.0);
}

void BenchmarkManager::StopBenchmark() {
    // Cleared before the callback, so that if the callback destroys this component, OnDestroy does
    // not restore the settings a second time.
    isStarted = false;
    ApplySettings::DisplayFPS();
    engine::KeepScreenAwake(false);
    if (onFinishedCallback)
        onFinishedCallback();
}

void BenchmarkManager::OnDestroy() {
    if (!isStarted)
        return;
    ApplySettings::DisplayFPS();
    engine::KeepScreenAwake(false);
}

Task<> BenchmarkManager::SendBenchmarkResults() {
    co_await Services::Get<BenchmarkService>()->SendReport(benchmarkTimeInSec, GetMetrics());
}

} // namespace game
