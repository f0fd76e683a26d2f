/*
 * Builds a rim in the scene from its record. `Build` settles and paints the base, hangs the
 * accessory parents under its two rotators, then makes one part per record entry. Each part starts
 * on the rim's model and moves to the spinner if its record asks for spin. The finished
 * `CustomRim` shares the record with the caller, so edits to it are seen on both sides.
 */
#include "game/tuning/rims/custom_rim.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/core/registry/db.h"
#include "game/tuning/rims/rims_db.h"

namespace game {
namespace {

void ResetLocalPose(Node& node) {
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale(Vec3{1});
}

} // namespace

void RimsPartTransform::InstantiateSpinners(RimSettings& rim) {
    if (!HasSpin() || !transform || !rimSpinnerTransform)
        return;
    // The parent changes first and the record's coordinates are applied after, so they count from
    // the spinner and no longer from the rim's model.
    transform->SetParent(rimSpinnerTransform, Keep::LocalPose);
    ApplyDataCoordinatesToPart();
    // Its mirror image goes along, so that it turns with the part.
    CreateMirrorIfSet();
    rim.hasSpinner = true;
}

void CustomRim::DestroySelf() {
    for (const Ref<Node>& parent : {partsParent, partsSpinerParent})
        if (parent)
            parent->DestroyNow();
    if (rimSettings)
        rimSettings->GetNode().DestroyNow();
}

CustomRim CustomRimFactory::Build(std::shared_ptr<RimData> record, const IVehiclePainter& painter) const {
    LogInfo("Build: {}", record->rimBaseID);
    LogInfo("CreateCustomRim() {}", record->rimBaseID);
    // Written into the shared record, so the caller's copy names the plain base too. An unknown id
    // that is not empty stays in the record; only the template falls back.
    if (record->rimBaseID.empty())
        record->rimBaseID = defaultRimBase;
    RimSettings& base = InstantiateBaseRim(record->rimBaseID);
    base.GetNode().SetPosition({0, 1, 0});
    painter.Repaint(base);

    ResetLocalPose(*base.rimModelRotator);
    Node& partsParent = base.rimModelRotator->AddChild("AccessoriesParent");
    Node& spinerParent = base.spinnerRotator->AddChild("AccessoriesSpinerParent");
    CustomRim rim(std::move(record), base, partsParent, spinerParent);
    // Reads the parts through `rim.data`, as `record` was moved from above. Building a part grows
    // `rim.parts` and not this list, so the loop is not disturbed.
    for (const auto& part : rim.data->parts)
        InstantiateCustomRimPart(part, rim, painter);
    return rim;
}

std::shared_ptr<RimsPartTransform> CustomRimFactory::InstantiateCustomRimPart(std::shared_ptr<RimsPartData> record,
                                                                              CustomRim& rim,
                                                                              const IVehiclePainter& painter) const {
    const AccessorySettings* resource = accessoriesFactory.accessoriesAssetProvider.GetAccessoryAsset(record->id);
    if (!resource) {
        LogWarning("There is no accessory {}", record->id);
        return nullptr;
    }
    Node& model = resource->model->Instantiate(rim.PartsParent());
    // The id has to be read before `record` is moved into the part below.
    model.name = std::to_string(record->id);
    model.SetLayerOfSubtree(rim.Rim().GetNode().GetLayer());
    const auto part = std::make_shared<RimsPartTransform>(std::move(record), model, rim.SpinnerPartsParent(),
                                                          AccessorySettings::GetMeshRenderer(model));
    rim.AddPart(part);
    part->InstantiateSpinners(rim.Rim());
    painter.Repaint(*part);
    return part;
}

RimSettings& CustomRimFactory::InstantiateBaseRim(const std::string& rimBaseID) {
    return Instantiate<RimSettings>(GetRimBaseTemplateByID(rimBaseID));
}

// "Rim_3" gives "Rims/Rim_3" if it is listed. "Rim_Custom" has no number and so is not in the
// list, but the fallback leads to it anyway.
std::string CustomRimFactory::GetRimBaseTemplateByID(const std::string& rimBaseID) {
    const auto& shipped = DB::Get<RimsDB>().assetsList;
    const bool known = std::ranges::find(shipped, rimBaseID, &IDAndIndex::id) != shipped.end();
    return rimsPath + (known ? rimBaseID : std::string(defaultRimBase));
}

} // namespace game
