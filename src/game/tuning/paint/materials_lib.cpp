/*
 * Reads the finishes and their editable parameters from JSON and looks them up by type or id. A
 * type that is missing falls back to something usable, while a missing parameter gives an empty
 * optional.
 */
#include "game/tuning/paint/materials_lib.h"

#include "engine/base/json/content.h"

namespace game {

// `val` is not read from the content, so it stays at 0 in the entries of a loaded library.
void MaterialPropEdit::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("min", min);
    fields("max", max);
    fields("defaultVal", defaultVal);
    fields("idSimilarForPreserveAspect", idSimilarForPreserveAspect);
    fields("PreserveAspectValue", preserveAspectValue);
}

void MaterialRef::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("material", material);
    fields("properties", properties);
}

std::shared_ptr<Material> MaterialsLib::GetMaterialCopyOrDefault(MaterialID type) const {
    const MaterialRef& finish = GetMaterialRef(type);
    // The look-up gives the first finish for a type that is missing, so the types are compared
    // again. If Candy is missing, the default material is copied and not that of the first finish.
    return Material::From(finish.type == type ? finish.material : defaultMaterial).Copy();
}

const MaterialRef& MaterialsLib::GetMaterialRef(MaterialID type) const {
    const auto found = std::ranges::find(materialRefs, type, &MaterialRef::type);
    // The list needs one entry at least, or `at` throws. The reference points into the library and
    // lasts no longer than its list.
    return found != materialRefs.end() ? *found : materialRefs.at(0);
}

std::optional<MaterialPropEdit> MaterialsLib::GetMaterialPropEdit(PaintMaterialParamProperty id) const {
    const auto found = std::ranges::find(materialPropEditsList, id, &MaterialPropEdit::id);
    return found != materialPropEditsList.end() ? std::optional(*found) : std::nullopt;
}

MaterialsLib MaterialsLib::Load() {
    auto library = ReadContent<MaterialsLib>("vehicle/materials.json");
    // `bedFrames` is not a field of the content, so it has to be made once the data it comes from
    // has been read.
    library.bedFrames = Material::From(library.bedFramesMaterial).Copy();
    return library;
}

void MaterialsLib::Describe(Fields& fields) {
    fields("defaultColor", defaultColor);
    fields("defaultMaterial", defaultMaterial);
    fields("bedFramesMaterial", bedFramesMaterial);
    fields("materialRefs", materialRefs);
    fields("materialPropEditsList", materialPropEditsList);
}

} // namespace game
