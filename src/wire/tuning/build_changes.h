#pragma once

#include "wire/prelude.h"
#include "wire/tuning/tuning_detail_states.h"

namespace wire {

/// One difference between two builds of a car, and the kind of cart line that pays for it.
struct BuildChange {
    TuningDetailStates kind = TuningDetailStates::NONE;
    std::string item;    ///< the id of the decal, group or part; empty for a feature of the whole build
    std::string assetId; ///< of an accessory part, which its line names
    int spriteID = -1;   ///< of a decal, which its line shows

    bool operator==(const BuildChange&) const = default;
};

/// Every difference between a tuned build and the build it started from, as the builds are written in JSON, one
/// change per line of the cart and in the cart's order: decal groups and decals, custom rim parts, accessory parts,
/// animated accessories, then the features of the whole build. The game fills its cart from this and the server
/// checks a purchase against it, so both see the same differences.
///
/// Numbers that tuning slides count as changed only beyond a small tolerance, and positions and colours only beyond
/// rounding. An absent list of cuts, lights or plates is the same as an empty one.
std::vector<BuildChange> CompareBuilds(const Json& tuned, const Json& original);

/// Whether a line of this kind stands for one item of a list, and names it.
bool IsKeyedChange(TuningDetailStates kind);

} // namespace wire
