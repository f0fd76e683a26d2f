/*
 * Edits the parts of a group, keeping the records in `group.data`, the models in the scene and
 * `group.parts` together. An edit first checks that the group's node is still there, makes its
 * change, then renews the mirror state and reports through Changed. The group list answers with a
 * stored count of parts, so it must be recounted after such a report.
 */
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
    Vec3 size;
    return CalculateMeshesCentroid(*transform, size);
}

Vec3 AccessoryGroupTransform::CalculateMeshesCentroid(const Node& object, Vec3& size) {
    Bounds bounds;
    // The result is the middle of the joint box, not an average over meshes: on one axis, boxes
    // from 0 to 2 and from 4 to 6 give centre 3 and size 6.
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    if (bounds.IsEmpty()) {
        LogWarning("There are no meshes under {}", object.name);
        size = {};
        return object.Position();
    }
    size = bounds.Size();
    return bounds.Center();
}

void AccessoryGroupList::Add(Group group) {
    list.push_back(std::move(group));
    RecalculatePartsCount();
}

void AccessoryGroupList::Remove(const Group& group) {
    // Matches the same object, not an equal id; a group that is not listed changes nothing.
    std::erase(list, group);
    RecalculatePartsCount();
}

void AccessoryGroupList::ClearAll() {
    list.clear();
    RecalculatePartsCount();
}

void AccessoryGroupList::RecalculatePartsCount() {
    // Counted afresh from zero, so repeating the call does no harm: groups of 3 and 5 parts give 8
    // each time.
    partsCount = 0;
    for (const Group& group : list)
        partsCount += group->PartsCount();
}

void AccessoryTuner::CreateAccessoryParts(AccessoryGroupTransform& group) const {
    // A record with an unknown model gets no part but stays in the build, so `group.parts` can be
    // shorter than the records. Do not match the two by index.
    for (const auto& record : group.data->parts)
        if (const Part part = CreateAccessoryPart(*group.transform, record))
            group.parts.push_back(part);
    group.InitMirrorState();
}

AccessoryTuner::Part AccessoryTuner::CreateAccessoryPart(Node& parent,
                                                         std::shared_ptr<AccessoriesData> partData) const {
    const Part part = factory.CreateAccessoryOfGroup(std::move(partData), parent);
    // The factory hands parts over unpainted.
    if (part)
        painter->Repaint(*part);
    return part;
}

AccessoryTuner::Part AccessoryTuner::AddAccessory(int id, Vec3 position, AccessoryGroupTransform& group) const {
    // The position travels in the record, because the factory poses a part from its record.
    return Add(std::make_shared<AccessoriesData>(BasePartData{.id = id, .uID = GenerateAID(), .position = position}),
               group);
}

AccessoryTuner::Part AccessoryTuner::CreateAccessoryCopy(AccessoriesTransform& selectedAccessory,
                                                         AccessoryGroupTransform& group) const {
    if (!group.transform)
        return nullptr;
    // Writes the scene pose into the record first, so that the copy starts from where the part is
    // now.
    Save(&selectedAccessory);
    const auto record = std::make_shared<AccessoriesData>();
    // The copy needs an id of its own: Delete goes by id and would otherwise remove both parts.
    record->CopyWithNewID(*selectedAccessory.data);
    const Part part = factory.CreateAccessoryCopy(selectedAccessory, record);
    // Nothing has been added to the group yet, so a failure leaves it as it was.
    if (!part)
        return nullptr;
    painter->Repaint(*part);
    group.data->AddParts(record);
    group.parts.push_back(part);
    group.InitMirrorState();
    Changed(group);
    return part;
}

void AccessoryTuner::SwitchMirrorState(AccessoriesTransform& acc, AccessoryGroupTransform& group) const {
    if (!group.transform)
        return;
    acc.EnableDisableMirror();
    group.InitMirrorState();
    Changed(group);
}

void AccessoryTuner::ChangeMaterial(AccessoriesTransform& acc, MaterialSlot val, AccessoryGroupTransform& group) const {
    if (!group.transform)
        return;
    // Set before repainting, since the painter is given only the part and has to find the new
    // material in its record.
    acc.data->matType = val;
    painter->Repaint(acc);
    group.InitMirrorState();
    Changed(group);
}

void AccessoryTuner::Delete(AccessoriesTransform& acc, AccessoryGroupTransform& group) const {
    if (!group.transform)
        return;
    // A copy of the id, because erasing from `group.parts` may free `acc` itself while the id is
    // still needed for the records. Do not use `acc` after that.
    const std::string id = acc.ID();
    acc.DestroyAllModels();
    std::erase_if(group.parts, [&](const Part& other) { return other->ID() == id; });
    std::erase_if(group.data->parts, [&](const auto& record) { return record->uID == id; });
    group.InitMirrorState();
    Changed(group);
}

void AccessoryTuner::Save(AccessoriesTransform* acc) {
    if (acc)
        acc->SaveCurrentPoses();
}

AccessoryTuner::Part AccessoryTuner::Add(std::shared_ptr<AccessoriesData> record,
                                         AccessoryGroupTransform& group) const {
    if (!group.transform)
        return nullptr;
    // The record is copied into this call, not moved, as it is still needed below. It joins the
    // build only once its part exists, so an unknown model leaves no record behind.
    const Part part = CreateAccessoryPart(*group.transform, record);
    if (!part)
        return nullptr;
    group.data->AddParts(std::move(record));
    group.parts.push_back(part);
    group.InitMirrorState();
    Changed(group);
    return part;
}

// Call it last in an edit, as the listener may count `group.parts`. Without a listener it does
// nothing; calling an empty std::function would throw.
void AccessoryTuner::Changed(AccessoryGroupTransform& group) const {
    if (OnGroupChangedCallback)
        OnGroupChangedCallback(group);
}

} // namespace game
