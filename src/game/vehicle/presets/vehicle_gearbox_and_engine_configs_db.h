#pragma once

#include "engine/audio/motor/motor_synthesiser.h"
#include "game/vehicle/controller/car_configs.h"

namespace game {

/// The id that a preset's name gives: the name less every "kind-" of its first segment, so "Engine-big-block" is
/// "big-block" and "Engine-V8-Engine-2" is "V8-2". A name without '-' is its own id.
std::string PresetIdOf(std::string_view assetName);

template <class Config>
struct VehicleConfigWithID {
    std::string asset; ///< "kind-id"
    Config config;

    /// What a build stores, taken from the name so that the two never disagree.
    std::string ID() const { return PresetIdOf(asset); }

    /// Each car works on a copy of its own.
    Config GetCopyConfig() const { return config; }

    void Describe(Fields& fields) {
        fields.Required("asset", asset);
        fields("config", config);
    }
};

struct VehicleEngineConfigScriptable : VehicleConfigWithID<EngineConfig> {
    MotorTone engineSoundTemplate;

    const MotorTone& GetSoundTemplate() const { return engineSoundTemplate; }

    void Describe(Fields& fields) {
        VehicleConfigWithID::Describe(fields);
        fields("sound", engineSoundTemplate);
    }
};

/// An exhaust that a build may name in place of its engine's own sound.
struct EngineSoundPreset {
    std::string id; ///< what a build stores, and what the player reads
    MotorTone tone;

    void Describe(Fields& fields) {
        fields.Required("id", id);
        fields.Required("tone", tone);
    }
};

using VehicleGearboxConfigScriptable = VehicleConfigWithID<GearboxConfig>;
using VehicleNitroConfigScriptable = VehicleConfigWithID<NitroConfig>;

/// The engines, gearboxes and nitro kits that a build can name, in the order in which they are offered.
struct VehicleGearboxAndEngineConfigsDb {
    static constexpr char defaultID[] = "default";

    std::vector<VehicleGearboxConfigScriptable> gearboxesConfigs;
    std::vector<VehicleEngineConfigScriptable> enginesConfigs;
    std::vector<VehicleNitroConfigScriptable> nitroConfigs;
    std::vector<std::string> wheelDriveConfigs; ///< only ids
    std::vector<EngineSoundPreset> engineSounds;

    // In the order in which they are offered
    const std::vector<VehicleGearboxConfigScriptable>& GetGearboxPresetsList() const { return gearboxesConfigs; }
    const std::vector<VehicleEngineConfigScriptable>& GetEnginePresetsList() const { return enginesConfigs; }
    const std::vector<VehicleNitroConfigScriptable>& GetNitroPresetsList() const { return nitroConfigs; }
    const std::vector<std::string>& GetWheelDrivePresetsList() const { return wheelDriveConfigs; }

    // An unknown id is an error.
    const VehicleGearboxConfigScriptable& GetGearboxConfigByID(std::string_view id) const;
    const VehicleEngineConfigScriptable& GetEngineConfigByID(std::string_view id) const;
    const VehicleNitroConfigScriptable& GetNitroConfigByID(std::string_view id) const;

    /// The sound that a build names, or the engine's own for any other name.
    const MotorTone& EngineTone(std::string_view soundId, const VehicleEngineConfigScriptable& engine) const;

    static VehicleGearboxAndEngineConfigsDb Load();
    void Describe(Fields& fields);
};

} // namespace game
