#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

enum class CutShape { NONE, BOX, SPHERE };

/// Groups of a car's meshes, as bit flags.
enum class CarLayers {
    BODY = 2,
    BODY_2 = 4,
    BED_BODY = 8,
    BED_GLASS = 16,
    GLASS = 32,
    ADDITIONAL_GLASS = 64,
    INTERIOR = 128,
    CHROME = 256,
    OTHER_DETAILS = 512,
    ALUMINUM = 1024,
    BODY_3 = 2048,
    LATHER_1 = 8192,
    LATHER_2 = 16384,
};

constexpr auto EnumValues(CarLayers) {
    using enum CarLayers;
    return std::array{BODY,   BODY_2,        BED_BODY, BED_GLASS, GLASS,    ADDITIONAL_GLASS, INTERIOR,
                      CHROME, OTHER_DETAILS, ALUMINUM, BODY_3,    LATHER_1, LATHER_2};
}

constexpr CarLayers operator|(CarLayers a, CarLayers b) {
    return CarLayers{static_cast<int>(a) | static_cast<int>(b)};
}

constexpr bool HasFlag(CarLayers layers, CarLayers flag) {
    return (layers | flag) == layers;
}

/// A box in the car's space, inside which some of its meshes are cut away.
struct CutOperation {
    Vec3 position;
    Vec3 rotation;
    Vec3 scale;                      ///< of a unit cube
    CutShape shape = CutShape::NONE; ///< stored only: every cut is a box
    CarLayers layers{};

    void Describe(Fields& fields) {
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("shape", shape);
        fields("layers", layers);
    }
};

} // namespace game
