/*
 * Makes the editors' changes to a stock car through its tuners and checks that the nodes on the
 * car and the build in its data stay in step. The accessory side goes from the group tuner to the
 * parts tuner it hands out, the decal side through one tuner for both groups and decals. Groups
 * and parts are told apart by their IDs, as names, poses and pictures may repeat. Copies get IDs
 * and records of their own, and a change to a group's contents takes away its bought mark.
 */
#include "game/core/registry/db.h"
#include "game/decals/accessories/accessory_group_tuner.h"
#include "game/decals/placed/decals_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "support/garage.h"
#include "support/log_watch.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

using testing_support::LogWatch;

/// What the editors do to a stock car's build, through the car's tuners, in the garage.
class Edits : public testing_support::SceneTest {
protected:
    // Works for both the accessory and the decal lists. A group without a name counts as an empty
    // string.
    static std::vector<std::string> NamesOf(const auto& groups) {
        std::vector<std::string> names;
        for (const auto& group : groups)
            names.push_back(group->name.value_or(""));
        return names;
    }

    // Counts direct children only, so the mirror image of a part deeper down is not mistaken for
    // that of its group.
    static int MirrorBoxesUnder(const Node& node) {
        return static_cast<int>(
            std::ranges::count(node.Children(), "MirrorBox", [](const auto& child) { return child->name; }));
    }

    testing_support::TestGround ground;
    testing_support::Garage garage;
    // The data, the car and the tuners below are all reached through this, so it must be declared
    // before them.
    SpawnedVehicle shown = garage.Spawn(ground, VehicleFactory::LoadShopCarDataAsset("Bellwether"));
    std::shared_ptr<VehicleData> data = shown.data;
    CarSettings& car = *shown.car;
    AccessoryGroupTuner& groups = *car.vehicleTuner->AccessoryGroupsTuner();
    const AccessoryTuner& parts = groups.AccessoriesTuner();
    DecalsTuner& decals = *car.vehicleTuner->decalsTuner;
};

TEST_F(Edits, GroupsAreNumberedByWhatTheListHolds) {
    for (int i = 0; i < 3; ++i) {
        groups.CreateNewEmptyGroup();
        decals.CreateNewEmptyGroup();
    }
    // Of three groups the middle one goes, which leaves two, so the next is named "Group 2"
    // although that name is taken. Names therefore cannot serve as keys, and the IDs have to
    // differ.
    groups.DeleteGroup(groups.groups.List()[1]);
    groups.CreateNewEmptyGroup();
    decals.Remove(decals.groups[1]);
    decals.CreateNewEmptyGroup();

    EXPECT_EQ(NamesOf(data->tuning->accessoryGroups), (std::vector<std::string>{"Group 0", "Group 2", "Group 2"}));
    EXPECT_EQ(NamesOf(data->tuning->decalsGroups.list), (std::vector<std::string>{"Group 0", "Group 2", "Group 2"}));
    EXPECT_NE(groups.groups.List()[1]->ID(), groups.groups.List()[2]->ID());
    EXPECT_EQ(groups.groups.List()[2]->ID().size(), 36u);
}

TEST_F(Edits, ACommunityGroupInstalledTwiceComesTheSecondTimeAsACopyOfItsOwn) {
    const auto community = AccessoryGroup::NewEmptyGroup("community", "Fins");
    community->AddParts(
        std::make_shared<AccessoriesData>(BasePartData{.id = 9, .uID = "fin", .position = {0.5f, 1, 0}}));
    // Each flag starts as the opposite of what is expected, so the call has to write it in both
    // cases.
    bool firstIsCopy = true, secondIsCopy = false;
    const auto first = groups.InstallExternalGroup(community, firstIsCopy);
    const auto second = groups.InstallExternalGroup(community, secondIsCopy);
    EXPECT_FALSE(firstIsCopy);
    EXPECT_TRUE(secondIsCopy);

    EXPECT_EQ(first->ID(), "community");
    EXPECT_NE(second->ID(), "community");
    // The copy gets an ID of its own and keeps the community's in its source.
    EXPECT_EQ(second->data->source, "community");
    EXPECT_EQ(groups.PartsCount(), 2);
    // Moving and saving the copy's part must leave the community's record at x = 0.5, which shows
    // that the two do not share part records.
    second->parts[0]->transform->SetLocalPosition({0.7f, 1, 0});
    second->Save();
    EXPECT_EQ(community->parts[0]->position, Vec3(0.5f, 1, 0));
    EXPECT_NE(second->data->parts[0]->uID, "fin");
}

