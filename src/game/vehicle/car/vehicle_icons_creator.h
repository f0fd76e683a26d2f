#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/core/records/ids.h"

namespace game {

class IconsCamera;

/// Photographs a car from its front left corner, for lists and profiles.
class VehicleIconsCreator {
public:
    explicit VehicleIconsCreator(Ref<Node> vehicle = {}) : vehicle(vehicle) {}

    // These two are named after the car's model.
    void CreateCarShopIcon() const;
    void CreateResourceIcon() const;
    /// An empty id makes none.
    void CreateGarageCarIcon(const std::string& garageID) const;
    std::shared_ptr<Texture> CreateIconForSocialProfilePreview(const std::string& garageID) const;
    /// After that much real time, if the car is still there.
    Task<> CreateGarageVehicleIcon(const VIN& vin, float delay) const;

    IconsCamera& InstantiateIconsCamera() const;
    std::string GetCarTemplateNameID() const { return vehicle->name.substr(0, vehicle->name.find(" (")); }

private:
    Ref<Node> vehicle;
};

} // namespace game
