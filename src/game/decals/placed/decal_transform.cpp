/*
 * Keeps the records of placed decals and groups in step with their nodes and renderers. Poses go
 * from record to pivot on construction and return only when saved; colour and order are written to
 * both at once. Adding, removing and mirroring end in `OnPartChanged`, which sets up the mirror
 * state again and marks the group dirty.
 */
#include "game/decals/placed/decal_transform.h"

#include "engine/base/errors.h"

namespace game {
namespace {

/// Degrees. A picture thrown at a panel that is turned further away than this stretches out of shape, as it would
/// where a nose bends over into the bonnet.
constexpr float steepestPanel = 60;

} // namespace

// `record` has been moved from, so the renderer reads `data`, which must be declared before it.
// There is no picture until `ChangeDecalMaterial` gives one.
DecalTransform::DecalTransform(std::shared_ptr<DecalData> record, Node& decalPivot)
    : data(std::move(record)),
      pivot(decalPivot),
      renderer({decalPivot.Child(0), std::nullopt, steepestPanel}, decalPivot.Child(0).GetComponent<MeshRenderer>(),
               data->color, data->orderLayer) {
    pivot->name = fmt::format("Decal {0}", data->spriteID);
    ApplyTransformPoses();
}

void DecalTransform::ApplyTransformPoses() {
    ApplyPose(*data, *pivot);
}

void DecalTransform::ChangeDecalMaterial(std::optional<DecalSprite> sprite) {
    renderer.ChangeDecalMaterial(std::move(sprite));
}

void DecalTransform::Render(std::span<const Ref<MeshRenderer>> affectedMeshes) {
    // The tuner renders after every change that could move the skin, so it always builds.
    renderer.Render(affectedMeshes, true);
}

void DecalTransform::SaveCurrentPoses() {
    // If the pivot is gone, the record keeps its last pose.
    if (pivot)
        SavePose(*pivot, *data);
}

// Copies local values, without the scale. The record changes only at the next save.
void DecalTransform::SetPositionAndRotation(const DecalTransform& other) {
    pivot->SetLocalPosition(other.pivot->LocalPosition());
    pivot->SetLocalRotation(other.pivot->LocalRotation());
}

void DecalTransform::ChangeDecalColor(Color color) {
    data->color = color.WithAlpha(1);
    renderer.ChangeColor(color);
}

void DecalTransform::ChangeOrderLayer(bool up) {
    // The record is stepped first and its new value passed on: 3 going up gives 4 in both.
    renderer.ChangeOrderLayer(data->orderLayer += up ? 1 : -1);
}

void DecalGroupTransform::OnAddPart(std::shared_ptr<DecalTransform> decal) {
    // The record is added before the move below empties `decal`.
    data->AddDecal(decal->data);
    decals.push_back(std::move(decal));
    OnPartChanged();
}

void DecalGroupTransform::OnRemovePart(const DecalTransform& decal) {
    // A copy, because `ID()` refers into the decal, which the erasure may destroy, and the id is
    // needed again for the record.
    const std::string id = decal.ID();
    std::erase_if(decals, [&](const auto& other) { return other->ID() == id; });
    data->RemoveDecal(id);
    OnPartChanged();
}

void DecalGroupTransform::OnPartChanged() {
    InitMirrorState();
    SetDirty(true);
}

void DecalGroupTransform::SetName(std::string name) {
    data->name = std::move(name);
    SetDirty(true);
}

void DecalGroupTransform::ChangeMirrorState(bool isMirrored) {
    // Set before the mirror state is set up again.
    data->isMirrored = isMirrored;
    OnPartChanged();
}

void DecalGroupTransform::Save() {
    SaveCurrentPoses();
    for (const auto& decal : decals)
        decal->SaveCurrentPoses();
}

void DecalGroupTransform::SetShown(bool isShown) {
    // The decals are hidden by their renderers, the mirrored copy as a whole node. There is no
    // copy when the group isn't mirrored.
    for (const auto& decal : decals)
        isShown ? decal->renderer.Show() : decal->renderer.Hide();
    if (mirrorGroup.part)
        mirrorGroup.part->SetActive(isShown);
}

} // namespace game
