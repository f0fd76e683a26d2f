#pragma once

#include "game/tuning/records/cut_operation.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

/// Cuts boxes out of a car. It never mends anything: `CarSettings::ApplyOriginalMeshes` does that.
struct CutMeshTuner {
    void ApplyMeshCutOperations(std::span<const std::shared_ptr<CutOperation>> cuts) const;
    CarSettings::Renderers GetCarMeshesByLayer(CarLayers layers) const;

    Ref<CarSettings> vehicle;
};

} // namespace game
