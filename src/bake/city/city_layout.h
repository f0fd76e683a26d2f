#pragma once

#include "bake/prelude.h"
#include "engine/math/math_json.h"

namespace bake {

/// Something that stands in the city. With a yaw of 0 its front looks along -Z.
struct Placement {
    std::string kind;
    Vec3 position;
    float yaw = 0;

    void Describe(Fields& fields) {
        fields("kind", kind);
        fields("position", position);
        fields("yaw", yaw);
    }
};

/// What the game needs to know of the city beside its model. docs/content.md explains it.
struct CityLayout {
    float roadWidth = 0;
    std::vector<Vec3> roadPoints;
    std::vector<std::array<int, 2>> roadLinks;
    std::vector<Vec3> spawnPoints;
    std::vector<Vec3> contestSites;
    std::vector<Placement> props;
    std::vector<Placement> parkedCars;
    Vec2 mapMin;
    Vec2 mapMax;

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

} // namespace bake
