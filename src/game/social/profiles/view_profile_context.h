#pragma once

#include "game/api/vehicles/vehicle_service.h"
#include "game/garage/garage_studios_controller.h"
#include "game/social/profiles/social_service.h"

namespace game {

/// What the profile screen needs of the garage scene's component that builds other players' decorated garages.
/// That component implements it beside its own base.
class VisitedGarage {
public:
    /// Puts that player's decorated garage in the scene, in place of whatever garage stood there.
    virtual Task<> ShowGarageOf(UID uid) = 0;
    /// Takes the garage that was shown out of the scene.
    virtual void DestroyCurrentGarageInScene() = 0;

protected:
    ~VisitedGarage() = default;
};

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
    VisitedGarage* Garage() const;

    Ref<Component> garageController;
    Ref<GarageStudiosController> garageStudioController;
    SceneEnvironment previousGarageStudio = SceneEnvironment::NONE;
};

} // namespace game
