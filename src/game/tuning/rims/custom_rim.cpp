#include "game/tuning/rims/custom_rim.h"

#include "engine/assets/templates.h"

namespace game {
namespace {

constexpr char defaultBase[] = "Rim_Custom";

} // namespace

CustomRim::CustomRim(std::shared_ptr<RimData> record, const IVehiclePainter& painter) : data(std::move(record)) {
    if (data->rimBaseID.empty())
        data->rimBaseID = defaultBase;
    const std::string address = "Rims/" + data->rimBaseID;
    rimSettings = Instantiate<RimSettings>(Template::Find(address) ? address : fmt::format("Rims/{}", defaultBase));
    painter.Repaint(*rimSettings);
    partsParent = rimSettings->rimModelRotator->AddChild("AccessoriesParent");
    for (const auto& part : data->parts)
        InstantiateCustomRimPart(part, painter);
}

std::shared_ptr<BasePartTransform> CustomRim::InstantiateCustomRimPart(const std::shared_ptr<RimsPartData>& record,
                                                                       const IVehiclePainter& painter) {
    const auto part =
        BasePartTransform::Create(record, record->spin ? *rimSettings->spinnerRotator : *partsParent, painter);
    if (!part)
        return nullptr;
    rimSettings->hasSpinner |= record->spin;
    return parts.emplace_back(part);
}

} // namespace game
