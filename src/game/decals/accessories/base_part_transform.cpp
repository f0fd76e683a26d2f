#include "game/decals/accessories/base_part_transform.h"

#include "engine/base/log.h"
#include "game/core/layers.h"
#include "game/core/registry/db.h"
#include "game/decals/accessories/accessories_db.h"
#include "game/decals/stored_pose.h"

namespace game {

std::shared_ptr<BasePartTransform> BasePartTransform::Create(std::shared_ptr<BasePartData> record, Node& parent,
                                                             const IVehiclePainter& painter) {
    const AccessorySettings* asset = DB::Get<AccessoriesDB>().GetAccessoryAsset(record->id);
    if (!asset) {
        LogWarning("There is no accessory {}", record->id);
        return nullptr;
    }
    const auto part = std::make_shared<BasePartTransform>();
    part->data = std::move(record);
    part->transform = asset->model->Instantiate(parent);
    part->transform->SetLayerOfSubtree(layers::car);
    part->ApplyDataCoordinatesToPart();
    painter.Repaint(*part);
    part->SetMirror(part->data->mirror);
    return part;
}

void BasePartTransform::SetMaterial(const std::shared_ptr<Material>& material) {
    for (const Ref<Node>& model : {transform, mirrorPart.part})
        if (model)
            model->GetComponentInChildren<MeshRenderer>(Inactive::Include)->material = material;
}

void BasePartTransform::ApplyDataCoordinatesToPart() {
    if (!transform)
        return;
    ApplyPose(*data, *transform);
    mirrorPart.UpdateMirror();
}

void BasePartTransform::SaveCurrentPoses() {
    if (transform)
        SavePose(*transform, *data);
}

void BasePartTransform::SetMirror(bool enabled) {
    data->mirror = enabled;
    mirrorPart.Rebuild(*transform, enabled);
}

bool BasePartTransform::EnableDisableMirror() {
    SetMirror(!data->mirror);
    return data->mirror;
}

void BasePartTransform::DestroyAllModels() {
    mirrorPart.Destroy();
    if (transform)
        transform->DestroyNow();
}

} // namespace game
