#pragma once

#include "engine/base/ref.h"
#include "game/core/records/vehicles/vehicle_data.h"

namespace game {

class CarSettings;

/// Moves the joints of a car's rear top-link rig, one row of width, height and length for each joint that the build
/// stores, and keeps the new places in that build. A row ignores its sliders until it is switched on.
class SuspensionJointSettingsWidget {
public:
    struct Row {
        SuspensionJointType jointType = SuspensionJointType::NONE;
        bool interactable = false; ///< shown at 0.3 while off
    };

    /// One row for each stored joint, in order, all switched off.
    void Init(std::shared_ptr<VehicleData> carData, Ref<CarSettings> vehicle);
    void SetInteractible(size_t row, bool on) { rows.at(row).interactable = on; }

    // What a row's sliders call: every stored joint of the row's type and every rig joint of it move.
    void OnChangeWidth(size_t row, float width);
    void OnChangeHeight(size_t row, float height);
    void OnChangeLength(size_t row, float length);

    void UpdateWidth(SuspensionJointType jointType, float width);
    void UpdateHeight(SuspensionJointType jointType, float height);
    void UpdateLength(SuspensionJointType jointType, float length);

    std::vector<Row> rows;

private:
    std::shared_ptr<VehicleData> scriptableCarData;
    Ref<CarSettings> currentVehicle;
};

} // namespace game
