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
    part->SetMirror(part->IsMirrored());
    return part;
}

std::shared_ptr<BasePartTransform> BasePartTransform::InstantiateAccessory(std::shared_ptr<BasePartData> record,
                                                                           Node& content,
                                                                           const IVehiclePainter& painter) {
    Node& holder = content.AddChild("AccessoriesParent");
    const auto part = Create(std::move(record), holder, painter);
    if (!part)
        holder.DestroyNow();
    return part;
}

void BasePartTransform::SetMaterialToMain(const std::shared_ptr<Material>& material) {
    // The parts of a custom rim outlive their models, which the wheels copied before they went.
    if (transform && !PaintMesh(transform, 0, material))
        LogError("No meshes to paint accessory");
    PaintMesh(mirrorPart.part, 0, material);
}

void BasePartTransform::SetMaterialToSecond(const std::shared_ptr<Material>& material) {
    if (!transform)
        return;
    if (!PaintMesh(transform, 1, material))
        return LogWarning("No meshes to paint accessory {}", transform->name);
    PaintMesh(mirrorPart.part, 1, material);
}

bool BasePartTransform::PaintMesh(const Ref<Node>& model, size_t index, const std::shared_ptr<Material>& material) {
    if (!model)
        return false;
    const auto renderers = model->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    if (index >= renderers.size())
        return false;
    renderers[index]->material = material;
    return true;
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
    SetMirror(!IsMirrored());
    return IsMirrored();
}

void BasePartTransform::DestroyAllModels() {
    mirrorPart.Destroy();
    if (transform)
        transform->DestroyNow();
}

} // namespace game
