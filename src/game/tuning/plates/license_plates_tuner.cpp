/*
 * Puts a build's plate entries onto the plates of a car model and carries edits back. Init stores
 * the build and the provider, then InitPlates pairs entries with plates by index, so the order of
 * both lists matters. From then on a plate and the build share one entry: switching a plate writes
 * it at once, while moves reach it through SaveChanges.
 */
#include "game/tuning/plates/license_plates_tuner.h"

#include "engine/base/log.h"

namespace game {

void LicensePlateTransform::Init(const std::string& text, const LicensePlateMaterialData* material,
                                 std::shared_ptr<LicensePlateData> entry) {
    data = std::move(entry);
    SetActiveTransform(data->isActive);
    UpdateText(text);
    if (material)
        UpdateTextColorAndMaterial(*material);
    // A position within about 0.00001 of the origin counts as unset, and the stored rotation is
    // then ignored too.
    if (glm::dot(data->position, data->position) >= 1e-10f)
        UpdatePositions(data->position, data->rotation);
}

void LicensePlateTransform::UpdateTextColorAndMaterial(const LicensePlateMaterialData& material) {
    renderer->material = material.material;
    textMesh->color = material.textColor;
}

void LicensePlateTransform::TurnOnOrOff(bool isEnabled) {
    SetActiveTransform(isEnabled);
    if (data)
        data->isActive = isEnabled;
}

std::shared_ptr<LicensePlateData> LicensePlateTransform::SavePositions() {
    // A plate not yet bound gets an entry of its own here, including whether it is shown. For a
    // bound one only position and rotation are rewritten.
    if (!data)
        data = std::make_shared<LicensePlateData>(GetPositionAndActiveData());
    data->position = GetNode().LocalPosition();
    data->rotation = GetNode().LocalEulerAngles();
    return data;
}

LicensePlateData LicensePlateTransform::GetPositionAndActiveData() const {
    const Node& node = GetNode();
    return {node.IsActive(), node.LocalPosition(), node.LocalEulerAngles()};
}

void LicensePlateTransform::UpdatePositions(Vec3 localPos, Vec3 localEuler) {
    GetNode().SetLocalPosition(localPos);
    GetNode().SetLocalEulerAngles(localEuler);
}

// Hidden plates are included, as leaving them out would shift the indices that pair plates with
// entries.
LicensePlatesTuner::LicensePlatesTuner(const Node& car)
    : plates(car.GetComponentsInChildren<LicensePlateTransform>(Inactive::Include)) {}

void LicensePlatesTuner::Init(const ILicensePlateMaterialProvider& provider, std::shared_ptr<CarTuningData> carBuild) {
    build = std::move(carBuild);
    materialProvider = &provider;
    ApplyTuning();
}

void LicensePlatesTuner::ApplyTuning() {
    const LicensePlates& record = build->licensePlates;
    InitPlates(record.licensePlateText, materialProvider->Get(record.licensePlateMaterialID));
}

void LicensePlatesTuner::InitPlates(std::string text, const LicensePlateMaterialData* material) {
    auto& entries = Entries();
    if (entries.empty())
        text = defaultTextOnLicensePlate;
    // The loop below reaches only plates that have an entry, so on a mismatch the text and design
    // go to all plates first. With one entry and two plates both get the look, but only plate 0 is
    // bound. An empty list is filled from the model, and those entries are then bound as usual.
    if (entries.size() != plates.size()) {
        if (material)
            UpdateMaterialAndTextColor(*material);
        ChangeLicensePlateTextOnly(text);
        if (entries.empty())
            entries = GetPlatesPositions();
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        // A surplus entry is logged and stays in the build until SaveChanges replaces the list.
        if (i < plates.size())
            plates[i]->Init(text, material, entries[i]);
        else
            LogError("License plate transform at index {0} is null.", i);
    }
}

void LicensePlatesTuner::UpdateMaterialAndTextColor(const LicensePlateMaterialData& material) {
    for (const auto& plate : plates)
        plate->UpdateTextColorAndMaterial(material);
}

void LicensePlatesTuner::ChangeLicensePlateTextOnly(std::string text) {
    for (const auto& plate : plates)
        plate->UpdateText(text);
    build->licensePlates.licensePlateText = std::move(text);
}

void LicensePlatesTuner::ChangeLicensePlate(const LicensePlateMaterialData& design) {
    // The build keeps just the name, by which ApplyTuning looks the design up again.
    build->licensePlates.licensePlateMaterialID = design.name;
    UpdateMaterialAndTextColor(design);
}

void LicensePlatesTuner::SetActiveByIndex(int index, bool isEnabled) {
    if (index < 0 || index >= std::ssize(plates))
        return LogError("Invalid index: {0}", index);
    plates[index]->TurnOnOrOff(isEnabled);
}

void LicensePlatesTuner::SaveChanges() {
    auto& entries = Entries();
    entries = GetPlatesPositions();
    // Bound plates put their own entry back in place of the fresh one, so later switches still
    // reach the build. The list ends up with one entry for each plate: three entries on a
    // two-plate car become two.
    for (size_t i = 0; i < plates.size(); ++i)
        if (plates[i]->data)
            entries[i] = plates[i]->SavePositions();
}

std::vector<std::shared_ptr<LicensePlateData>> LicensePlatesTuner::GetPlatesPositions() const {
    std::vector<std::shared_ptr<LicensePlateData>> entries;
    for (const auto& plate : plates)
        entries.push_back(std::make_shared<LicensePlateData>(plate->GetPositionAndActiveData()));
    return entries;
}

} // namespace game
