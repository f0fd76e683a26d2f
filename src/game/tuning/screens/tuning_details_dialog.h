#pragma once

#include "game/tuning/screens/base_tuning_dialog.h"

namespace game {

class VehicleEquipmentSettingsWidget;

/// Which of the car's optional body parts it wears: one row of arrows for each kind that the model has, and
/// switches for the interior. Each step goes into the build and onto the car at once.
class TuningDetailsDialog final : public BaseTuningDialog {
public:
    void OnOpen();

    void ToggleInterior();

    Ref<VehicleEquipmentSettingsWidget> equipmentWidget;
    Ref<engine::Toggle> interiorToggle;
};

} // namespace game