TEST_F(Edits, APartIsCopiedOntoItselfAndDeletedByItsOwnID) {
    const auto group = groups.CreateNewEmptyGroup();
    group->data->SetAsBuyed();
    const auto original = parts.AddAccessory(9, {0.5f, 1, 0}, *group);
    // Adding a part makes the group something other than what was bought, so the mark is dropped.
    EXPECT_FALSE(group->data->IsBuyed());

    // An angle of -10 is recorded as 350. The original's record has to hold the turn as well,
    // though only its transform was changed.
    original->transform->SetLocalEulerAngles({0, -10, 0});
    const auto copy = parts.CreateAccessoryCopy(*original, *group);
    EXPECT_EQ(copy->transform->LocalPosition(), original->transform->LocalPosition());
    EXPECT_NEAR(original->data->rotation.y, 350, 1e-3f);
    EXPECT_NEAR(copy->data->rotation.y, 350, 1e-3f);
    EXPECT_NE(copy->ID(), original->ID());
    EXPECT_EQ(groups.PartsCount(), 2);

    // The copy lies exactly on the original, so only the ID tells which of the two is to go.
    parts.Delete(*original, *group);
    ASSERT_EQ(group->data->parts.size(), 1u);
    EXPECT_EQ(group->data->parts[0]->uID, copy->ID());
    EXPECT_EQ(groups.PartsCount(), 1);
    EXPECT_FALSE(original->transform);
}

TEST_F(Edits, MirrorImagesFollowPartsAndGroupsAcrossTheCar) {
    const auto group = groups.CreateNewEmptyGroup();
    const auto part = parts.AddAccessory(9, {0.5f, 1, 0}, *group);
    // On, off and on again. It ends switched on, which the group's mirror image below needs.
    for (const int boxes : {1, 0, 1}) {
        parts.SwitchMirrorState(*part, *group);
        EXPECT_EQ(MirrorBoxesUnder(*group->transform), boxes);
    }

    groups.ToggleMirrorState(*group);
    ASSERT_EQ(MirrorBoxesUnder(*car.accessoryGroupContent), 1);
    const auto shown = group->mirrorGroup.part->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(shown.size(), 2u); // the part and its own mirror image
    // The part at x = 0.5 is mirrored to -0.5, and its own image at -0.5 to 0.5, so both are
    // measured by distance from the car's middle. The tolerance leaves room for a mesh that is not
    // centred on its node.
    for (const Ref<MeshRenderer>& renderer : shown)
        EXPECT_NEAR(std::abs(car.GetNode().InverseTransformPoint(renderer->WorldBounds().Center()).x), 0.5f, 0.05f);
    groups.ToggleMirrorState(*group);
    EXPECT_EQ(MirrorBoxesUnder(*car.accessoryGroupContent), 0);
}

TEST_F(Edits, APartStandsOnItsOwnInAHolderWithItsMirrorImage) {
    const auto record = std::make_shared<AccessoriesData>(
        BasePartData{.id = 16, .uID = "mirror", .position = {0.9f, 0.9f, 0.8f}, .mirror = true});
    const auto part = AccessoriesFactory{}.InstantiateAccessory(*car.accessoriesContent, record);
    ASSERT_TRUE(part);
    // A holder stands between the content node and the part.
    EXPECT_EQ(part->transform->Parent()->name, "AccessoriesParent");
    EXPECT_EQ(part->transform->Parent()->Parent(), car.accessoriesContent);
    EXPECT_EQ(part->transform->LocalPosition(), record->position);
    EXPECT_NEAR(car.accessoriesContent->InverseTransformPoint(part->mirrorPart.Part()->Position()).x, -0.9f, 1e-4f);

    // An unknown picture of a part gives nothing back and must not leave an empty holder behind,
    // so the count stays at 1.
    record->id = -1;
    EXPECT_FALSE(AccessoriesFactory{}.InstantiateAccessory(*car.accessoriesContent, record));
    EXPECT_EQ(car.accessoriesContent->ChildCount(), 1);
}

TEST_F(Edits, APartAndItsMirrorImageWearTheCarsPaintOfItsSlot) {
    const auto group = groups.CreateNewEmptyGroup();
    const auto part = parts.AddAccessory(11, {0.5f, 1, 0}, *group);
    // Mirrored before the material changes, so the image that already exists has to be repainted
    // along with the part.
    parts.SwitchMirrorState(*part, *group);
    const auto ownFinish = part->transform->GetComponentInChildren<MeshRenderer>()->material;

    parts.ChangeMaterial(*part, MaterialSlot::BODY, *group);
    const auto paint = car.vehicleTuner->painter->Get(MaterialSlot::BODY);
    EXPECT_NE(paint, ownFinish);
    EXPECT_EQ(part->transform->GetComponentInChildren<MeshRenderer>()->material, paint);
    EXPECT_EQ(part->mirrorPart.Part()->GetComponentInChildren<MeshRenderer>()->material, paint);
    EXPECT_EQ(data->tuning->accessoryGroups[0]->parts[0]->matType, MaterialSlot::BODY);

    // The catalogue's models have one mesh each.
    part->SetMaterialToSecond(ownFinish);
    // There is no second mesh to paint, so the call logs this once and leaves the first mesh in
    // its paint.
    EXPECT_EQ(LogWatch::Current().Count("No meshes to paint accessory"), 1);
    EXPECT_EQ(part->transform->GetComponentInChildren<MeshRenderer>()->material, paint);
}

