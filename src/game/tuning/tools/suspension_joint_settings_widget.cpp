/*
 * Edits the suspension joints of a car's build, with a row for each joint position in it. A change
 * names its row; if that row is interactable, its joint type selects what is updated, first in the
 * build and then on the car.
 */
#include "game/tuning/tools/suspension_joint_settings_widget.h"

#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/suspension/vehicle_suspension.h"

namespace game {

void SuspensionJointSettingsWidget::Init(std::shared_ptr<VehicleData> carData, Ref<CarSettings> vehicle) {
    scriptableCarData = std::move(carData);
    currentVehicle = vehicle;
    // The rows are rebuilt in the order of the build's joint positions, so a row number holds only
    // until the next Init.
    rows.clear();
    for (const SuspensionJointPosition& joint : scriptableCarData->tuning->suspensionSettingsData.jointsPositions)
        rows.push_back({joint.type});
}

void SuspensionJointSettingsWidget::OnChangeWidth(size_t row, float width) {
    // The checked at() comes first, so the plain index after it is known to be in range.
    if (rows.at(row).interactable)
        UpdateWidth(rows[row].jointType, width);
}

void SuspensionJointSettingsWidget::OnChangeHeight(size_t row, float height) {
    if (rows.at(row).interactable)
        UpdateHeight(rows[row].jointType, height);
}

void SuspensionJointSettingsWidget::OnChangeLength(size_t row, float length) {
    if (rows.at(row).interactable)
        UpdateLength(rows[row].jointType, length);
}

void SuspensionJointSettingsWidget::UpdateWidth(SuspensionJointType jointType, float width) {
    // The build is updated even when there is no spawned car to show the change; height and length
    // follow the same rule.
    scriptableCarData->tuning->suspensionSettingsData.SetJointsWidth(jointType, width);
    if (currentVehicle)
        currentVehicle->suspension->SetSuspensionJointsWidth(jointType, width);
}

void SuspensionJointSettingsWidget::UpdateHeight(SuspensionJointType jointType, float height) {
    scriptableCarData->tuning->suspensionSettingsData.SetJointsHeight(jointType, height);
    if (currentVehicle)
        currentVehicle->suspension->SetSuspensionJointsHeight(jointType, height);
}

void SuspensionJointSettingsWidget::UpdateLength(SuspensionJointType jointType, float length) {
    scriptableCarData->tuning->suspensionSettingsData.SetJointsLength(jointType, length);
    if (currentVehicle)
        currentVehicle->suspension->SetSuspensionJointLength(jointType, length);
}

} // namespace game
