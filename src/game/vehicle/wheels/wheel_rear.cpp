/*
 * Leans the view by the camber and spins the rim and the tyre beneath it, so they turn about the
 * leaning axle; no position is set here.
 */
#include "game/vehicle/wheels/wheel_rear.h"

#include "game/vehicle/wheels/rim_settings.h"
#include "game/vehicle/wheels/tire_settings.h"

namespace game {

void WheelRear::SetPositionsToWheelViewAndWheelHub() {
    const Quat spun = AngleAxis(currentRotateAngle, axis::right);
    wheelView->SetLocalRotation(AngleAxis(SidedCamber(), axis::forward));
    if (tuning->rimSettings)
        tuning->rimSettings->rimModelRotator->SetLocalRotation(spun);
    if (tuning->tireSettings)
        tuning->tireSettings->GetNode().SetLocalRotation(spun);
}

} // namespace game
