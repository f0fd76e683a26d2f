#pragma once

#include "game/vehicle/reset/vehicle_teleport_strategy.h"

namespace game {

/// The middle lines of a city's roads, as points joined by straight, two-way links.
class RoadGraph final : public IWaypointGraph {
public:
    using Link = std::array<int, 2>;

    /// An error when a link names a point that is not there.
    RoadGraph(std::vector<Vec3> points, std::vector<Link> links);

    int WaypointCount() const override { return static_cast<int>(points.size()); }
    Vec3 WaypointPosition(int id) const override { return points.at(id); }
    std::vector<int> ConnectedWaypoints(int id) const override { return neighbours.at(id); }

    /// The shortest way by road, from the spot on a road nearest to `from` to the one nearest to `to`. Empty when
    /// no road joins them.
    std::vector<Vec3> Route(Vec3 from, Vec3 to) const;

private:
    struct Spot {
        Link link;
        Vec3 position;
    };

    Spot NearestSpot(Vec3 position) const;

    std::vector<Vec3> points;
    std::vector<Link> links;
    std::vector<std::vector<int>> neighbours;
};

} // namespace game
