/*
 * Reads the settings that all cars share from a content file, with Describe naming the key for
 * each field.
 */
#include "game/vehicle/presets/vehicles_default_settings_db.h"

#include "engine/base/json/content.h"

namespace game {

void WheelsSettings::Describe(Fields& fields) {
    fields("wheelColliderSizeMin", wheelColliderSizeMin);
    fields("wheelColliderSizeMax", wheelColliderSizeMax);
    fields("minRimSize", minRimSize);
    fields("maxRimSize", maxRimSize);
}

VehiclesDefaultSettingsDB VehiclesDefaultSettingsDB::Load() {
    return ReadContent<VehiclesDefaultSettingsDB>("vehicle/defaults.json");
}

void VehiclesDefaultSettingsDB::Describe(Fields& fields) {
    fields("wheelsSettings", wheelsSettings);
    fields("configSteer", configSteer);
    // The keys must match the file, not the members: this one, the next and SteerWheelMaxAngle
    // start with a capital, unlike their fields.
    fields("StartEngineInAwake", startEngineInAwake);
    fields("StartEngineDellay", startEngineDellay);
    fields("delayInSecondsToAutodisableEngine", delayInSecondsToAutodisableEngine);
    fields("SteerWheelMaxAngle", steerWheelMaxAngle);
}

} // namespace game
