#pragma once

#include "engine/base/ref.h"
#include "game/core/records/build/axes.h"
#include "game/core/records/build/car_tuning_data.h"
#include "game/ui/theme/icons.h"

#include <functional>
#include <map>

namespace game {

class CarSettings;
struct VehicleData;

/// Which side of the car a setting edits.
using VehicleSide = AxisPosition;

/// How a setting's value is written out. A pressure is written as a plain number.
enum class MeasurementType { None, Weight, Height, Pressure = None };

/// What one row of the suspension screen offers: its title, range and texts.
struct SuspensionParamSettingData {
    Icon icon = Icon::Tune;
    VehicleSide pos = VehicleSide::NONE;
    std::string settingName;
    SuspensionSettings settingsEnum = SuspensionSettings::NONE;
    float defaultValue = 0; ///< put on the slider in place of 0
    float maxValue = 1;
    float minValue = 0;
    std::string minText, midText, maxText;
    std::string description; ///< no info button when empty
    bool showCurrentValue = true;
    bool ignoreMainValues = false;
    bool wholeNumbers = false;
    MeasurementType measurementType = MeasurementType::None;
};

/// A row of the suspension screen, with the settings of each side it may be edited by.
struct CarSettingsInShopScriptable {
    SuspensionParamSettingData settings;
    std::vector<CarSettingsInShopScriptable> otherSettings; ///< one for each side
    bool canEditAllInOne = false;                           ///< both axles at once

    /// The row's own for `ALL`; otherwise that side's, if it has one.
    const SuspensionParamSettingData* GetOtherSettingsBySide(VehicleSide side) const;
};

/// One handle for every tunable number of a car's build. Writing it changes the build and the car at once; the
/// value on entry to the studio stays known, so the screens can show what changed and put it back.
class VehicleParametersManager {
public:
    class IVehicleParameter {
    public:
        virtual ~IVehicleParameter() = default;
        virtual SuspensionSettings Type() const = 0;
        virtual float Get() const = 0;
        virtual void Set(float value) = 0;
        /// The value when the registry was made.
        virtual float Default() const = 0;
        float Current() const { return Get(); }
        /// The members of a front and back pair; none for a single one.
        virtual std::shared_ptr<IVehicleParameter> Front() const { return nullptr; }
        virtual std::shared_ptr<IVehicleParameter> Back() const { return nullptr; }
        /// Whether it has moved more than a slider's slack from the value on entry.
        virtual bool IsDirty() const = 0;
        virtual void RevertDefaultValue() = 0;
    };

    class VehicleParameter final : public IVehicleParameter {
    public:
        static constexpr float TOLERANCE = 0.03f;

        VehicleParameter(SuspensionSettings type, float defaultValue, std::function<float()> get,
                         std::function<void(float)> set)
            : type(type), get(std::move(get)), defaultValue(defaultValue), set(std::move(set)) {}

        SuspensionSettings Type() const override { return type; }
        float Get() const override { return get(); }
        void Set(float value) override { set(value); }
        float Default() const override { return defaultValue; }
        bool IsDirty() const override { return std::abs(Get() - defaultValue) > TOLERANCE; }
        void RevertDefaultValue() override { Set(defaultValue); }

    private:
        SuspensionSettings type;
        std::function<float()> get;
        float defaultValue;
        std::function<void(float)> set;
    };

    /// Both axles as one: it reads the front, and writes the same value to both.
    class VehicleParameterGroup final : public IVehicleParameter {
    public:
        VehicleParameterGroup(SuspensionSettings type, std::shared_ptr<IVehicleParameter> front,
                              std::shared_ptr<IVehicleParameter> back)
            : type(type), front(std::move(front)), back(std::move(back)) {}

        SuspensionSettings Type() const override { return type; }
        float Get() const override { return front->Get(); }
        void Set(float value) override {
            front->Set(value);
            back->Set(value);
        }
        float Default() const override { return front->Default(); }
        std::shared_ptr<IVehicleParameter> Front() const override { return front; }
        std::shared_ptr<IVehicleParameter> Back() const override { return back; }
        bool IsDirty() const override { return front->IsDirty() || back->IsDirty(); }
        /// Each axle to its own value on entry, which may differ.
        void RevertDefaultValue() override {
            front->RevertDefaultValue();
            back->RevertDefaultValue();
        }

    private:
        SuspensionSettings type;
        std::shared_ptr<IVehicleParameter> front;
        std::shared_ptr<IVehicleParameter> back;
    };

    /// A row of the suspension screen and the parameter that it edits.
    struct TuningParameter {
        std::shared_ptr<IVehicleParameter> Parameter;
        const CarSettingsInShopScriptable* Settings;

        const SuspensionParamSettingData* GetSettingsBySide(VehicleSide side) const {
            return Settings->GetOtherSettingsBySide(side);
        }
    };

    /// Over the live build of `currentVehicleData`, not a copy; the values now become the defaults.
    VehicleParametersManager(Ref<CarSettings> currentVehicle, const VehicleData& currentVehicleData);

    /// One row for each setting whose key is registered, in the given order. Any other is logged and left out.
    std::vector<TuningParameter> BuildParamsControllers(std::span<const CarSettingsInShopScriptable> assets) const;
    bool IsAnyDirty() const;

    const std::map<SuspensionSettings, std::shared_ptr<IVehicleParameter>> All;

private:
    static std::map<SuspensionSettings, std::shared_ptr<IVehicleParameter>>
    InitParameters(Ref<CarSettings> vehicle, const std::shared_ptr<CarTuningData>& tuning);

    Ref<CarSettings> currentVehicle;
    std::shared_ptr<CarTuningData> tuning;
};

using TuningParameter = VehicleParametersManager::TuningParameter;
using IVehicleParameter = VehicleParametersManager::IVehicleParameter;

} // namespace game
