#include "game/tuning/rims/custom_rim.h"

#include "engine/assets/templates.h"
#include "game/core/registry/db.h"
#include "game/tuning/rims/rims_db.h"

namespace game {
namespace {

constexpr char defaultBase[] = "Rim_Custom";

} // namespace

CustomRim::CustomRim(std::shared_ptr<RimData> record, const IVehiclePainter& painter) : data(std::move(record)) {
    if (data->rimBaseID.empty())
        data->rimBaseID = defaultBase;
    // Only a rim that the game ships, never an address made of what another player's record says.
    const auto& shipped = DB::Get<RimsDB>().AssetsList();
    const bool known = std::ranges::find(shipped, data->rimBaseID, &IDAndIndex::id) != shipped.end();
    rimSettings = Instantiate<RimSettings>(fmt::format("Rims/{}", known ? data->rimBaseID : defaultBase));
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
