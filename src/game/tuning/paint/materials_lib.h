#pragma once

#include "engine/render/material.h"
#include "game/core/records/build/car_paint_param.h"

namespace game {

/// A parameter of a finish, as the paint screen offers it.
struct MaterialPropEdit {
    PaintMaterialParamProperty id = PaintMaterialParamProperty::NONE;
    std::string name;
    float val = 0;
    float min = 0;
    float max = 3;
    float defaultVal = 1;
    /// The parameter that is kept equal to this one while the aspect is preserved.
    PaintMaterialParamProperty idSimilarForPreserveAspect = PaintMaterialParamProperty::NONE;
    bool preserveAspectValue = false;

    MaterialProp GetSimpleProp() const { return {id, val}; }
    void Describe(Fields& fields);
};

/// One finish.
struct MaterialRef {
    std::string id;
    MaterialID type = MaterialID::Default;
    MaterialData material;
    std::vector<PaintMaterialParamProperty> properties; ///< that can be edited, in the order shown

    void Describe(Fields& fields);
};

/// The finishes that a paint slot can have.
struct MaterialsLib {
    std::vector<MaterialRef> materialRefs;
    std::vector<MaterialPropEdit> materialPropEditsList;

    /// Of a slot that a build does not list.
    Color DefaultColor() const { return defaultColor; }
    /// What the frames of a car's bed wear.
    const std::shared_ptr<Material>& BedFrames() const { return bedFrames; }

    std::shared_ptr<Material> GetMaterialCopyOrDefault(MaterialID type) const;
    /// The first one for a type that it lacks.
    const MaterialRef& GetMaterialRef(MaterialID type) const;
    std::optional<MaterialPropEdit> GetMaterialPropEdit(PaintMaterialParamProperty id) const;

    static MaterialsLib Load();
    void Describe(Fields& fields);

private:
    Color defaultColor;
    MaterialData defaultMaterial;
    MaterialData bedFramesMaterial;
    std::shared_ptr<Material> bedFrames; ///< made from that
};

} // namespace game
