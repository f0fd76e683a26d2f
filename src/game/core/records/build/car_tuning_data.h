#pragma once

#include "game/core/records/build/accessory_group.h"
#include "game/core/records/build/axes.h"
#include "game/core/records/build/car_paint_param.h"
#include "game/core/records/build/cut_operation.h"
#include "game/core/records/build/decal_group.h"
#include "game/core/records/build/license_plates.h"
#include "game/core/records/build/rim_data.h"
#include "game/core/records/build/suspension_settings.h"
#include "game/core/records/build/suspension_settings_data.h"
#include "game/core/records/build/vehicle_dynamic_accessory_data.h"
#include "game/core/records/build/vehicle_light_data.h"

namespace game {

struct WheelsSettingsData {
    int tyreType = 0;
    int tyreTypeBack = -1; ///< -1 is the same as in front
    int rimsID = 0;
    int rimsIDBack = -1; ///< -1 is the same as in front
    float rimsSize = 0;
    float rimsSizeB = 0;
    float rimsWidthFront = 0;
    float rimsWidthBack = 0;
    float cambBack = 0;
    float cambFront = 0;

    void Describe(Fields& fields) {
        fields("TyreType", tyreType);
        fields("TyreTypeBack", tyreTypeBack);
        fields("rimsID", rimsID);
        fields("rimsIDBack", rimsIDBack);
        fields("rimsSize", rimsSize);
        fields("rimsSizeB", rimsSizeB);
        fields("rimsWidthFront", rimsWidthFront);
        fields("rimsWidthBack", rimsWidthBack);
        fields("cambBack", cambBack);
        fields("cambFront", cambFront);
    }
};

/// Which variant of each body part is shown, by its place in the model's list. -1 shows none.
struct VisualDetails {
    int coolerAir = -1;
    int visor = -1;
    int arch = -1;
    int roof = -1;
    bool bed = true;
    bool inter = true; ///< the interior
    int specialTuning = -1;
    int grill = 0;
    int molding = 0;
    int windows = 0;

    void Describe(Fields& fields) {
        fields("CoolerAir", coolerAir);
        fields("Visor", visor);
        fields("arch", arch);
        fields("roof", roof);
        fields("bed", bed);
        fields("inter", inter);
        fields("specialTuning", specialTuning);
        fields("grill", grill);
        fields("molding", molding);
        fields("windows", windows);
    }
};

enum class CarNeonType { NONE, STATIC, ANIMATED, RAINBOW, BREATH, CUSTOM };

/// Neon colours that are offered as a set.
struct ColorPresset {
    std::optional<std::vector<Color>> colors;

    void Describe(Fields& fields) { fields("colors", colors); }
};

/// A car's build: everything that its owner has chosen.
///
/// Tuners and screens edit one build in place, so it cannot be copied by accident: hold the `shared_ptr`, and reach
/// its lists and nested records through it. The entries of its lists are shared with the parts that show them.
struct CarTuningData {
    CarTuningData() = default;
    CarTuningData(const CarTuningData&) = delete;
    CarTuningData& operator=(const CarTuningData&) = delete;

    std::optional<std::vector<std::shared_ptr<CarPaintParam>>> paintParams;
    std::string enginePreset = "default";
    std::string gearboxPreset = "default";
    std::string nitroPreset = "default";
    AxisPosition wheelDrive = AxisPosition::BACK;
    SuspensionSettingsData suspensionSettingsData;
    WheelsSettingsData wheelsSettingsData;
    std::shared_ptr<RimData> customRims = std::make_shared<RimData>();
    VisualDetails visualDetails;
    float maxSpeed = 0;
    float carWeight = 0; ///< kilograms on top of the model's own
    float centerOfMassZLocalCoordinate = 0;
    std::string soundEngine = "0";
    std::string soundHorn = "default";
    bool drift = false;
    int power = 1500;
    CarNeonType neon = CarNeonType::NONE;
    float neonIntDuration = 0;   ///< seconds for a swing of brightness
    float neonColorDuration = 1; ///< seconds from one colour to the next
    std::vector<Color> neonColors;
    Color frontLightColor;
    bool disableDefaultLights = false; ///< only stored
    std::vector<std::shared_ptr<VehicleLightData>> lightPoses;
    std::vector<std::shared_ptr<VehicleDynamicAccessoryData>> accessoryDynamicPoses;
    std::optional<std::vector<std::shared_ptr<CutOperation>>> cutOperations;
    bool isHidden = false; ///< from other players
    int minPrice = 0;      ///< that the owner accepts in an offer
    std::string creator;   ///< a player's id
    LicensePlates licensePlates;
    std::vector<std::shared_ptr<AccessoryGroup>> accessoryGroups;
    DecalGroupList decalsGroups;

    /// Shares nothing with this one.
    std::shared_ptr<CarTuningData> Clone() const;

    bool HasCreator() const { return !creator.empty(); }
    bool HasAnyCustomRimsParts() const { return customRims && customRims->HasAnyParts(); }
    /// An error for a setting that has no field of its own.
    float GetSuspensionParameter(SuspensionSettings setting) const;

    void Describe(Fields& fields);
};

} // namespace game
