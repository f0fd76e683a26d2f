/*
 * Checks how a preset's id is cut from its name, and that the database finds engines, gearboxes
 * and nitros by that id, first in a hand-made list and then in the shipped one.
 */
#include "game/vehicle/presets/vehicle_gearbox_and_engine_configs_db.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PowerPresets, TakeTheirIdFromTheirName) {
    // The prefix up to the first dash goes wherever it occurs, so "Engine-V8-Engine-2" loses
    // "Engine-" twice; a name without a dash is its own id.
    const std::pair<std::string, std::string> cases[] = {
        {"VehicleEngineConfigScriptable-default", "default"},
        {"Engine-V8-Engine-2", "V8-2"},
        {"Gearbox-close-ratio", "close-ratio"},
        {"Turbo", "Turbo"},
        {"Nitro-", ""},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(PresetIdOf(name), id) << name;
}

TEST(PowerPresets, AreFoundByTheIdOfTheirNameExactlyAndTheFirstWins) {
    VehicleGearboxAndEngineConfigsDb presets;
    presets.gearboxesConfigs = {{"Gearbox-default", {.mainRatio = 3}}, {"Other-default", {.mainRatio = 4}}};
    // Both names give the id "default"; ratio 3 shows that the earlier entry is taken.
    EXPECT_EQ(presets.GetGearboxConfigByID("default").config.mainRatio, 3);
    EXPECT_THROW(presets.GetGearboxConfigByID("Default"), Error);
    EXPECT_THROW(presets.GetGearboxConfigByID("Gearbox-default"), Error);

    // Every build starts on the default engine and gearbox, so the shipped list must name both.
    const VehicleGearboxAndEngineConfigsDb shipped = VehicleGearboxAndEngineConfigsDb::Load();
    EXPECT_EQ(shipped.GetEngineConfigByID("default").asset, "Engine-default");
    EXPECT_EQ(shipped.GetGearboxConfigByID("close-ratio").asset, "Gearbox-close-ratio");
    EXPECT_EQ(shipped.GetNitroConfigByID("twin").asset, "Nitro-twin");
}

} // namespace
} // namespace game
