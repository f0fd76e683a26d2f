#pragma once

#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "game/prelude.h"

namespace game {

/// The baked parts that all dancing beds share.
struct CarResourcesManager {
    static std::shared_ptr<Model> GetBedFrame() { return Assets::Require<Model>("Suspension/BedFrame"); }
    static std::shared_ptr<Model> GetBedSuspension() { return Assets::Require<Model>("Suspension/BedFrameSuspension"); }
};

} // namespace game
