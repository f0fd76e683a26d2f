#include "game/decals/accessories/accessory_tuner.h"

#include "engine/base/log.h"

namespace game {

void AccessoryGroupTransform::Save() {
    SaveCurrentPoses();
    for (const auto& part : parts)
        part->SaveCurrentPoses();
}

Vec3 AccessoryGroupTransform::PivotPosition() const {
    if (!transform)
        return {};
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : transform->GetComponentsInChildren<MeshRenderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    if (!bounds.IsEmpty())
        return bounds.Center();
    LogWarning("There are no meshes under {}", transform->name);
    return transform->Position();
}

void AccessoryTuner::CreateAccessoryParts(AccessoryGroupTransform& group) const {
    for (const auto& record : group.data->parts)
        if (const Part part = AccessoriesTransform::Create(record, *group.transform, *painter))
            group.parts.push_back(part);
    group.InitMirrorState();
}

AccessoryTuner::Part AccessoryTuner::AddAccessory(int id, Vec3 position, AccessoryGroupTransform& group) const {
    return Add(std::make_shared<AccessoriesData>(BasePartData{.id = id, .uID = NewGuid(), .position = position}),
               group);
}

AccessoryTuner::Part AccessoryTuner::CreateAccessoryCopy(AccessoriesTransform& selected,
                                                         AccessoryGroupTransform& group) const {
    selected.SaveCurrentPoses();
    const auto record = std::make_shared<AccessoriesData>();
    record->CopyWithNewID(*selected.data);
    return Add(record, group);
}

void AccessoryTuner::SwitchMirrorState(AccessoriesTransform& part, AccessoryGroupTransform& group) const {
    if (!group.transform)
        return;
    part.EnableDisableMirror();
    group.InitMirrorState();
}

void AccessoryTuner::ChangeMaterial(AccessoriesTransform& part, MaterialSlot slot,
                                    AccessoryGroupTransform& group) const {
    if (!group.transform)
        return;
    part.data->matType = slot;
    painter->Repaint(part);
    group.InitMirrorState();
}

void AccessoryTuner::Delete(AccessoriesTransform& part, AccessoryGroupTransform& group) const {
    if (!group.transform)
        return;
    const std::string id = part.ID();
    part.DestroyAllModels();
    std::erase_if(group.parts, [&](const Part& other) { return other->ID() == id; });
    std::erase_if(group.data->parts, [&](const auto& record) { return record->uID == id; });
    group.InitMirrorState();
}

AccessoryTuner::Part AccessoryTuner::Add(std::shared_ptr<AccessoriesData> record,
                                         AccessoryGroupTransform& group) const {
    if (!group.transform)
        return nullptr;
    const Part part = AccessoriesTransform::Create(record, *group.transform, *painter);
    if (!part)
        return nullptr;
    group.data->AddParts(std::move(record));
    group.parts.push_back(part);
    group.InitMirrorState();
    return part;
}

} // namespace game
