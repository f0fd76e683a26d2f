/*
 * Runs the searches for published groups, shows the chosen one on a separate node, and installs,
 * publishes or removes groups. CreatePreviewGroup stores the selection that installing and
 * removing work on later, and Exit clears it and brings the car back. The searches change one
 * shared filter and then pass through FindWithFilter. The camera follows a helper node while the
 * car is hidden, so the car's visibility has to be set before the focus.
 */
#include "game/decals/community/community_groups_preview_controller.h"

#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/tuning/tuning_context.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {

// Position and rotation are copied once, so the preview does not follow later moves of the given
// node. The returned object owns the new node and destroys it at the end.
std::shared_ptr<CommunityAccessoryGroupTuner>
CommunityAccessoryGroupTuner::New(Node& positionOfAccGroupContent, std::shared_ptr<IVehiclePainter> painter) {
    Node& holder = Node::Create("Community Accessory Group Preview");
    holder.SetPosition(positionOfAccGroupContent.Position());
    holder.SetRotation(positionOfAccGroupContent.Rotation());
    // The constructor is private, which make_shared could not call.
    return std::shared_ptr<CommunityAccessoryGroupTuner>(new CommunityAccessoryGroupTuner(holder, std::move(painter)));
}

// The tuner gets new tuning data of its own instead of the car's, which keeps previewed groups out
// of the build.
CommunityAccessoryGroupTuner::CommunityAccessoryGroupTuner(Node& holder, std::shared_ptr<IVehiclePainter> painter)
    : holder(holder),
      tuner(AccessoriesFactory{}, std::move(painter), holder, holder, std::make_shared<CarTuningData>()) {}

CommunityAccessoryGroupTuner::~CommunityAccessoryGroupTuner() {
    if (holder)
        holder->Destroy();
}

// The old preview goes first, so at most one group stands on the holder. If the tuner creates
// nothing, the result is a default Vec3, and the caller focuses the camera on that.
Vec3 CommunityAccessoryGroupTuner::PreviewOneGroup(std::shared_ptr<AccessoryGroup> groupValue) {
    DestroyPreview();
    currentPreviewGroup = tuner.CreateGroup(std::move(groupValue));
    return currentPreviewGroup ? currentPreviewGroup->PivotPosition() : Vec3();
}

void CommunityAccessoryGroupTuner::DestroyPreview() {
    // The handle is dropped before the tuner destroys its groups, so it does not outlive what it
    // refers to.
    currentPreviewGroup = nullptr;
    tuner.DestroyAllSpawnedGroups();
}

CommunityGroupsPreviewController::CommunityGroupsPreviewController(
    Ref<TuningContext> tuningContext, std::shared_ptr<CommunityAccessoryGroupTuner> previewGroupSpawner)
    : controller(std::move(previewGroupSpawner)),
      ctx(tuningContext),
      cameraFakeTarget(Node::Create("CommunityGroupControllerFakeCameraTarget")) {}

CommunityGroupsPreviewController::~CommunityGroupsPreviewController() {
    if (cameraFakeTarget)
        cameraFakeTarget->Destroy();
}

Task<CommunityGroupsPreviewController::List> CommunityGroupsPreviewController::FindLastModified() {
    filter->Reset();
    filter->LastModified = true;
    return FindWithFilter();
}

Task<CommunityGroupsPreviewController::List> CommunityGroupsPreviewController::FindMostInstalled() {
    filter->Reset();
    filter->MostInstalled = true;
    return FindWithFilter();
}

Task<CommunityGroupsPreviewController::List> CommunityGroupsPreviewController::FindByUser(UID uid) {
    filter->Reset();
    filter->OwnerID = uid.ToString();
    return FindWithFilter();
}

Task<CommunityGroupsPreviewController::List> CommunityGroupsPreviewController::FindByClub(std::string clubId) {
    filter->Reset();
    filter->ClubID = std::move(clubId);
    return FindWithFilter();
}

Task<CommunityGroupsPreviewController::List>
CommunityGroupsPreviewController::FindByVehicle(std::string vehicleReference) {
    filter->Reset();
    filter->VehicleRef = std::move(vehicleReference);
    return FindWithFilter();
}

// There is no Reset here, so the name narrows the previous search: after FindByClub it looks for
// the name within that club. The name itself stays in the filter until another search resets it.
Task<CommunityGroupsPreviewController::List> CommunityGroupsPreviewController::FindByName(std::string text) {
    filter->Name = std::move(text);
    return FindWithFilter();
}

// The result is never a null list, which lets the dialog read it without a check.
Task<CommunityGroupsPreviewController::List> CommunityGroupsPreviewController::FindWithFilter() {
    // A copy, so that a later search that changes the filter cannot change how this one's answer is sorted.
    const auto asked = std::make_shared<CommunityAccessoryGroupsFilter>(*filter);
    List list = co_await service->Find(asked);
    if (!list)
        list = CommunityAccessoryGroupList::Empty();
    // FindLastModified and FindMostInstalled set flags that SortByFilter does not look at, so
    // their answers keep the server's order.
    list->SortByFilter(*asked);
    co_return list;
}

