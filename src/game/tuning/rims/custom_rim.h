#pragma once

#include "game/decals/accessories/base_part_transform.h"
#include "game/tuning/records/rim_data.h"
#include "game/vehicle/wheels/rim_settings.h"

namespace game {

/// A player's own rim, standing in the scene until `DestroySelf`. Its parts edit the record in place.
class CustomRim {
public:
    /// A base that the game does not have gives way to the plain one.
    CustomRim(std::shared_ptr<RimData> record, const IVehiclePainter& painter);

    /// Null for an unknown model.
    std::shared_ptr<BasePartTransform> InstantiateCustomRimPart(const std::shared_ptr<RimsPartData>& record,
                                                                const IVehiclePainter& painter);
    void DestroySelf() { rimSettings->GetNode().DestroyNow(); }

    const std::shared_ptr<RimData> data;
    Ref<RimSettings> rimSettings;
    Ref<Node> partsParent;
    std::vector<std::shared_ptr<BasePartTransform>> parts;
};

} // namespace game
