/*
 * Loads the plan, rejects one that the later steps could not build, and turns flat plan positions
 * into world positions. Ground height is looked up at the unbent place, and the bend is applied
 * after it.
 */
#include "bake/city/city_plan.h"

#include "engine/base/json/content.h"

namespace bake {

CityPlan CityPlan::Read() {
    const auto plan = ReadContent<CityPlan>("city/plan.json");
    const int count = plan.BlocksAcross();
    for (int row = 0; row < count; ++row) {
        // Comes before `DistrictAt`, which indexes into this row. Eight rows need 15 characters
        // each, so the grid is square.
        if (std::ssize(plan.blocks[row]) != 2 * count - 1)
            throw Error("city/plan.json: blocks[{}]: expected {} letters parted by blanks", row, count);
        for (int column = 0; column < count; ++column) {
            // Rows run from the north but blocks count from the south; `DistrictAt` turns the
            // index back to this same row.
            const IVec2 block(column, count - 1 - row);
            const District district = plan.DistrictAt(block);
            if (std::string_view("BCDHPS").find(static_cast<char>(district)) == std::string_view::npos)
                throw Error("city/plan.json: blocks[{}]: there is no district {}", row, static_cast<char>(district));
            if (district != District::Houses && district != District::Park && plan.TouchesHill(plan.BlockAt(block)))
                throw Error("city/plan.json: blocks[{}]: only houses and parks can stand on the hill", row);
        }
    }
    return plan;
}

float CityPlan::GroundAt(Vec2 place) const {
    return SmoothStep(hill.height, 0, glm::distance(place, hill.centre) / hill.radius);
}

Vec3 CityPlan::Bend(Vec3 point) const {
    // The middle of the coast stays put and its ends move west by the full depth. Inland the shift
    // fades, and is gone at `reach`.
    const float alongTheCoast = SmoothStep(1, 0, std::abs(point.z) / HalfSize());
    const float inland = SmoothStep(1, 0, (point.x + HalfSize()) / bay.reach);
    return point - axis::right * (bay.depth * (1 - alongTheCoast) * inland);
}

bool CityPlan::TouchesHill(const Rect& area) const {
    // Clamping the centre into the area gives the area's nearest point. One exactly on the rim
    // does not count.
    return glm::distance(glm::clamp(hill.centre, area.min, area.max), hill.centre) < hill.radius;
}

} // namespace bake
