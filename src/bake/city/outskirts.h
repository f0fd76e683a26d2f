#pragma once

#include "bake/city/site.h"

namespace bake {

inline constexpr float promenadeWidth = 11;
inline constexpr float beachWidth = 45;

/// All that lies beyond the outermost roads and keeps cars within them: the promenade, the beach and the sea to the
/// west, and a garden wall below hills on the other sides.
void AddOutskirts(CityWorks& works);

} // namespace bake
