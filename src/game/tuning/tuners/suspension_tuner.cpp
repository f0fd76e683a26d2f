/*
 * Carries a build's suspension settings over to the car's suspension and paints its parts. The
 * values are read from the shared build at the moment of the call, so a change to the build
 * reaches the car only when ApplySuspensionAndWheelSettings runs again. Painting is a separate
 * step, which applying the settings does not trigger.
 */
#include "game/tuning/tuners/suspension_tuner.h"

#include "game/vehicle/suspension/vehicle_suspension.h"

namespace game {

// Camber for each axle comes from the wheel settings; the adaptive camber and the rest come from
// the suspension settings.
void SuspensionTuner::ApplySuspensionAndWheelSettings() {
    using enum AxisPosition;
    const SuspensionSettingsData& settings = data->suspensionSettingsData;
    suspension->SetAdaptiveCamberValue(settings.fwAdaptiveCamber);
    suspension->SetCamber(FRONT, data->wheelsSettingsData.cambFront);
    suspension->SetCamber(BACK, data->wheelsSettingsData.cambBack);

    suspension->ChangeWheelbaseWidth(settings.wbBack, BACK);
    suspension->ChangeWheelbaseWidth(settings.wbFront, FRONT);
    suspension->ChangeWheelbaseLenghtAndHeight(BACK, settings.wbLengthBack, settings.wbHeightBack);
    suspension->ChangeWheelbaseLenghtAndHeight(FRONT, settings.wbLengthFront, settings.wbHeightFront);

    suspension->ChangeSuspensionDistance(BACK, settings.suspDistB, false);
    suspension->ChangeSuspensionDistance(FRONT, settings.suspDistF, false);
    suspension->ChangeSuspensionSpring(BACK, settings.suspSpringB);
    suspension->ChangeSuspensionSpring(FRONT, settings.suspSpringF);
    suspension->ChangeSuspensionDamper(BACK, settings.suspDampB);
    suspension->ChangeSuspensionDamper(FRONT, settings.suspDampF);

    suspension->SetLiftLimits(FRONT, settings.lftFrontUp, settings.lftFrontDown);
    suspension->SetLiftLimits(BACK, settings.lftBackUp, settings.lftBackDown);
    suspension->SetSuspensionJointsPositions(settings.jointsPositions);
    ApplyLiftSpeed(settings.fSusSpd, settings.bSusSpd);
}

// Takes the speeds as arguments and leaves the build alone, so a caller can try out values that
// are not stored.
void SuspensionTuner::ApplyLiftSpeed(float front, float back) {
    suspension->ChangeFrontSuspensionLiftSpeed(front);
    suspension->ChangeBackSuspensionLiftSpeed(back);
}

// The table pairs each suspension part with its material slot, so a part missing from it would not
// be painted here.
void SuspensionTuner::Repaint() {
    for (const auto& [part, slot] : suspensionPaintSlots)
        painter->Repaint(suspension->GetSuspensionMeshes(part), slot);
}

} // namespace game
