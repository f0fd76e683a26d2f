#pragma once

#include "game/tuning/paint/vehicle_painter.h"

namespace game {

class CarSettings;
class TireSettings;

/// Puts a build's rims and tyres on a car, in their sizes and their paint.
class RimsTuner {
public:
    RimsTuner(Ref<CarSettings> vehicle, std::shared_ptr<IVehiclePainter> painter, std::shared_ptr<CarTuningData> data);

    /// Gives a rear axle that says "as in front" the front's numbers.
    static void Migrate(WheelsSettingsData& wheels);
    /// The tyre with that number, or the first if there is no such.
    static std::string GetTireTemplate(int tyreType);
    static TireSettings& CreateTire(int tyreType);

    void ApplyRimsAndTiresOrCustomRims();
    /// The rims alone: the build's own when that has parts, and otherwise the built-in ones that it names.
    void SetupCustomRims();
    /// Makes a rim the build's own, and puts it on the car.
    void SetCustomRims(std::shared_ptr<RimData> rim);
    /// Everything but the rims themselves.
    void ApplyRimsAndTires();
    void ChangeAllTires(const WheelsSettingsData& wheels);

    // For the front, the back or all. They write into the build, and a rim replaces the custom one.
    void SetGameRim(AxisPosition side, int index);
    void SetGameTire(AxisPosition side, int index);
    void SetGameRimFront(int index);
    void SetGameRimBack(int index);
    void SetGameRimAll(int index);
    void SetGameTireFront(int index);
    void SetGameTireBack(int index);
    void SetGameAllTires(int index);
    int GetCurrentRimIndex(AxisPosition side) const;
    int GetCurrentTireIndex(AxisPosition side) const;

    // For one axle, or with `NONE` for both. They leave the build alone.
    /// A value of -5 or less stands for `defaultValue`.
    void ChangeRimsRadius(float value, AxisPosition side, float defaultValue);
    void ChangeRimsWidth(float value, AxisPosition side);
    /// Both axles, and the build.
    void ChangeRimsSize(float value);

    void RepaintAll();
    void RepaintCustomRims();
    void RepaintRims();

private:
    WheelsSettingsData& Wheels() const { return data->wheelsSettingsData; }

    Ref<CarSettings> vehicle;
    std::shared_ptr<IVehiclePainter> painter;
    std::shared_ptr<CarTuningData> data;
};

} // namespace game
