/*
 * Keeps three things in step: the record of a part, the model in the scene and the optional
 * mirrored copy. `ApplyDataCoordinatesToPart` carries the pose from record to model, and
 * `SaveCurrentPoses` carries it back. Paint goes by mesh index, 0 for the main one and 1 for the
 * second, to the model and to its copy alike. The record may outlive the model, so the methods
 * that move, save or mirror it check `transform` first.
 */
#include "game/decals/accessories/base_part_transform.h"

#include "engine/base/log.h"
#include "game/decals/stored_pose.h"

namespace game {
namespace {

std::vector<Ref<MeshRenderer>> RenderersOf(const Ref<Node>& model) {
    // Inactive children are included, so a mesh that is switched off still counts and the indices
    // 0 and 1 keep their meaning.
    return model ? model->GetComponentsInChildren<MeshRenderer>(Inactive::Include) : std::vector<Ref<MeshRenderer>>{};
}

} // namespace

void MirrorBasePartTransform::Rebuild(Node& source, bool isMirrored) {
    mirror.Rebuild(source, isMirrored);
    // The earlier list belongs to the copy that was just dropped, so it is read again. With no new
    // copy it comes out empty.
    renderers = RenderersOf(mirror.part);
}

// The copy goes with its model: by `Destroy`, or with a custom rim's models once the wheels have copied them.
void MirrorBasePartTransform::SetMaterialToMain(const std::shared_ptr<Material>& material) const {
    // `Destroy` does not clear the list of renderers, so `mirror.part` is asked first whether the
    // copy still exists.
    if (mirror.part && !renderers.empty())
        BasePartTransform::SetMaterialToMesh(material, renderers[0]);
}

void MirrorBasePartTransform::SetMaterialToSecond(const std::shared_ptr<Material>& material) const {
    if (mirror.part && renderers.size() > 1)
        BasePartTransform::SetMaterialToMesh(material, renderers[1]);
}

void MirrorBasePartTransform::GetMeshRendererAndSetMaterial(const Node& node,
                                                            const std::shared_ptr<Material>& material) {
    if (const Ref<MeshRenderer> renderer = node.GetComponent<MeshRenderer>())
        renderer->material = material;
}

BasePartTransform::BasePartTransform(std::shared_ptr<BasePartData> record, Node& model,
                                     std::vector<Ref<MeshRenderer>> meshes)
    : data(std::move(record)), transform(model), renderers(std::move(meshes)) {
    // The model is posed before the copy is taken from it, so the mirror starts from the recorded
    // place.
    ApplyDataCoordinatesToPart();
    CreateMirrorIfSet();
}

void BasePartTransform::SetMaterialToMain(const std::shared_ptr<Material>& material) {
    // The parts of a custom rim outlive their models, which the wheels copied before they went.
    if (transform) {
        if (renderers.empty())
            LogError("No meshes to paint accessory");
        else
            SetMaterialToMesh(material, renderers[0]);
    }
    // This stands outside the check because the mirror image checks for its own copy.
    mirrorPart.SetMaterialToMain(material);
}

void BasePartTransform::SetMaterialToSecond(const std::shared_ptr<Material>& material) {
    if (!transform)
        return;
    if (renderers.size() < 2)
        return LogWarning("No meshes to paint accessory {}", transform->name);
    SetMaterialToMesh(material, renderers[1]);
    mirrorPart.SetMaterialToSecond(material);
}

void BasePartTransform::SetMaterialToMesh(const std::shared_ptr<Material>& material,
                                          const Ref<MeshRenderer>& renderer) {
    // Either null stops the assignment. "True" in the message means null: a missing material on a
    // good mesh gives "Material -[True] or Mesh -[False]".
    if (!material || !renderer)
        return LogError("Material -[{0}] or Mesh -[{1}] is null.", material == nullptr ? "True" : "False",
                        renderer ? "False" : "True");
    renderer->material = material;
}

void BasePartTransform::ResetAllCoordinates() {
    if (!transform)
        return;
    // Only the model's position is cleared, while its own rotation and scale stay. The record is
    // not touched until `SaveCurrentPoses`.
    if (const Ref<Node> parent = transform->Parent()) {
        parent->SetLocalPosition({});
        parent->SetLocalScale(Vec3{1});
        parent->SetLocalEulerAngles({});
    }
    transform->SetLocalPosition({});
}

void BasePartTransform::ApplyDataCoordinatesToPart() {
    if (!transform)
        return;
    ApplyPose(*data, *transform);
    UpdateMirrors();
}

void BasePartTransform::SaveCurrentPoses() {
    if (transform)
        SavePose(*transform, *data);
}

void BasePartTransform::SetMirror(bool enabled) {
    // The flag is stored even when the model is gone, but a copy can only be taken from a live
    // model.
    data->mirror = enabled;
    if (transform)
        mirrorPart.Rebuild(*transform, enabled);
}

bool BasePartTransform::EnableDisableMirror() {
    SetMirror(!IsMirrored());
    return IsMirrored();
}

void BasePartTransform::DestroyAllModels() {
    // The copy sits beside the model, not under it, so it has to be destroyed separately.
    mirrorPart.Destroy();
    if (transform)
        transform->DestroyNow();
}

} // namespace game
