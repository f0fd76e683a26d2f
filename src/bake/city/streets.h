#pragma once

#include "bake/city/site.h"

namespace bake {

/// The junction at the south-west corner of a block, and the roads from it to the north and the east.
void AddRoadsFrom(Site& site, IVec2 junction);
/// The kerb and the pavement around a block, with what stands on them.
void AddPavement(Site& site, IVec2 block);
/// A street lamp at that place of the current lot, whose arm reaches towards the street.
void AddLamp(Site& site, Vec2 place);
/// Points along the middle of every road, and the links between them.
void AddRoadGraph(const CityPlan& plan, CityLayout& layout);

/// Enters, in turn, a lot for each side of `area`, with its origin in the corner that is on the left from outside.
void ForEachSide(Site& site, const Rect& area, const std::function<void()>& build);

} // namespace bake
