#pragma once

#include "wire/prelude.h"

#include <array>
#include <string>
#include <vector>

namespace wire {

/// Where things are in the city beside its model: the bake works it out from the plan and writes it, and the game
/// reads it (docs/content.md). The wire knows no vectors, so whoever reads it names the point types, which must read
/// and write themselves as JSON; the bake and the game both give the engine's.
template <class Point3, class Point2>
struct CityLayoutOf {
    /// Something that stands in the city. With a yaw of 0 its front looks along -Z.
    struct Placement {
        std::string kind;
        Point3 position;
        float yaw = 0; ///< degrees about +Y

        void Describe(Fields& fields) {
            fields("kind", kind);
            fields("position", position);
            fields("yaw", yaw);
        }
    };

    float roadWidth = 0;
    std::vector<Point3> roadPoints; ///< along the middle of the roads
    std::vector<std::array<int, 2>> roadLinks;
    std::vector<Point3> spawnPoints; ///< in the right lane of roads that run along +Z
    std::vector<Point3> contestSites;
    std::vector<Placement> props;
    std::vector<Placement> parkedCars;
    Point2 mapMin; ///< the (x, z) that the corners of "City/Map" show
    Point2 mapMax;

    void Describe(Fields& fields) {
        fields("roadWidth", roadWidth);
        fields("roadPoints", roadPoints);
        fields("roadLinks", roadLinks);
        fields("spawnPoints", spawnPoints);
        fields("contestSites", contestSites);
        fields("props", props);
        fields("parkedCars", parkedCars);
        fields("mapMin", mapMin);
        fields("mapMax", mapMax);
    }
};

} // namespace wire
