#pragma once

#include "bake/prelude.h"
#include "engine/assets/model_data.h"
#include "engine/base/system/files.h"

namespace bake {

struct Stance {
    float front = 0.2f; ///< how far the suspension is extended, from 0 to 1
    float rear = 0.2f;
    bool showsOff = false; ///< with the last of every list of variants, the pop-up lamps open and the bed raised
};

/// A baked car in its stock build, with wheels and suspension, standing on y = 0.
ModelData AssembleCar(const Path& bakedFolder, std::string_view address, const Stance& stance);

} // namespace bake
