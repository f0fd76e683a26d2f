/*
 * Keeps a paint record and the material on the car saying the same. The setters write through
 * `Edit`, which first sees to it that the build lists the record, and then pass the value on to
 * the material. The methods whose names begin with `Apply` leave the record alone.
 * `ChangeMaterial` and `Rebind` first overwrite the material with a finish and then lay the
 * record's values over it.
 */
#include "game/tuning/paint/car_part_material.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "game/tuning/paint/shader_props_const.h"

namespace game {

CarPartMaterial::CarPartMaterial(std::shared_ptr<CarPaintParam> record, std::shared_ptr<Material> material,
                                 std::shared_ptr<CarTuningData> build)
    : material(std::move(material)), carPaintParam(std::move(record)), build(std::move(build)) {
    ApplyMaterialProperties();
}

float CarPartMaterial::GetParameterValue(PaintMaterialParamProperty id) const {
    if (Params().matProps)
        for (const MaterialProp& prop : *Params().matProps)
            if (prop.id == id)
                return prop.val;
    return 0;
}

void CarPartMaterial::SetColor(engine::Color color) {
    Edit().color = color;
    ApplyColorToMaterial();
}

void CarPartMaterial::SetSecondColor(engine::Color color) {
    Edit().specularColor = color;
    ApplySecondColorToMaterial();
}

// The material is overwritten in place and not exchanged for another, so whatever shares the
// pointer changes with it.
void CarPartMaterial::ChangeMaterial(game::MaterialID type, const Material& finish) {
    CarPaintParam& record = Edit();
    record.colorType = type;
    // Leaves a list that is present but empty, so each parameter reads 0 until it is changed
    // again.
    record.matProps.emplace();
    *material = finish;
    // The finish brought its own colours and name, so those of the record have to be put back on
    // top.
    ApplyMaterialProperties();
}

void CarPartMaterial::ChangeParam(PaintMaterialParamProperty id, float value) {
    UpdatePaintParamData(id, value);
    ApplyPaintParameter(id, value);
}

void CarPartMaterial::UpdatePaintParamData(PaintMaterialParamProperty id, float value) {
    auto& stored = Edit().matProps;
    std::vector<MaterialProp>& props = stored ? *stored : stored.emplace();
    // Keeps one entry for each parameter: METALLIC set to 0.2 and then to 0.7 leaves a single
    // entry with 0.7.
    if (const auto found = std::ranges::find(props, id, &MaterialProp::id); found != props.end())
        found->val = value;
    else
        props.push_back({id, value});
}

// The finish in the record decides which parameters take effect. One that is ignored here can
// still be stored in the record.
void CarPartMaterial::ApplyPaintParameter(PaintMaterialParamProperty id, float value) {
    const bool detailed = Params().colorType == MaterialID::Detailed;
    const bool candy = Params().colorType == MaterialID::Candy;
    switch (id) {
        using enum PaintMaterialParamProperty;
    case METALLIC:
        if (detailed || candy)
            material->SetFloat(ShaderPropsConst::MetallicProp, value);
        break;
    case SMOOTHNESS: material->SetFloat(ShaderPropsConst::SmoothnessProp, value); break;
    case TEXTURE_DETAIL:
        // The number of the texture is stored as a float and loses its fraction: 3.7 loads
        // "TileTextures/3".
        if (detailed)
            material->SetTexture(ShaderPropsConst::BaseTextureProp,
                                 Assets::Load<Texture>(fmt::format("TileTextures/{0}", RoundToInt(std::trunc(value)))));
        break;
    case TILING_X:
    // The comparison serves as the index: false, or 0, for X and true, or 1, for Y.
    case TILING_Y: material->tiling[id == TILING_Y] = value; break;
    case OFFSET_X:
    case OFFSET_Y: material->offset[id == OFFSET_Y] = value; break;
    case DETAIL_TRANSPARENCY:
        if (detailed || candy)
            material->SetFloat(ShaderPropsConst::DetailMultiplerProp, value);
        break;
    case FLAKES_SIZE:
        // One size for both axes, written to the same tiling as TILING_X and TILING_Y. Where a
        // record holds several of these, the last one applied stands.
        if (candy)
            material->tiling = Vec2(value);
        break;
    default: LogWarning("Unhandled material property ID: {0}", EnumName(id));
    }
}

void CarPartMaterial::ApplyMaterialProperties() {
    ApplyColorToMaterial();
    ApplySecondColorToMaterial();
    material->name = EnumName(Params().partType);
    if (Params().matProps)
        for (const auto& [id, value] : *Params().matProps)
            ApplyPaintParameter(id, value);
}

void CarPartMaterial::ApplyColorToMaterial() {
    material->SetColor(ShaderPropsConst::ColorProp, Params().color);
}

void CarPartMaterial::ApplySecondColorToMaterial() {
    material->SetColor(ShaderPropsConst::SpecColorProp, Params().specularColor);
}

// The build stays the same, so a record that it does not list will join it at the next edit.
void CarPartMaterial::Rebind(std::shared_ptr<CarPaintParam> record, const Material& finish) {
    carPaintParam = std::move(record);
    *material = finish;
    ApplyMaterialProperties();
}

CarPaintParam& CarPartMaterial::Edit() {
    // A build that has no list of paint yet gets one at the first edit.
    auto& records = build->paintParams ? *build->paintParams : build->paintParams.emplace();
    // Compares pointers and not contents: another record with equal values does not count as this
    // one.
    if (std::ranges::find(records, carPaintParam) == records.end())
        records.push_back(carPaintParam);
    return *carPaintParam;
}

} // namespace game
