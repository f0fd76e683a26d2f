/*
 * Carries one visit to another player's garage: it finds the scene's controllers, notes the studio
 * in use, loads the player's data and shows their garage until Dispose puts the old studio back.
 * Either controller may be missing, and the steps that need it are then skipped. The loads all go
 * by `currentUID`, so the id or a known profile has to be set before them.
 */
#include "game/social/profiles/view_profile_context.h"

#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"

namespace game {

ViewProfileContext::ViewProfileContext(UID uid) : currentUID(std::move(uid)) {
    FindGarageController();
    FindStudioController();
    // Needs the studio controller found just above, and must come before any switch, or Dispose
    // would bring back the wrong studio.
    SaveCurrentGarageStudio();
}

void ViewProfileContext::FindGarageController() {
    garageController = SceneTree::Get().FindFirst<CustomizedGarageController>();
    if (!garageController)
        LogError("Garage Controller was not found");
}

void ViewProfileContext::FindStudioController() {
    garageStudioController = SceneTree::Get().FindFirst<GarageStudiosController>();
    if (!garageStudioController)
        LogError("Garage Studio Controller was not found");
}

void ViewProfileContext::SaveCurrentGarageStudio() {
    if (garageStudioController)
        previousGarageStudio = garageStudioController->CurrentStudio();
}

ViewProfileContext& ViewProfileContext::WithProfile(std::shared_ptr<SocialProfile> known) {
    currentUID = known->uid;
    profile = std::move(known);
    return *this;
}

Task<std::shared_ptr<ViewProfileContext>> ViewProfileContext::LoadProfile() {
    profile = co_await game::LoadProfile(currentUID);
    // From here on `profile` is not null even after a failure, so its id can be read below.
    if (!profile) {
        LogError("Load Profile failed, Social Profile was not loaded.");
        profile = std::make_shared<SocialProfile>();
        profile->uid = currentUID;
    }
    currentUID = profile->uid;
    co_return Share(this);
}

Task<> ViewProfileContext::LoadVehicleList() {
    vehicleList = co_await game::LoadVehicleList(currentUID);
}

Task<> ViewProfileContext::SwitchToGarageStudio() {
    if (garageStudioController)
        co_await garageStudioController->EnableEnvironmentAsync(SceneEnvironment::GARAGE);
}

Task<> ViewProfileContext::LoadCustomizedGarage() {
    // Awaited, so that the switch to the garage studio is finished before the garage is shown.
    co_await SwitchToGarageStudio();
    if (garageController)
        co_await garageController->ShowGarageOf(currentUID);
}

void ViewProfileContext::ReturnPreviousGarageStudio() const {
    if (garageStudioController)
        garageStudioController->EnableEnvironmentAsync(previousGarageStudio);
}

void ViewProfileContext::Dispose() {
    // The decorated garage is removed first; the switch back is then started without being
    // awaited.
    if (garageController)
        garageController->DestroyCurrentGarageInScene();
    ReturnPreviousGarageStudio();
}

} // namespace game
