#pragma once

#include "engine/math/geometry.h"
#include "engine/math/math_json.h"
#include "wire/prelude.h"

namespace wire {

/// Where things are in the city beside its model: the bake works it out from the plan and writes it, and the game
/// reads it (docs/content.md). Its fields are described here rather than in a source file, so that the wire's own
/// library, which the server links, needs none of the maths.
struct CityLayout {
    /// Something that stands in the city. With a yaw of 0 its front looks along -Z.
    struct Placement {
        std::string kind;
        engine::Vec3 position;
        float yaw = 0;

        engine::Quat Rotation() const { return engine::FromEuler({0, yaw, 0}); }

        void Describe(Fields& fields) {
            fields("kind", kind);
            fields("position", position);
            fields("yaw", yaw);
        }
    };

    float roadWidth = 0;
    std::vector<engine::Vec3> roadPoints; ///< along the middle of the roads
    std::vector<std::array<int, 2>> roadLinks;
    std::vector<engine::Vec3> spawnPoints; ///< in the right lane of roads that run along +Z
    std::vector<engine::Vec3> contestSites;
    std::vector<Placement> props;
    std::vector<Placement> parkedCars;
    engine::Vec2 mapMin; ///< the (x, z) that the corners of "City/Map" show
    engine::Vec2 mapMax;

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
