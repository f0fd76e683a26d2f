#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "engine/scene/node.h"
#include "game/core/records/build/car_tuning_data.h"
#include "game/tuning/plates/license_plates_db.h"

namespace game {

/// One plate of a car's model, and the entry of the build that places it.
class LicensePlateTransform : public Component {
public:
    /// Binds the entry, and shows the plate as it says; an entry without a place leaves the plate where the model
    /// has it. A null design leaves the plate's look alone.
    void Init(const std::string& text, const LicensePlateMaterialData* material,
              std::shared_ptr<LicensePlateData> entry);
    void UpdateTextColorAndMaterial(const LicensePlateMaterialData& material);
    /// Shows or hides it, and says so in the entry.
    void TurnOnOrOff(bool isEnabled);
    /// Shows or hides it only.
    void SetActiveTransform(bool isActive) { GetNode().SetActive(isActive); }
    /// Writes where it stands into its entry, and gives that entry.
    std::shared_ptr<LicensePlateData> SavePositions();
    /// A new entry of where it stands now, and whether it is shown.
    LicensePlateData GetPositionAndActiveData() const;
    void UpdatePositions(Vec3 localPos, Vec3 localEuler);
    /// Shows a text without writing it into the build.
    void UpdateText(const std::string& text) { textMesh->text = text; }

    Ref<WorldText> textMesh;
    Ref<MeshRenderer> renderer;
    std::shared_ptr<LicensePlateData> data; ///< none until `Init`
};

/// Shows a build's plates on its car, and writes edits back: after `Init` its entries are the build's own, so
/// switching a plate changes the build at once. Plate 0 is the front one.
class LicensePlatesTuner {
public:
    static constexpr char defaultTextOnLicensePlate[] = "KTVOE";

    explicit LicensePlatesTuner(const Node& car);

    void Init(const ILicensePlateMaterialProvider& provider, std::shared_ptr<CarTuningData> build);
    /// A build that has no plates yet gets the model's, with the default text.
    void ApplyTuning();
    void InitPlates(std::string text, const LicensePlateMaterialData* material);
    void UpdateMaterialAndTextColor(const LicensePlateMaterialData& material);
    void ChangeLicensePlateTextOnly(std::string text);
    void ChangeLicensePlate(const LicensePlateMaterialData& design);
    void SetActiveByIndex(int index, bool isEnabled);
    Node& GetTransform(int index) const { return plates.at(index)->GetNode(); }
    /// Stores where the plates are now, and which are shown.
    void SaveChanges();
    std::vector<std::shared_ptr<LicensePlateData>> GetPlatesPositions() const;
    bool GetFrontLicensePlate() const { return build->licensePlates.GetFrontLicensePlate(); }
    bool GetRearLicensePlate() const { return build->licensePlates.GetRearLicensePlate(); }

private:
    std::vector<std::shared_ptr<LicensePlateData>>& Entries() const { return build->licensePlates.licensePlates; }

    std::vector<Ref<LicensePlateTransform>> plates;
    std::shared_ptr<CarTuningData> build;
    const ILicensePlateMaterialProvider* materialProvider = nullptr;
};

} // namespace game
