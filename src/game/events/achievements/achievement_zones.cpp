/*
 * Builds trigger boxes under a given node, each with an activator that unlocks one achievement.
 * The place and size come from the city layout.
 */
#include "game/events/achievements/achievement_zones.h"

#include "engine/base/text/enum_name.h"
#include "engine/physics/primitive_colliders.h"
#include "game/events/achievements/achievement_activator.h"
#include "game/world/city/city_layout.h"

namespace game {
namespace {

constexpr float zoneHeight = 4; // metres

void AddZone(Node& root, AchievementID id, Vec3 position, float side) {
    Node& zone = root.AddChild(std::string(EnumName(id)), position);
    // The centre is lifted by half the height, 2 metres, so the box stands on the node's position
    // instead of being half below it.
    zone.AddComponent<BoxCollider>(Vec3(side, zoneHeight, side), Vec3(0, zoneHeight / 2, 0)).SetTrigger(true);
    zone.AddComponent<AchievementActivator>().achievementID = id;
}

} // namespace

void PlaceAchievementZones(Node& root) {
    const CityLayout& layout = CityLayout::Get();
    // The cruise began at the southern end of the seafront, the road nearest the sea.
    const Vec3 seafrontEnd = *std::ranges::min_element(
        layout.roadPoints, [](Vec3 a, Vec3 b) { return std::pair(a.x, a.z) < std::pair(b.x, b.z); });
    AddZone(root, AchievementID::BackToRoots, seafrontEnd, layout.roadWidth);
}

} // namespace game
