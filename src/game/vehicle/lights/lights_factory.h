#pragma once

#include "game/vehicle/lights/vehicle_additional_light.h"

namespace game {

struct VehicleAdditionalLightDataItem {
    std::string id; ///< its model is "Lamps/" and this
    Color glare;

    void Describe(Fields& fields);
};

/// The lamps that a player can mount.
struct AdditionalLightsDB {
    std::vector<VehicleAdditionalLightDataItem> lights;

    /// Empty for an unknown id.
    Node::Builder GetLightTemplateByID(std::string_view id) const;

    static AdditionalLightsDB Load();
};

struct LightsFactory {
    /// An unlit lamp, named after its id. An unknown id is logged, and gives none.
    static Ref<VehicleAdditionalLight> CreateAdditionalLight(const VehicleLightData& data, Node& parent);
    static Node::Builder GetResourceLight(std::string id);
};

} // namespace game
