#pragma once

#include "game/api/profiles/social_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/garage/decor/customized_garage_controller.h"
#include "game/garage/garage_studios_controller.h"

namespace game {

/// Looking at one other player: who it is, its cars, and its decorated garage in the garage studio. The profile
/// screen makes one for each player it shows and disposes of it when it closes, which brings back the studio that
/// stood before. A scene without the garage or the studios is logged once and then left alone.
class ViewProfileContext final : public Object {
public:
    ViewProfileContext() : ViewProfileContext(UID()) {}
    explicit ViewProfileContext(UID uid);

    /// Takes a profile that is already known.
    ViewProfileContext& WithProfile(std::shared_ptr<SocialProfile> known);
    /// A player the server does not give is shown as an empty profile with that id.
    Task<std::shared_ptr<ViewProfileContext>> LoadProfile();
    /// Empty after a failure.
    Task<> LoadVehicleList();
    Task<> SwitchToGarageStudio();
    Task<> LoadCustomizedGarage();
    void Dispose();

    UID currentUID;
    std::shared_ptr<SocialProfile> profile;
    UserVehicleListDTO vehicleList;

private:
    void FindGarageController();
    void FindStudioController();
    void SaveCurrentGarageStudio();
    void ReturnPreviousGarageStudio() const;

    Ref<CustomizedGarageController> garageController;
    Ref<GarageStudiosController> garageStudioController;
    SceneEnvironment previousGarageStudio = SceneEnvironment::NONE;
};

} // namespace game
