#pragma once

#include "engine/render/material.h"
#include "game/core/records/build/car_tuning_data.h"

namespace game {

/// One paint slot of one car. Each edit goes into the build and onto the one material that all of the slot's
/// surfaces wear.
class CarPartMaterial {
public:
    /// A record that `build` does not list joins it at the first edit.
    CarPartMaterial(std::shared_ptr<CarPaintParam> record, std::shared_ptr<Material> material,
                    std::shared_ptr<CarTuningData> build);

    const CarPaintParam& Params() const { return *carPaintParam; }
    engine::Color Color() const { return carPaintParam->color; }
    engine::Color SecondColor() const { return carPaintParam->specularColor; }
    game::MaterialID MaterialID() const { return carPaintParam->colorType; }
    /// 0 for one that was never set.
    float GetParameterValue(PaintMaterialParamProperty id) const;

    void SetColor(engine::Color color);
    void SetSecondColor(engine::Color color);
    /// Keeps the colours and forgets the parameters.
    void ChangeMaterial(game::MaterialID type, const Material& finish);
    void ChangeParam(PaintMaterialParamProperty id, float value);
    void UpdatePaintParamData(PaintMaterialParamProperty id, float value);

    /// Shows it without storing it. A parameter that the finish lacks does nothing.
    void ApplyPaintParameter(PaintMaterialParamProperty id, float value);
    void ApplyMaterialProperties();
    void ApplyColorToMaterial();
    void ApplySecondColorToMaterial();
    /// Edits another record from now on, and wears it with that finish: for when the build's paint was replaced.
    void Rebind(std::shared_ptr<CarPaintParam> record, const Material& finish);

    const std::shared_ptr<Material> material;

private:
    CarPaintParam& Edit();

    std::shared_ptr<CarPaintParam> carPaintParam;
    std::shared_ptr<CarTuningData> build;
};

} // namespace game
