#pragma once

#include "game/tuning/paint/vehicle_painter.h"

namespace game {

class VehicleSuspension;

/// Puts a build's suspension settings on a car, and paints its arms, springs and brakes.
class SuspensionTuner {
public:
    SuspensionTuner(Ref<VehicleSuspension> suspension, std::shared_ptr<CarTuningData> data,
                    std::shared_ptr<IVehiclePainter> painter)
        : suspension(suspension), data(std::move(data)), painter(std::move(painter)) {}

    void ApplySuspensionAndWheelSettings();
    void ApplyLiftSpeed(float front, float back);
    void Repaint();

private:
    Ref<VehicleSuspension> suspension;
    std::shared_ptr<CarTuningData> data;
    std::shared_ptr<IVehiclePainter> painter;
};

} // namespace game
