/*
 * Loads the presets that a build can name and finds them by id. Ids are not stored but worked out
 * from asset names by PresetIdOf, so renaming an asset changes the id that builds must use.
 * Gearbox, engine and nitro lookups share FindPreset, which throws for an unknown id, while
 * EngineTone falls back instead.
 */
#include "game/vehicle/presets/vehicle_gearbox_and_engine_configs_db.h"

#include "engine/base/json/content.h"

namespace game {
namespace {

template <class Preset>
const Preset& FindPreset(const std::vector<Preset>& presets, std::string_view kind, std::string_view id) {
    // The id is derived anew for each preset compared, and the first match wins if two names give
    // the same id.
    const auto found = std::ranges::find(presets, id, &Preset::ID);
    if (found == presets.end())
        throw Error("There is no {} preset \"{}\"", kind, id);
    // Refers into the list itself, so it holds only while that list is neither changed nor
    // destroyed.
    return *found;
}

} // namespace

std::string PresetIdOf(std::string_view assetName) {
    const size_t dash = assetName.find('-');
    if (dash == assetName.npos)
        return std::string(assetName);
    const std::string kind(assetName.substr(0, dash + 1));
    std::string id(assetName);
    // The search resumes at the cut, not at the start, so text that an erasure joins up is kept:
    // "ab-aab-b-" becomes "aab-b-" and then "ab-", where it stops.
    for (size_t at = id.find(kind); at != id.npos; at = id.find(kind, at))
        id.erase(at, kind.size());
    return id;
}

const VehicleGearboxConfigScriptable&
VehicleGearboxAndEngineConfigsDb::GetGearboxConfigByID(std::string_view id) const {
    return FindPreset(gearboxesConfigs, "gearbox", id);
}

const VehicleEngineConfigScriptable& VehicleGearboxAndEngineConfigsDb::GetEngineConfigByID(std::string_view id) const {
    return FindPreset(enginesConfigs, "engine", id);
}

const VehicleNitroConfigScriptable& VehicleGearboxAndEngineConfigsDb::GetNitroConfigByID(std::string_view id) const {
    return FindPreset(nitroConfigs, "nitro", id);
}

const MotorTone& VehicleGearboxAndEngineConfigsDb::EngineTone(std::string_view soundId,
                                                              const VehicleEngineConfigScriptable& engine) const {
    const auto found = std::ranges::find(engineSounds, soundId, &EngineSoundPreset::id);
    // The result belongs either to the engine passed in or to this database, so both must outlive
    // its use.
    return found == engineSounds.end() ? engine.GetSoundTemplate() : found->tone;
}

VehicleGearboxAndEngineConfigsDb VehicleGearboxAndEngineConfigsDb::Load() {
    return ReadContent<VehicleGearboxAndEngineConfigsDb>("vehicle/presets.json");
}

void VehicleGearboxAndEngineConfigsDb::Describe(Fields& fields) {
    fields("gearboxesConfigs", gearboxesConfigs);
    fields("enginesConfigs", enginesConfigs);
    fields("nitroConfigs", nitroConfigs);
    fields("wheelDriveConfigs", wheelDriveConfigs);
    fields("engineSounds", engineSounds);
}

} // namespace game
