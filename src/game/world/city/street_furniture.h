#pragma once

#include "engine/scene/node.h"
#include "game/world/city/city_layout.h"

namespace game {

/// Lamp posts, fences, bins, boxes, hydrants, traffic lights and billboards, each behaving as its kind does.
void PlaceProps(Node& parent, std::span<const CityLayout::Placement> props);

/// Of every model that has a parked stand-in, in assorted colours, and the same at each visit.
void ParkCars(Node& parent, std::span<const CityLayout::Placement> places);

} // namespace game
