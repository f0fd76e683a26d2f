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

/// Puts the left joints of a rear suspension where their right twins are, mirrored in the world.
void SymmetrizeBackUpSuspension(const Node& rig, Vec3 mirror = {-1, 1, 1});

} // namespace game
