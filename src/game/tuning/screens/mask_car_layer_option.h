#pragma once

#include "game/core/records/build/cut_operation.h"
#include "game/ui/controls/quarlen_mask_list.h"

namespace game {

/// An entry of the list in which the groups of a car's meshes are ticked, such as those that a cut goes through. The
/// list sees the layer's bits as they are.
struct MaskCarLayerOption : QuarlenMaskOption {
    MaskCarLayerOption(std::string text, CarLayers layer) : QuarlenMaskOption(std::move(text), ToFlags(layer)) {}

    static Flags ToFlags(CarLayers layers) { return static_cast<Flags>(layers); }
    static CarLayers ToLayers(Flags flags) { return static_cast<CarLayers>(flags); }
};

} // namespace game
