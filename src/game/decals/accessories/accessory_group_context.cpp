/*
 * Gives the accessory screens one shared context for each tuning visit, and wires up its two
 * controllers. One edits the groups on the current car through that car's own tuner; the other
 * shows community groups with the same painter. The car's visibility is asked of and set on the
 * preview controller, so no second flag is kept here.
 */
#include "game/decals/accessories/accessory_group_context.h"

#include "game/decals/community/community_groups_preview_controller.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/tuning/tuning_context.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

// A vehicle with its tuner must be current in the tuning context before this is called, and so
// before the context is made.
std::shared_ptr<AccessoryGroupTuner> GroupTuner(TuningContext& tuning) {
    return tuning.CurrentVehicle->vehicleTuner->AccessoryGroupsTuner();
}

std::shared_ptr<CommunityAccessoryGroupTuner> PreviewSpawner(TuningContext& tuning) {
    const auto tuner = GroupTuner(tuning);
    const Ref<Node> content = tuner->Content();
    // Once the car's groups have been merged there is no content node, and the previews stand
    // under the car's own node instead.
    return CommunityAccessoryGroupTuner::New(content ? *content : tuning.CurrentVehicle->GetNode(),
                                             tuner->AccessoriesTuner().painter);
}

} // namespace

std::shared_ptr<AccessoryGroupContext> AccessoryGroupContext::Of(TuningContext& tuning) {
    // The game holds the one of the latest visit; that of the visit before goes, with what it shows, when the next
    // one asks.
    GameContext& game = *tuning.gameContext;
    std::shared_ptr<AccessoryGroupContext> current = game.Provide<AccessoryGroupContext>();
    // Compares by address: a context made for another visit is replaced, even if that visit had
    // the same car.
    if (!current || current->tuningContext.Find() != &tuning)
        current = game.RegisterContext(std::make_shared<AccessoryGroupContext>(tuning));
    return current;
}

// Members are initialised in the order of their declaration, so `tracker` already exists when the
// controller is given it. Keep it declared before `controller`.
AccessoryGroupContext::AccessoryGroupContext(TuningContext& tuning)
    : tuningContext(tuning),
      controller(std::make_shared<AccessoryGroupTuningController>(GroupTuner(tuning), tracker)),
      CommunityGroupsController(std::make_shared<CommunityGroupsPreviewController>(tuning, PreviewSpawner(tuning))) {}

std::string AccessoryGroupContext::CurrentVehicleCarID() const {
    return tuningContext->CurrentVehicleData->carID;
}

bool AccessoryGroupContext::IsVehicleVisible() const {
    return CommunityGroupsController->IsVehicleVisible();
}

void AccessoryGroupContext::ShowVehicle() {
    CommunityGroupsController->SetVehicleVisible(true);
}

void AccessoryGroupContext::HideVehicle() {
    CommunityGroupsController->SetVehicleVisible(false);
}

void AccessoryGroupContext::ToggleVehicleVisibility() {
    CommunityGroupsController->SetVehicleVisible(!IsVehicleVisible());
}

} // namespace game
