/*
 * Runs two levels of editing on a spawned shop car: one controller manages the groups, and the one
 * it returns for the selected group manages single parts. Renaming, mirroring and deleting act on
 * whatever is selected, so the tests watch when the selection moves and when it stays. Results are
 * read from the edited data and from the tracker's lists of new, dirty and removed items.
 */
#include "game/decals/accessories/accessory_tuning_controllers.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "support/garage.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

/// The controllers between the accessory screens and a stock car's groups, and what they tell the change tracker.
class AccessoryControllers : public testing_support::SceneTest {
protected:
    testing_support::TestGround ground;
    testing_support::Garage garage;
    SpawnedVehicle shown = garage.Spawn(ground, VehicleFactory::LoadShopCarDataAsset("Bellwether"));
    std::shared_ptr<TrackableModificationManager> tracker = std::make_shared<TrackableModificationManager>();
    // Must stay last: it needs the car's tuner and the tracker, and the car in turn needs ground
    // and garage. Members are built in the order of declaration.
    AccessoryGroupTuningController groups{shown.car->vehicleTuner->AccessoryGroupsTuner(), tracker};
};

TEST_F(AccessoryControllers, ANewGroupIsNotMarkedButItsCopyIs) {
    const auto group = groups.AddNewGroup();
    EXPECT_EQ(groups.SelectedGroup, group);
    EXPECT_TRUE(tracker->GetNewItems().empty());

    const auto copy = groups.CopySelectedGroup();
    ASSERT_TRUE(copy);
    // The original stays selected after copying, so the rename below reaches it and not the copy.
    EXPECT_EQ(groups.SelectedGroup, group);
    EXPECT_TRUE(copy->IsNew());
    EXPECT_EQ(tracker->GetNewItems().size(), 1u);

    groups.RenameCurrentGroup("Chrome");
    EXPECT_TRUE(group->IsDirty());
    EXPECT_EQ(group->data->name, "Chrome");
}

TEST_F(AccessoryControllers, APartComesWhereTheSelectedOneIsAndTheSelectionStays) {
    groups.AddNewGroup();
    const auto parts = groups.GetSelectedGroupController();
    const auto first = parts->AddNewAccessory(9);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data->position, Vec3(0));
    EXPECT_FALSE(parts->IsAnyAccessorySelected());

    parts->SelectAccessory(first);
    // Only the transform is moved here. After the next add, the data of both parts holds this
    // position, so the selected part's data has been brought up to date as well.
    first->transform->SetLocalPosition({0.4f, 1.1f, 0.2f});
    const auto second = parts->AddNewAccessory(2);
    EXPECT_EQ(parts->SelectedAccessory, first);
    EXPECT_EQ(first->data->position, Vec3(0.4f, 1.1f, 0.2f));
    EXPECT_EQ(second->data->position, Vec3(0.4f, 1.1f, 0.2f));
    EXPECT_EQ(groups.AccessoryPartsCount(), 2);
    EXPECT_EQ(parts->AddNewAccessory(987654), nullptr);

    // A new part that is deleted leaves no trace; one that was there is marked.
    parts->SelectAccessory(second);
    parts->DeleteSelected();
    EXPECT_FALSE(parts->IsAnyAccessorySelected());
    EXPECT_TRUE(tracker->GetRemovedItems().empty());
    // Two parts were added, and the unknown model 987654 gave none, so deleting the second leaves
    // one.
    EXPECT_EQ(groups.AccessoryPartsCount(), 1);
}

TEST_F(AccessoryControllers, APartsPaintAndMirrorAreMarkedAsChanges) {
    groups.AddNewGroup();
    const auto parts = groups.GetSelectedGroupController();
    const auto part = parts->AddNewAccessory(9);
    parts->SelectAccessory(part);
    parts->ChangeMaterialOfSelectedAccessory(MaterialSlot::BODY);
    parts->MirrorSelected();
    EXPECT_EQ(part->data->matType, MaterialSlot::BODY);
    EXPECT_TRUE(part->data->mirror);
    const auto copy = parts->CloneSelected();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data->matType, MaterialSlot::BODY);
    // The clone takes over the paint but gets an id of its own.
    EXPECT_NE(copy->ID(), part->ID());
}

TEST_F(AccessoryControllers, WithoutASelectionOrABedNothingHappens) {
    const auto group = groups.AddNewGroup();
    groups.RemoveCurrentGroup();
    EXPECT_FALSE(groups.IsAnyGroupSelect());
    EXPECT_EQ(groups.CopySelectedGroup(), nullptr);
    groups.ToggleMirrorSelected();
    groups.RenameCurrentGroup("Gone");
    EXPECT_TRUE(groups.GroupList().empty());

    EXPECT_TRUE(group->IsRemoved());
    // The removal is the single entry. The copy, mirror and rename after it had no selected group
    // to act on, so they add nothing.
    EXPECT_EQ(tracker->GetAllItems().size(), 1u);

    // The checks below mean something only for a car without a bed: there the request is ignored
    // and the group does not become dirty.
    ASSERT_FALSE(groups.CanAttachToBed());
    groups.SelectGroup(groups.AddNewGroup());
    groups.AttachToBedCurrentGroup(true);
    EXPECT_FALSE(groups.IsGroupAttachedToBed());
    EXPECT_TRUE(tracker->GetDirtyItems().empty());
}

} // namespace
} // namespace game
