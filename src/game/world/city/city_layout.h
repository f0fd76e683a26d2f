#pragma once

#include "engine/math/geometry.h"
#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

/// Where things are in the city, as the bake has worked it out from the plan.
struct CityLayout {
    /// With a yaw of 0 its front looks along -Z.
    struct Placement {
        std::string kind;
        Vec3 position;
        float yaw = 0;

        Quat Rotation() const { return FromEuler({0, yaw, 0}); }

        void Describe(Fields& fields) {
            fields("kind", kind);
            fields("position", position);
            fields("yaw", yaw);
        }
    };

    /// Read once, and kept for the run. An error when the city has not been baked.
    static const CityLayout& Get();

    float roadWidth = 0;
    std::vector<Vec3> roadPoints; ///< along the middle of the roads
    std::vector<std::array<int, 2>> roadLinks;
    std::vector<Vec3> spawnPoints; ///< in the right lane of roads that run along +Z
    std::vector<Vec3> contestSites;
    std::vector<Placement> props;
    std::vector<Placement> parkedCars;
    Vec2 mapMin; ///< the (x, z) that the corners of "City/Map" show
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

} // namespace game
