/*
 * Answers questions about a car's record, reading absent lists as empty, and turns its static
 * properties from a list into a map and back.
 */
#include "game/core/records/vehicles/vehicle_data.h"

namespace game {

bool CarData::IsLikedBy(const UID& player) const {
    return likedBy && std::ranges::find(*likedBy, player) != likedBy->end();
}

StaticPropertyMap ToDictionary(std::span<const StaticProp> properties, StaticPropertyMap map) {
    for (const auto& [key, value] : properties) {
        if (map.contains(key))
            throw Error("The static property {} is given twice", key);
        // Blank keys are dropped without an error, however many the list has.
        if (!Trim(key).empty())
            map[key] = value;
    }
    return map;
}

std::span<const OwnerMeta> VehicleData::OwnersHistory() const {
    return ownersHistory ? *ownersHistory : std::span<const OwnerMeta>();
}

std::span<const StaticProp> VehicleData::GetStaticProps() const {
    return staticProps ? *staticProps : std::span<const StaticProp>();
}

std::optional<std::string> VehicleData::GetVehicleType() const {
    // The first "type" entry wins; unlike ToDictionary, this does not reject duplicates.
    for (const auto& [key, value] : GetStaticProps())
        if (key == "type")
            return value;
    return std::nullopt;
}

void VehicleData::ReplaceStaticProperties(const StaticPropertyMap& properties) {
    // Drops the old entries and makes the list present, so an empty map leaves an empty list, not
    // an absent one. Spans taken earlier from GetStaticProps no longer hold.
    staticProps.emplace();
    for (const auto& [key, value] : properties)
        staticProps->push_back({key, value});
}

} // namespace game
