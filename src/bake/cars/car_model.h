#pragma once

#include "bake/cars/car_file.h"
#include "bake/cars/shape/bodywork.h"
#include "engine/assets/model_data.h"

namespace bake {

/// Darkens the bodywork where it shades itself.
void BakeShade(Bodywork& bodywork, const Json& build);
/// The nodes and roles that the game expects, as docs/content.md lists them.
ModelData MakeCarModel(const CarFile& car, const Bodywork& bodywork);
std::string BadgeAddress(const CarFile& car);

} // namespace bake