TEST_F(Edits, AGroupMeantForABedRidesOnTheBodyOfACarWithoutOne) {
    auto record = AccessoryGroup::NewEmptyGroup("bed", "On the bed");
    record->attachToBed = true;
    // The wish for a bed stays in the record, but without one the group is hung where other groups
    // go instead of failing.
    EXPECT_EQ(groups.CreateGroup(record)->transform->Parent(), car.accessoryGroupContent);
    // Asking outright does throw, here even when the request is to take the group off the bed.
    EXPECT_THROW(groups.AttachToBed(*groups.groups.List().back(), false), Error);
    EXPECT_THROW(decals.AttachToBedGroup(*decals.CreateNewEmptyGroup(), true), Error);
}

TEST_F(Edits, ACopiedDecalLiesOnItsSourceAtTheBottomOfTheOrder) {
    const auto group = decals.CreateNewEmptyGroup();
    group->data->SetAsBuyed();
    const auto decal = decals.AddNewDecal(2012, *group);
    EXPECT_FALSE(group->data->IsBuyed());
    decal->pivot->SetLocalPosition({0, 0.6f, 0.4f});
    // Set to something other than 0, so that the copy's 0 below cannot have been taken over from
    // the source.
    decal->data->orderLayer = 4;

    const auto copy = decals.Copy(*decal, *group);
    EXPECT_EQ(copy->pivot->LocalPosition(), Vec3(0, 0.6f, 0.4f));
    EXPECT_EQ(copy->data->orderLayer, 0);
    EXPECT_NE(copy->ID(), decal->ID());
    EXPECT_EQ(group->data->DecalsCount(), 2);
    // One step down from 0 gives -1, which the renderer has to show at once.
    copy->ChangeOrderLayer(false);
    EXPECT_EQ(copy->renderer.meshRenderer->sortingOrder, -1);

    group->ChangeMirrorState(true);
    EXPECT_TRUE(group->mirrorGroup.part);
    group->ChangeMirrorState(false);
    EXPECT_FALSE(group->mirrorGroup.part);

    decals.Remove(*decal, *group);
    // Compares the records by identity: what is left is the copy's own.
    EXPECT_EQ(group->data->decals, std::vector{copy->data});

    const auto flame = DB::Get<DecalsDB>().GetSpriteByID(3006);
    // Neither a missing picture nor one without a material is accepted, and both must leave the
    // decal's material as it was.
    EXPECT_THROW(copy->ChangeDecalMaterial(std::nullopt), Error);
    EXPECT_THROW(copy->ChangeDecalMaterial(DecalSprite{.uv = flame->uv}), Error);
    EXPECT_NE(copy->renderer.meshRenderer->material, flame->material);
    copy->ChangeDecalMaterial(flame);
    EXPECT_EQ(copy->renderer.meshRenderer->material, flame->material);
    // Only the look changes here; the record goes on naming the picture it was made with.
    EXPECT_EQ(copy->data->spriteID, 2012);
}

TEST_F(Edits, EachPlacementKeepsTheSurfacesThatWereShownWhenItWasFirstAskedFor) {
    DecalPlacementMapCached& surfaces = decals.placementMap;
    // Hidden before the surfaces are first asked for, so the cached list is made without it.
    car.body->GetNode().SetActive(false);
    // NONE is answered with the body's surfaces, the same as a map without a cache gives.
    EXPECT_EQ(surfaces.GetBy(DecalPlacement::NONE), DecalPlacementMap{car}.GetBy(DecalPlacement::BODY));
    const auto body = surfaces.GetBy(DecalPlacement::BODY);
    EXPECT_EQ(std::ranges::count(body, car.body), 0);
    // Showing the body again does not alter the list, as it was fixed by the first request.
    car.body->GetNode().SetActive(true);
    EXPECT_EQ(surfaces.GetBy(DecalPlacement::BODY), body);
    // A value outside the known placements throws.
    EXPECT_THROW(surfaces.GetBy(DecalPlacement{7}), Error);
}

TEST_F(Edits, RemovingAGroupThatIsNotOnTheCarStillTakesItFromTheBuild) {
    const auto group = decals.CreateNewEmptyGroup();
    // Empties the tuner's own list while the build still holds the record, so the two disagree
    // when the group is removed.
    decals.groups.clear();
    decals.Remove(group);
    // The mismatch is logged as an error, yet the removal goes on to the build.
    EXPECT_TRUE(LogWatch::Current().TakeError("is not installed on vehicle yet"));
    EXPECT_TRUE(data->tuning->decalsGroups.list.empty());
}

} // namespace
} // namespace game
