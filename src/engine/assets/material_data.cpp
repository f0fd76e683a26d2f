/*
 * Hands each member of a material to a `Fields` under a fixed key. A member added to the struct
 * needs its own line here, and a renamed key no longer matches data stored under the old one.
 */
#include "engine/assets/material_data.h"

#include "engine/base/json/record.h"
#include "engine/math/math_json.h"

namespace engine {

void MaterialData::Describe(Fields& fields) {
    fields("name", name);
    fields("look", look);
    fields("color", color);
    fields("texture", texture);
    fields("metallic", metallic);
    fields("smoothness", smoothness);
    fields("blend", blend);
    fields("emission", emission);
    fields("emissionStrength", emissionStrength);
    fields("emissionMap", emissionMap);
    fields("emitsOnlyAtNight", emitsOnlyAtNight);
    fields("doubleSided", doubleSided);
    fields("decal", decal);
}

} // namespace engine
