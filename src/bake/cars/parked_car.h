#pragma once

#include "bake/cars/car_file.h"
#include "bake/cars/shape/bodywork.h"
#include "engine/assets/model_data.h"

namespace bake {

/// The stock car in three meshes and under 1,500 triangles, wheels included, standing on y = 0.
ModelData MakeParkedCar(const CarFile& car, const Bodywork& bodywork);

} // namespace bake
