#include "game/tuning/plates/license_plates_tuner.h"

#include "engine/base/log.h"
#include "game/core/registry/db.h"

namespace game {

LicensePlatesTuner::LicensePlatesTuner(const Node& car, std::shared_ptr<CarTuningData> build)
    : plates(car.GetComponentsInChildren<LicensePlateTransform>(Inactive::Include)), build(std::move(build)) {}

void LicensePlatesTuner::ApplyTuning() {
    LicensePlates& record = build->licensePlates;
    if (record.licensePlates.empty()) {
        record.licensePlateText = defaultTextOnLicensePlate;
        SaveChanges();
    }
    ChangeLicensePlateTextOnly(record.licensePlateText);
    if (const auto* design = DB::Get<LicensePlatesDB>().Get(record.licensePlateMaterialID))
        ChangeLicensePlate(*design);

    for (size_t i = 0; i < std::min(plates.size(), record.licensePlates.size()); ++i) {
        const LicensePlateData& entry = *record.licensePlates[i];
        Node& plate = plates[i]->GetNode();
        plate.SetActive(entry.isActive);
        if (glm::dot(entry.position, entry.position) >= 1e-10f) {
            plate.SetLocalPosition(entry.position);
            plate.SetLocalEulerAngles(entry.rotation);
        }
    }
}

void LicensePlatesTuner::ChangeLicensePlateTextOnly(std::string text) {
    for (const auto& plate : plates)
        plate->textMesh->text = text;
    build->licensePlates.licensePlateText = std::move(text);
}

void LicensePlatesTuner::ChangeLicensePlate(const LicensePlateMaterialData& design) {
    build->licensePlates.licensePlateMaterialID = design.name;
    for (const auto& plate : plates) {
        plate->renderer->material = design.material;
        plate->textMesh->color = design.textColor;
    }
}

void LicensePlatesTuner::SetActiveByIndex(int index, bool isEnabled) {
    if (index < 0 || index >= std::ssize(plates))
        return LogError("Invalid index: {0}", index);
    GetTransform(index).SetActive(isEnabled);
    if (const auto& entries = build->licensePlates.licensePlates; index < std::ssize(entries))
        entries[index]->isActive = isEnabled;
}

void LicensePlatesTuner::SaveChanges() {
    build->licensePlates.licensePlates = GetPlatesPositions();
}

std::vector<std::shared_ptr<LicensePlateData>> LicensePlatesTuner::GetPlatesPositions() const {
    std::vector<std::shared_ptr<LicensePlateData>> entries;
    for (const auto& plate : plates) {
        const Node& node = plate->GetNode();
        entries.push_back(
            std::make_shared<LicensePlateData>(node.IsActive(), node.LocalPosition(), node.LocalEulerAngles()));
    }
    return entries;
}

} // namespace game
