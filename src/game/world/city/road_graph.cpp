/*
 * Finds the shortest way over a network of straight two-way roads. The constructor checks the
 * links and turns them into neighbour lists; Route then moves both ends onto their nearest links,
 * runs Dijkstra's search backwards from the goal, and follows the chain of next points forwards
 * from the start.
 */
#include "game/world/city/road_graph.h"

#include "engine/base/errors.h"
#include "engine/math/geometry.h"

#include <queue>

namespace game {

// The size of neighbours is taken from the member points, which must therefore stay declared
// before it in the class.
RoadGraph::RoadGraph(std::vector<Vec3> roadPoints, std::vector<Link> roadLinks)
    : points(std::move(roadPoints)), links(std::move(roadLinks)), neighbours(points.size()) {
    for (const auto [a, b] : links) {
        if (std::min(a, b) < 0 || std::max(a, b) >= WaypointCount())
            throw Error("The road from point {} to point {} leads nowhere", a, b);
        neighbours[a].push_back(b);
        neighbours[b].push_back(a);
    }
}

// Needs at least one link, which Route makes sure of first. On a tie the earlier link wins.
RoadGraph::Spot RoadGraph::NearestSpot(Vec3 position) const {
    Spot nearest{links.front(), points[links.front()[0]]};
    for (const Link& link : links) {
        const Vec3 a = points[link[0]];
        const Vec3 b = points[link[1]];
        const Vec3 candidate = Lerp(a, b, NearestFractionOnSegment(a, b, position));
        if (LengthSquared(candidate - position) < LengthSquared(nearest.position - position))
            nearest = {link, candidate};
    }
    return nearest;
}

std::vector<Vec3> RoadGraph::Route(Vec3 from, Vec3 to) const {
    if (links.empty())
        return {};
    const Spot start = NearestSpot(from);
    const Spot goal = NearestSpot(to);
    // Both spots lie on one straight link, so the piece between them is the whole way.
    if (start.link == goal.link)
        return {start.position, goal.position};

    // The search spreads from the goal, so that each point ends up knowing its next one.
    constexpr int none = -1;
    std::vector<float> remaining(points.size(), infinity);
    std::vector<int> next(points.size(), none);
    using Visit = std::pair<float, int>;
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> frontier;
    const auto offer = [&](int point, float distance, int onward) {
        // A point may wait in the queue several times. Outdated entries do no harm, since they
        // offer their neighbours nothing shorter.
        if (distance >= remaining[point])
            return;
        remaining[point] = distance;
        next[point] = onward;
        frontier.emplace(distance, point);
    };
    // The goal lies somewhere along its link, so both ends of that link start the search, each
    // with its own distance to the goal.
    for (const int end : goal.link)
        offer(end, glm::distance(points[end], goal.position), none);
    while (!frontier.empty()) {
        const auto [distance, point] = frontier.top();
        frontier.pop();
        for (const int neighbour : neighbours[point])
            offer(neighbour, distance + glm::distance(points[point], points[neighbour]), point);
    }

    // The nearer end is not always the better one: with ends 10 and 30 away that have 50 and 20
    // still to go, the totals are 60 and 50, and the farther end wins.
    const int first = *std::ranges::min_element(
        start.link, {}, [&](int end) { return glm::distance(start.position, points[end]) + remaining[end]; });
    if (remaining[first] == infinity)
        return {};
    std::vector<Vec3> route{start.position};
    for (int point = first; point != none; point = next[point])
        route.push_back(points[point]);
    route.push_back(goal.position);
    // A spot that falls exactly on a road point would otherwise appear twice in a row.
    route.erase(std::ranges::unique(route).begin(), route.end());
    return route;
}

} // namespace game
