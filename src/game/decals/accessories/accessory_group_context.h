#pragma once

#include "game/core/contexts/data_context.h"
#include "game/decals/accessories/accessory_tuning_controllers.h"

namespace game {

class CommunityGroupsPreviewController;
class TuningContext;

/// What the accessory screens share during one visit to the studio: the car's groups and what has been changed in
/// them, the selection, and the community's groups. The visit's tuning context holds it, so the screens find the
/// same one each time they open.
class AccessoryGroupContext final : public BaseDataContext {
public:
    /// The visit's own, made on first use.
    static std::shared_ptr<AccessoryGroupContext> Of(TuningContext& tuning);

    explicit AccessoryGroupContext(TuningContext& tuning);

    std::string CurrentVehicleCarID() const;
    bool IsVehicleVisible() const;
    void ShowVehicle();
    void HideVehicle();
    void ToggleVehicleVisibility();

    const Ref<TuningContext> tuningContext;
    const std::shared_ptr<TrackableModificationManager> tracker = std::make_shared<TrackableModificationManager>();
    const std::shared_ptr<AccessoryGroupTuningController> controller;
    const std::shared_ptr<CommunityGroupsPreviewController> CommunityGroupsController;
};

} // namespace game
