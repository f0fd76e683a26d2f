#pragma once

#include "engine/math/math_json.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

/// Aids for whoever lays out a rig by hand.

namespace game {

struct SuspensionSaverPositions {
    std::string pathToFind; ///< below the car's root
    Vec3 pos;

    void Describe(Fields& fields) {
        fields("pos", pos);
        fields("pathToFind", pathToFind);
    }
};

/// Carries the local positions of a rig's groups from one car to another, as text. A missing group is an error.
struct SuspensionRuntimeSaver {
    static std::string Save(const Node& car);
    static void Load(const Node& car, std::string_view text);
    static void ResetPositionsRimParrent(const Node& car);
};

/// Euler angles, in degrees, of a hand-laid rear arm pointing up, level and down on each side.
struct SuspensionConstants {
    static constexpr Vec3 upRotateLeft{0, 240, 270};
    static constexpr Vec3 normalRotateLeft{0, 270, 270};
    static constexpr Vec3 downRotateLeft{0, 300, 270};
    static constexpr Vec3 upRotateRight{0, 120, 90};
    static constexpr Vec3 normalRotateRight{0, 90, 90};
    static constexpr Vec3 downRotateRight{0, 60, 90};
};

/// Puts the left joints of a rear suspension where their right twins are, mirrored in the world.
void SymmetrizeBackUpSuspension(const Node& rig, Vec3 mirror = {-1, 1, 1});

} // namespace game
