#pragma once

#include "game/core/records/build/car_tuning_data.h"
#include "game/tuning/rims/rims_db.h"
#include "game/tuning/tuners/rims_tuner.h"

namespace game {

/// The game's own rims and tyres for one car: which axle is being fitted, and whether either axle differs from
/// the build on entry. Every choice goes into the build and onto the car through the rims tuner.
class RimsAndTiresTuningContext {
public:
    RimsAndTiresTuningContext(const WheelsSettingsData& original, std::shared_ptr<CarTuningData> current,
                              const RimsDB& rims, const TiresDB& tires, RimsTuner& tuner)
        : original(original), current(std::move(current)), rimsDB(rims), tiresDB(tires), tuner(tuner) {}

    void SelectSide(AxisPosition side) { CurrentSide = side; }
    int GetCurrentRimIndex() const { return tuner.GetCurrentRimIndex(CurrentSide); }
    int GetCurrentTireIndex() const { return tuner.GetCurrentTireIndex(CurrentSide); }
    const RimsDB& Rims() const { return rimsDB; }
    const TiresDB& Tires() const { return tiresDB; }
    void ChangeGameRim(int index) { tuner.SetGameRim(CurrentSide, index); }
    void ChangeGameTire(int index) { tuner.SetGameTire(CurrentSide, index); }

    // A rear axle "as in front" counts as the front's.
    bool IsRimsFrontChanged() const { return Wheels().rimsID != original.rimsID; }
    bool IsRimsBackChanged() const {
        return Back(Wheels().rimsIDBack, Wheels().rimsID) != Back(original.rimsIDBack, original.rimsID);
    }
    bool IsAnyRimsChanged() const { return IsRimsFrontChanged() || IsRimsBackChanged(); }
    bool IsTireFrontChanged() const { return Wheels().tyreType != original.tyreType; }
    bool IsTireBackChanged() const {
        return Back(Wheels().tyreTypeBack, Wheels().tyreType) != Back(original.tyreTypeBack, original.tyreType);
    }
    bool IsAnyTireChanged() const { return IsTireFrontChanged() || IsTireBackChanged(); }

    AxisPosition CurrentSide = AxisPosition::ALL;

private:
    static int Back(int back, int front) { return back < 0 ? front : back; }
    const WheelsSettingsData& Wheels() const { return current->wheelsSettingsData; }

    WheelsSettingsData original;
    std::shared_ptr<CarTuningData> current;
    const RimsDB& rimsDB;
    const TiresDB& tiresDB;
    RimsTuner& tuner;
};

} // namespace game