// Needs a container that is not null, since its Value is read at once.
void CommunityGroupsPreviewController::CreatePreviewGroup(Container group) {
    SelectedGroup = std::move(group);
    SetCameraFocus(controller->PreviewOneGroup(SelectedGroup->Value));
}

// The car is shown before the focus is set, because SetCameraFocus asks whether it is visible; in
// this order it releases the helper target.
void CommunityGroupsPreviewController::Exit() {
    SelectedGroup = nullptr;
    controller->DestroyPreview();
    SetVehicleVisible(true);
    SetCameraFocus(ctx->CurrentVehicle->GetNode().Position());
}

bool CommunityGroupsPreviewController::IsMyGroup(const CommunityAccessoryGroup& group) const {
    // Without the first test, a group with no owner would match a player who has no id yet.
    return group.ownerID.IsNotEmpty() && group.ownerID == CurrentPlayerProvider::uid;
}

bool CommunityGroupsPreviewController::IsGroupInstalled(const CommunityAccessoryGroup& group) const {
    return group.Value && ctx->CurrentVehicle->vehicleTuner->AccessoryGroupsTuner()->IsGroupInstalled(*group.Value);
}

Task<bool> CommunityGroupsPreviewController::InstallCurrentGroupOnVehicle() {
    // A local pointer keeps the group chosen at the start, even if the player selects another one
    // while the request is pending.
    const Container group = SelectedGroup;
    if (!group || !group->Value)
        co_return false;
    AccessoryGroupTuner& tuner = *ctx->CurrentVehicle->vehicleTuner->AccessoryGroupsTuner();
    // The car gets a record of its own, so that editing it leaves the previewed group as it was published.
    const auto record = group->Value->Clone(group->Value->id);
    // The parts are rebuilt as new objects, so the installed record shares none of them with the
    // preview, whatever Clone put there.
    record->parts = {};
    for (const auto& part : group->Value->parts)
        record->AddParts(std::make_shared<AccessoriesData>(*part));
    bool isCopy = false;
    // `isCopy` is filled in by the call, and || evaluates from left to right, so it is read only
    // afterwards. Either outcome skips the count below.
    if (!tuner.InstallExternalGroup(record, isCopy) || isCopy)
        co_return false;
    // The answer is ignored: the group is already on the car, so a count that fails does not turn
    // the install into a failure.
    co_await service->CountInstallation(group);
    co_return true;
}

Task<bool> CommunityGroupsPreviewController::TryRemoveSelectedGroup() {
    const Container group = SelectedGroup;
    if (!group || !IsMyGroup(*group))
        co_return false;
    co_return co_await service->TryRemove(group);
}

Task<CommunityGroupsPreviewController::Container>
CommunityGroupsPreviewController::Load(std::shared_ptr<AccessoryGroup> group) {
    // Null can mean never published or a failed request, and both lead to a new container.
    // Building it may also give a nameless group its id as its name.
    if (Container stored = co_await service->Load(group))
        co_return stored;
    const auto profile = ctx->gameContext->CurrentPlayerProfile();
    co_return std::make_shared<CommunityAccessoryGroup>(
        group, CurrentPlayerProvider::uid, profile ? profile->club : std::string(), ctx->CurrentVehicleData->carID);
}

Task<std::pair<CommunityGroupsPreviewController::Container, bool>>
CommunityGroupsPreviewController::Save(Container groupData, std::shared_ptr<AccessoryGroup> updatedGroupData) {
    if (groupData->IsCopy() || updatedGroupData->IsCopy())
        co_return std::pair{groupData, false};
    // Runs only when neither side is a copy, so a refused call leaves the container as it was, and
    // before the request, so that the new name and record are what is sent.
    groupData->SetData(updatedGroupData);
    if (Container stored = co_await service->Save(groupData))
        co_return std::pair{stored, true};
    co_return std::pair{groupData, false};
}

bool CommunityGroupsPreviewController::IsVehicleVisible() const {
    return ctx->CurrentVehicle->GetNode().IsActive();
}

void CommunityGroupsPreviewController::SetVehicleVisible(bool visible) {
    ctx->CurrentVehicle->GetNode().SetActive(visible);
}

// The helper node is moved even when there is no camera manager or the car is visible.
// UpdateCameraFocus later passes the same position back in, to apply a change of visibility alone.
void CommunityGroupsPreviewController::SetCameraFocus(Vec3 position) {
    if (cameraFakeTarget)
        cameraFakeTarget->SetPosition(position);
    if (!GarageCameraManager::ins)
        return;
    if (IsVehicleVisible() || !cameraFakeTarget)
        GarageCameraManager::ins->RemoveTuningTarget();
    else
        GarageCameraManager::ins->SetTuningTarget(*cameraFakeTarget);
}

} // namespace game
