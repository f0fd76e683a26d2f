#pragma once

#include "game/core/records/build/cut_operation.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

/// Cuts boxes out of a car. It never mends anything: `CarSettings::ApplyOriginalMeshes` does that.
struct CutMeshTuner {
    void ApplyMeshCutOperations(std::span<const std::shared_ptr<CutOperation>> cuts) const;
    void ApplyCutMeshOperation(const CutOperation& cut) const;
    /// The cut's box in the world, where the cut places it on the car: what lies within comes out.
    Bounds ApplyCutParametersToCutBox(const CutOperation& cut) const;
    CarSettings::Renderers GetCarMeshesByLayer(CarLayers layers) const;

    Ref<CarSettings> vehicle;
};

} // namespace game
