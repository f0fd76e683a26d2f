/*
 * These tests dress one shop car in a full show build and check what appears on it, what editing
 * does to it and what happens to entries the game cannot use. A shared fixture copies the build
 * from a JSON file into the car's tuning data, which a test may change before it spawns the car.
 * Cars spawned through the garage keep their accessory groups editable, while cars put straight on
 * the ground get them merged into a few meshes. The checks then set the spawned nodes and
 * components against the tuning data. Beside them stand tests of data alone: the JSON round trip,
 * repeated ids and the price list.
 */
#include "engine/base/json/content.h"
#include "engine/render/drawables/particle_system.h"
#include "game/api/prices/price_list.h"
#include "game/decals/accessories/accessories_db.h"
#include "game/decals/accessories/accessory_group_tuner.h"
#include "game/decals/dynamic/dynamic_accessories.h"
#include "game/decals/dynamic/dynamic_accessories_context.h"
#include "game/decals/placed/decals_tuner.h"
#include "game/decals/projection/decal_placement_map.h"
#include "game/tuning/plates/license_plates_tuner.h"
#include "game/tuning/rims/rims_factory.h"
#include "game/tuning/tuners/cut_mesh_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/suspension/vehicle_suspension.h"
#include "game/vehicle/wheels/rim_settings.h"
#include "support/garage.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

Path ShowBuildFile() {
    return ContentFolder() / "../tests/game/decals/show_build.json";
}

/// Whether `whole` has every key of `part` with the same value, numbers allowing for being stored as floats.
bool Holds(const Json& whole, const Json& part) {
    // `whole` may hold more than `part` asks for: an object with keys a and b holds one with only
    // a, but not the other way round. The two arguments are therefore not interchangeable.
    if (part.IsObject())
        return std::ranges::all_of(part.AsObject(), [&](const auto& member) {
            const Json* found = whole.Find(member.first);
            return found && Holds(*found, member.second);
        });
    // Arrays get no such leeway: the lengths must agree and elements are matched by position.
    // Objects inside them are still compared leniently, because Holds itself is the predicate and
    // receives the element of `whole` first.
    if (part.IsArray())
        return whole.IsArray() && whole.AsArray().size() == part.AsArray().size() &&
               std::ranges::equal(whole.AsArray(), part.AsArray(), Holds);
    // A float cannot hold 0.1 exactly; widened back to a double it is about 0.1000000015, which a
    // plain == would reject.
    if (part.IsNumber())
        return whole.IsNumber() && std::abs(whole.AsNumber() - part.AsNumber()) < 1e-6;
    return whole == part;
}

/// The corners of the meshes shown under `root`, in the car's own space: how many there are, the box around them and
/// their mean, which would give away a part that went missing or moved.
struct Corners {
    // Takes each position from mesh space to world space and then into the space of `car`, so that
    // cars standing in different places can be compared. Every renderer found under `root` has to
    // have a mesh, since it is read without a check.
    Corners(const Node& root, const Node& car) {
        Vec3 sum(0);
        for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
            // Positions count as often as a mesh stores them, so a corner kept twice adds two to
            // the count and weighs double in the mean.
            for (const Vec3 corner : renderer->mesh->Data().positions) {
                const Vec3 inCar = car.InverseTransformPoint(renderer->GetNode().TransformPoint(corner));
                box.Encapsulate(inCar);
                sum += inCar;
                ++count;
            }
        }
        // With no corners the sum is still zero and stands in for the mean, which avoids dividing
        // by zero.
        mean = count ? sum / static_cast<float>(count) : sum;
    }

    // The count has to agree exactly, while the box and the mean may each be off by less than
    // 0.0001, leaving room for rounding when corners reached their place by another chain of
    // transforms.
    void ExpectNear(const Corners& other) const {
        EXPECT_EQ(count, other.count);
        // The mean catches what the box misses: a part that shifts inside the outline leaves both
        // corners of the box where they were.
        for (const auto& [mine, theirs] :
             {std::pair(box.min, other.box.min), {box.max, other.box.max}, {mean, other.mean}})
            EXPECT_LT(glm::distance(mine, theirs), 1e-4f) << ToJsonText(mine) << " " << ToJsonText(theirs);
    }

    int count = 0;
    Bounds box;
    Vec3 mean;
};

// GoogleTest builds a new fixture for each test, so the show build is read from its file and laid
// over the shop car's tuning anew every time.
class ShowCar : public testing_support::SceneTest {
protected:
    // Only these six fields come from the show build; the rest of the tuning stays as the shop car
    // has it. A test that depends on another field, such as `nitroPreset`, sets it before
    // spawning.
    ShowCar() {
        const auto show = ReadJsonFile<std::shared_ptr<CarTuningData>>(ShowBuildFile());
        build.decalsGroups = show->decalsGroups;
        build.accessoryGroups = show->accessoryGroups;
        build.accessoryDynamicPoses = show->accessoryDynamicPoses;
        build.customRims = show->customRims;
        build.cutOperations = show->cutOperations;
        build.licensePlates = show->licensePlates;
    }

    testing_support::TestGround ground;
    testing_support::Garage garage;
    std::shared_ptr<VehicleData> data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    // Refers into `data` and so has to be declared after it, because members are initialized in
    // the order of their declaration.
    CarTuningData& build = *data->tuning;
};

TEST_F(ShowCar, WearsItsWholeBuild) {
    const CarSettings& car = *garage.Spawn(ground, data).car;
    const VehicleTuner& tuner = *car.vehicleTuner;

    for (const auto& group : tuner.decalsTuner->groups) {
        EXPECT_EQ(group->transform->name, "Group_" + group->ID());
        EXPECT_TRUE(group->data->IsBuyed());
        for (const auto& decal : group->decals) {
            // An empty mesh would mean that the decal was given no picture or met no surface; the
            // ID in the message tells which decal it was.
            EXPECT_FALSE(decal->renderer.meshRenderer->mesh->Data().IsEmpty()) << decal->ID();
            EXPECT_EQ(decal->pivot->name, fmt::format("Decal {}", decal->data->spriteID));
        }
    }
    for (const auto& group : tuner.AccessoryGroupsTuner()->groups.List())
        EXPECT_TRUE(group->data->IsBuyed() && group->transform->name == "Group_" + group->ID());
    const DecalGroupTransform& sides = *tuner.decalsTuner->groups.at(0);
    // The group is mirrored across the car: its first decal lies beyond 0.7 on the positive x
    // side, and the mesh of its mirror beyond 0.7 on the negative side.
    EXPECT_GT(sides.decals[0]->PivotPosition().x, 0.7f);
    EXPECT_LT(sides.mirrorGroup.part->GetComponentInChildren<MeshRenderer>()->WorldBounds().Center().x, -0.7f);

    // Four meshes come from the first group, whose two parts are each shown on both sides, and two
    // from the only part of the second group.
    EXPECT_EQ(car.accessoryGroupContent->GetComponentsInChildren<MeshRenderer>().size(), 6u);
    for (const Ref<RimSettings>& rim : car.suspension->GetWheels())
        EXPECT_TRUE(rim->hasSpinner && rim->spinnerRotator->GetComponentInChildren<MeshRenderer>());
    EXPECT_EQ(car.GetNode().GetComponentInChildren<LicensePlateTransform>()->textMesh->text, "HOP 64");

    // Adds up the triangles of the meshes on the two body layers. A part without a mesh counts as
    // zero instead of being read through a null pointer.
    const auto panelTriangles = [](CarSettings& of) {
        int count = 0;
        for (const auto& part : CutMeshTuner{of}.GetCarMeshesByLayer(CarLayers::BODY | CarLayers::BODY_2))
            count += part->mesh ? part->mesh->Data().TriangleCount() : 0;
        return count;
    };
    // Fewer triangles than on a stock car of the same model show that the cuts took something out
    // of the panels. The settings are fetched again through the node because `car` is a const
    // reference and the tuner needs one it can change.
    EXPECT_LT(panelTriangles(*car.GetNode().GetComponent<CarSettings>()),
              panelTriangles(ground.SpawnStock("Bellwether", {20, 0.2f, 0})));
}

TEST_F(ShowCar, SavingWithoutEditsChangesNothing) {
    // Turns the build into JSON so that the snapshot stays as it was even if the objects behind it
    // are changed in place. Cut operations are not part of the comparison.
    const auto worn = [](const CarTuningData& build) {
        return std::vector{ToJson(build.decalsGroups), ToJson(build.accessoryGroups), ToJson(build.customRims),
                           ToJson(build.accessoryDynamicPoses), ToJson(build.licensePlates)};
    };
    // Taken before the spawn, so a change made by spawning would be caught as well as one made by
    // saving.
    const auto before = worn(build);
    const SpawnedVehicle shown = garage.Spawn(ground, data);
    const VehicleTuner& tuner = *shown.car->vehicleTuner;
    // Without this check an empty list would let the loop below save nothing and the test still
    // pass.
    ASSERT_EQ(tuner.AccessoryGroupsTuner()->groups.List().size(), 2u);
    for (const auto& group : tuner.decalsTuner->groups)
        group->Save();
    for (const auto& group : tuner.AccessoryGroupsTuner()->groups.List())
        group->Save();
    EXPECT_TRUE(worn(*shown.data->tuning) == before);
}

TEST(ShowBuild, IsWrittenBackAsItWasRead) {
    const Json file = ReadJsonFile<Json>(ShowBuildFile());
    // The file may leave out fields that the writer fills in, so the first trip only has to keep
    // what the file says.
    const Json written = ToJson(FromJson<std::shared_ptr<CarTuningData>>(file));
    EXPECT_TRUE(Holds(written, file)) << written.Dump();
    // By the second trip the fields are filled in and the numbers already rounded to what the
    // types can store, so here the two have to be exactly equal.
    EXPECT_TRUE(ToJson(FromJson<std::shared_ptr<CarTuningData>>(written)) == written);
}

TEST_F(ShowCar, ExhaustAndSuperchargerAnswerTheThrottle) {
    const Node& car = ground.Spawn(data).GetNode();
    const auto smoke = car.GetComponentInChildren<ExhaustDynamicAccessory>()->exhaustParticles;
    const auto flaps = car.GetComponentInChildren<SuperCharger>()->dumpers;
    EXPECT_FALSE(smoke->IsPlaying());

    ground.controls.hub->SetThrottleInput(1);
    // Two seconds are enough for the flaps to swing fully open. Their angle is measured from the
    // identity rotation, which is how they lie when closed, so open reads 90 and shut reads 0.
    RunSeconds(2);
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_NEAR(Angle(flaps->LocalRotation(), Quat()), 90, 1);

    ground.controls.hub->SetThrottleInput(0);
    RunSeconds(1);
    EXPECT_NEAR(Angle(flaps->LocalRotation(), Quat()), 0, 1);

    // Let go halfway through opening, and the flaps turn back from where they are.
    ground.controls.hub->SetThrottleInput(1);
    RunSeconds(0.2);
    const float halfway = Angle(flaps->LocalRotation(), Quat());
    // The wide range from 10 to 80 only makes sure that the flaps are caught on the way, neither
    // still shut nor already open.
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 80);
    ground.controls.hub->SetThrottleInput(0);
    // The step is kept short so that the flaps are seen turning back; had they finished opening
    // first, the angle would have grown past `halfway`.
    RunSeconds(0.05);
    EXPECT_LT(Angle(flaps->LocalRotation(), Quat()), halfway);
    RunSeconds(0.5);
    EXPECT_NEAR(Angle(flaps->LocalRotation(), Quat()), 0, 1);
}

TEST_F(ShowCar, ExhaustAndNitroSprayAnswerBackfireStarterAndBoost) {
    // Has to be set before the spawn, as the show build brings no nitro preset along.
    build.nitroPreset = "street";
    const CarSettings& car = ground.Spawn(data);
    const auto exhaust = car.GetNode().GetComponentInChildren<ExhaustDynamicAccessory>();
    const auto spray = car.GetNode().GetComponentInChildren<NitroSprayDynamicAccessory>();
    // The four flags stand in the order smoke, backfire, boost, spray, so (false, true, false,
    // false) means that only the backfire plays.
    const auto playing = [&] {
        return std::tuple(exhaust->exhaustParticles->IsPlaying(), exhaust->backFireParticles->IsPlaying(),
                          exhaust->boostParticles->IsPlaying(), spray->particles->IsPlaying());
    };
    RunSeconds(1);
    ASSERT_EQ(playing(), std::tuple(false, false, false, false));

    car.myVehicleController->BackFireAction.Raise();
    // No frame has run since the event was raised, so the particles have to start within the call
    // itself.
    EXPECT_EQ(playing(), std::tuple(false, true, false, false));

    // The engine is still off, so only the starter smokes: from halfway through its cranking to its end.
    car.myVehicleController->OnStartEngineAction.Raise(2);
    // Cranking lasts two seconds, so its smoke is due at 1.0. At 0.9 there is none yet and the
    // backfire has died away too; 0.3 later, at 1.2, the smoke is there.
    RunSeconds(0.9);
    EXPECT_EQ(playing(), std::tuple(false, false, false, false));
    RunSeconds(0.3);
    EXPECT_TRUE(exhaust->exhaustParticles->IsPlaying());
    RunSeconds(2.2); // past the end, and the longest life of its smoke
    EXPECT_FALSE(exhaust->exhaustParticles->IsPlaying());

    ground.controls.hub->SetThrottleInput(1);
    RunSeconds(3);
    // The throttle has to be let go before the nitro button is pressed, since with throttle the
    // nitro would burn instead of venting.
    ground.controls.hub->SetThrottleInput(0);
    RunSeconds(2);
    // With the button held and no throttle, the bottle vents through the spray; with throttle it burns.
    ground.controls.hub->isActiveNitro = true;
    RunSeconds(0.3);
    EXPECT_TRUE(spray->particles->IsPlaying());
    EXPECT_FALSE(exhaust->boostParticles->IsPlaying());
    ground.controls.hub->SetThrottleInput(1);
    RunSeconds(0.5);
    EXPECT_TRUE(exhaust->boostParticles->IsPlaying());
}

TEST_F(ShowCar, TheAccessoryScreenKeepsTheBuildInStepWithTheCar) {
    const CarSettings& car = ground.Spawn(data);
    DynamicAccessoriesContext context(car.vehicleTuner->dynamicAccessoriesTuner);
    const auto& records = build.accessoryDynamicPoses;
    // Compares the spawned accessories with the records one by one, so their order has to agree as
    // well as their number. `records` is a reference and shows the list as it is at each call.
    const auto inStep = [&] {
        const auto spawned = car.vehicleTuner->dynamicAccessoriesTuner->GetAccessoriesTransforms();
        return spawned.size() == records.size() &&
               std::ranges::equal(spawned, records, [](const auto& accessory, const auto& record) {
                   return accessory->GetNode().name == record->uID && accessory->id == record->id &&
                          accessory->GetNode().LocalPosition() == record->position;
               });
    };
    // A new context starts on the last accessory: with three records that is index 2.
    EXPECT_EQ(context.selectedAccessoryIndex, 2);

    context.SetSelectedIndex(0);
    context.ChangeMaterial(MaterialSlot::BODY);
    EXPECT_EQ(records[0]->matType, MaterialSlot::BODY);
    // The copy goes to the end of the list and becomes the selection. It takes over the id and the
    // position, but gets a uID of its own and starts without the BODY material just given to its
    // source.
    ASSERT_TRUE(context.CopySelected());
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(context.selectedAccessoryIndex, 3);
    EXPECT_EQ(records[3]->id, "exhaust");
    EXPECT_NE(records[3]->uID, records[0]->uID);
    EXPECT_EQ(records[3]->position, records[0]->position);
    EXPECT_EQ(records[3]->matType, MaterialSlot::NONE);

    // The "(Clone)" suffix does not stop the kind from being recognized. The new accessory appears
    // where the selected one stands, here the copy at index 3.
    ASSERT_TRUE(context.CreateAccessory("nitro-spray(Clone)"));
    EXPECT_EQ(records[4]->position, records[3]->position);
    // An unknown kind is refused and leaves no record behind, so there are five at this point and
    // four after the deletion below.
    EXPECT_FALSE(context.CreateAccessory("jet"));
    EXPECT_TRUE(inStep());

    context.SetSelectedIndex(1);
    context.DeleteSelected();
    EXPECT_FALSE(car.GetNode().GetComponentInChildren<SuperCharger>());
    EXPECT_EQ(records.size(), 4u);
    EXPECT_TRUE(inStep());
    // The selection now rests on a nitro spray, and a single fixed step makes it play, although
    // this test touches neither the throttle nor the nitro button.
    context.OnFixedUpdate();
    EXPECT_TRUE(
        context.CurrentAccessory()->GetNode().GetComponent<NitroSprayDynamicAccessory>()->particles->IsPlaying());
}

TEST(DynamicAccessories, OnlyTheFirstRecordOfAnIdKeepsIt) {
    std::vector<std::shared_ptr<VehicleDynamicAccessoryData>> records;
    // The first "twin" and "solo" keep their ids while records 1 and 3 get new ones, which makes
    // four different ids out of two.
    for (const char* id : {"twin", "twin", "solo", "twin"})
        records.push_back(std::make_shared<VehicleDynamicAccessoryData>(VehicleDynamicAccessoryData{.uID = id}));
    DynamicAccessoriesMigrationHelper::MigrateAndResolveDuplicates(records);
    EXPECT_EQ(records[0]->uID, "twin");
    EXPECT_EQ(records[2]->uID, "solo");
    std::set<std::string> ids;
    for (const auto& record : records)
        ids.insert(record->uID);
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(records[3]->uID.size(), 36u);
}

TEST_F(ShowCar, AnAccessoryWithoutAMeshToPaintKeepsItsLook) {
    const CarSettings& car = ground.Spawn(data);
    auto& charger = *car.GetNode().GetComponentInChildren<SuperCharger>();
    // Clears the reference to stand for an accessory that has nothing to paint. Choosing a
    // material has to stay possible, and Repaint has to pass it by without throwing.
    charger.meshRenderer = {};
    charger.SetMaterialType(MaterialSlot::BODY);
    EXPECT_FALSE(charger.IsPaintable());
    EXPECT_NO_THROW(car.vehicleTuner->painter->Repaint(charger));
}

TEST_F(ShowCar, ACustomRimStandsOnlyOnARimThatTheGameShips) {
    CarSettings& car = ground.Spawn(data);
    // Each row gives the base asked for, the rim that is spawned and the id left in the data. An
    // empty id is filled in with the default, whereas one that names no rim, like the car or the
    // tire here, falls back to the default on the car but stays in the data as asked.
    for (const auto& [asked, base, stored] : {std::tuple("", "Rim_Custom", "Rim_Custom"),
                                              {"Rim_3", "Rim_3", "Rim_3"},
                                              {"../Cars/Marlin", "Rim_Custom", "../Cars/Marlin"},
                                              {"Tire_1", "Rim_Custom", "Tire_1"}}) {
        build.customRims->rimBaseID = asked;
        RimsFactory::InstantiateCustomRimsOnVehicle(car, build.customRims);
        for (const Ref<RimSettings>& rim : car.suspension->GetWheels())
            EXPECT_EQ(rim->GetNode().name, base) << asked;
        EXPECT_EQ(build.customRims->rimBaseID, stored);
        // The same car is fitted four times, so a count that stays at two shows that the former
        // parts are cleared away rather than piled up.
        EXPECT_EQ(car.vehicleTuner->RimPartsTransforms().size(), 2u);
    }
}

TEST_F(ShowCar, ARimChosenFromTheGameTakesThePlaceOfTheCarsOwn) {
    CarSettings& car = ground.Spawn(data);
    RimsTuner& rims = car.vehicleTuner->rims;
    const auto own = std::make_shared<RimData>();
    own->parts.push_back(std::make_shared<RimsPartData>(RimsPartData{{.id = 12, .uID = "sight"}}));
    rims.SetCustomRims(own);
    // The tuner stores the very object it was given, so `own` and the build now share one rim.
    EXPECT_EQ(build.customRims, own);
    EXPECT_EQ(car.vehicleTuner->RimPartsTransforms().size(), 1u);
    for (const Ref<RimSettings>& rim : car.suspension->GetWheels())
        EXPECT_EQ(rim->rimModelRotator->GetComponentsInChildren<MeshRenderer>().size(), 2u); // the rim and its sight

    // Choosing a rim of the game drops the custom parts from both the build and the car, then puts
    // that rim on all the wheels.
    rims.SetGameRim(AxisPosition::ALL, 4);
    EXPECT_FALSE(build.HasAnyCustomRimsParts());
    EXPECT_TRUE(car.vehicleTuner->RimPartsTransforms().empty());
    for (const Ref<RimSettings>& rim : car.suspension->GetWheels())
        EXPECT_EQ(rim->GetNode().name, "Rim_4");
}

TEST_F(ShowCar, WhatTheGameLacksIsLeftOutOrReplaced) {
    // Four entries are spoiled in different ways before the spawn. The rim falls back to its
    // default base and keeps its two parts, the unknown part leaves two of three, and "jet" leaves
    // two of three dynamic accessories.
    build.customRims->rimBaseID = "../Cars/Marlin";
    build.accessoryGroups[0]->parts[0]->id = -7;
    build.accessoryDynamicPoses[0]->id = "jet";
    build.accessoryDynamicPoses[2]->uID = "blower";
    const SpawnedVehicle shown = garage.Spawn(ground, data);
    const CarSettings& car = *shown.car;

    EXPECT_EQ(car.vehicleTuner->RimPartsTransforms().size(), 2u);
    EXPECT_EQ(car.vehicleTuner->AccessoryGroupsTuner()->PartsCount(), 2);
    EXPECT_EQ(car.GetNode().GetComponentsInChildren<BaseDynamicAccessory>().size(), 2u);
    // The last record loses the uID it was given, as a later record does when an earlier one
    // already holds the same id.
    EXPECT_NE(shown.data->tuning->accessoryDynamicPoses[2]->uID, "blower");
}

TEST_F(ShowCar, ADecalWithoutAPictureIsEmptyAndSpoilsNoOther) {
    DecalsTuner& tuner = *ground.Spawn(data).vehicleTuner->decalsTuner;
    DecalGroupTransform& group = *tuner.groups[0];
    // Copied by value, since the forced render below may replace or refill the mesh it is compared
    // with.
    const MeshData second = group.decals[1]->renderer.meshRenderer->mesh->Data();
    group.decals[0]->renderer.decal.sprite.reset();
    tuner.ForceRenderDecalGroup(group);

    EXPECT_TRUE(group.decals[0]->renderer.meshRenderer->mesh->Data().IsEmpty());
    EXPECT_TRUE(group.decals[1]->renderer.meshRenderer->mesh->Data() == second);
    // Its marker stays where it was put rather than at the world's origin.
    EXPECT_EQ(group.decals[0]->PivotPosition(), group.decals[0]->renderer.decal.box->Position());
}

TEST_F(ShowCar, ADecalsSkinIsBuiltAgainOnlyWhenForcedOrMarked) {
    const CarSettings& car = ground.Spawn(data);
    DecalRenderer& renderer = car.vehicleTuner->decalsTuner->groups[0]->decals[0]->renderer;
    const auto surface = std::vector{car.body};
    // The checks below compare which mesh object is in use and not its contents, as a rebuild on
    // the same surface may well give the same corners.
    const auto built = renderer.meshRenderer->mesh;
    EXPECT_EQ(built->name, "Decal Mesh");

    renderer.Render(surface, false);
    EXPECT_EQ(renderer.meshRenderer->mesh, built);
    renderer.MarkDirty();
    renderer.Render(surface, false);
    const auto rebuilt = renderer.meshRenderer->mesh;
    EXPECT_NE(rebuilt, built);
    // One render uses up the mark, so the next unforced one keeps the mesh.
    renderer.Render(surface, false);
    EXPECT_EQ(renderer.meshRenderer->mesh, rebuilt);
    renderer.Render(surface, true);
    EXPECT_NE(renderer.meshRenderer->mesh, rebuilt);
}

TEST_F(ShowCar, ADeletedAccessoryTakesNoMoreDecals) {
    const SpawnedVehicle shown = garage.Spawn(ground, data);
    const VehicleTuner& tuner = *shown.car->vehicleTuner;
    // This is the tuner's own cached map, held by reference: the second lookup has to notice the
    // deletion instead of answering from the earlier result.
    DecalPlacementMapCached& surfaces = tuner.decalsTuner->placementMap;
    EXPECT_EQ(surfaces.GetBy(DecalPlacement::ACCESSORIES).size(), 6u);

    AccessoryGroupTransform& mascots = *tuner.AccessoryGroupsTuner()->groups.List()[1];
    tuner.AccessoryGroupsTuner()->AccessoriesTuner().Delete(*mascots.parts[0], mascots);
    // The deleted mascot had two of the six meshes, so four remain to place decals on.
    EXPECT_EQ(surfaces.GetBy(DecalPlacement::ACCESSORIES).size(), 4u);
    EXPECT_TRUE(shown.data->tuning->accessoryGroups[1]->parts.empty());
}

TEST_F(ShowCar, ACutPassesOverAPartWithoutAMesh) {
    CarSettings& car = ground.Spawn(data);
    car.body->mesh = nullptr;
    EXPECT_NO_THROW(CutMeshTuner{car}.ApplyMeshCutOperations(*build.cutOperations));
}

TEST_F(ShowCar, InTheCityItsAccessoriesAreAFewMeshesWhereTheGarageShowsThem) {
    build.accessoryGroups[0]->parts[0]->mirror = true; // mirrored in a mirrored group, so deep in the car
    const Json worn = ToJson(build.accessoryGroups);
    const CarSettings& shown = *garage.Spawn(ground, data).car;
    const CarSettings& city = ground.Spawn(data, {20, 0.2f, 0});
    RunFrames();

    // The garage's car keeps its groups to be edited.
    EXPECT_TRUE(shown.vehicleTuner->AccessoryGroupsTuner()->IsEditable());
    EXPECT_EQ(shown.vehicleTuner->AccessoryGroupsTuner()->PartsCount(), 3);
    EXPECT_FALSE(shown.CombinedAccessories() || shown.CombinedAttachedAccessories());
    const auto sources = shown.accessoryGroupContent->GetComponentsInChildren<MeshRenderer>();
    // The extra mirror adds one more mesh on each side of the mirrored group, making eight out of
    // the usual six.
    ASSERT_EQ(sources.size(), 8u);

    // The city's has merged them, a mesh for each material, and has no bed to put any on.
    ASSERT_TRUE(city.CombinedAccessories());
    EXPECT_FALSE(city.CombinedAttachedAccessories());
    EXPECT_FALSE(city.accessoryGroupContent);
    EXPECT_EQ(city.CombinedAccessories()->Parent(), Ref<Node>(city.GetNode()));
    // Holds each material object once, however many meshes share it, which gives the number of
    // meshes expected after merging.
    std::set<std::shared_ptr<Material>> materials;
    for (const Ref<MeshRenderer>& source : sources)
        materials.insert(source->material);
    const auto merged = city.CombinedAccessories()->GetComponentsInChildren<MeshRenderer>();
    EXPECT_EQ(merged.size(), materials.size());
    // Fails if no two accessories share a material, in which case the equality above would prove
    // nothing about merging.
    EXPECT_LT(merged.size(), sources.size());
    Corners(*city.CombinedAccessories(), city.GetNode())
        .ExpectNear(Corners(*shown.accessoryGroupContent, shown.GetNode()));

    const AccessoryGroupTuner& groups = *city.vehicleTuner->AccessoryGroupsTuner();
    EXPECT_FALSE(groups.IsEditable());
    EXPECT_TRUE(groups.groups.List().empty());
    // Merging only affects what stands in the world; the tuning still lists the groups in full.
    EXPECT_TRUE(ToJson(build.accessoryGroups) == worn);
    EXPECT_TRUE(city.vehicleTuner->decalsTuner->placementMap.GetBy(DecalPlacement::ACCESSORIES).empty());
}

TEST_F(ShowCar, OnceCombinedItsGroupsAreGoneAndNoEditTouchesThemOrTheBuild) {
    const SpawnedVehicle shown = garage.Spawn(ground, data);
    CarSettings& car = *shown.car;
    AccessoryGroupTuner& groups = *car.vehicleTuner->AccessoryGroupsTuner();
    const AccessoryTuner& parts = groups.AccessoriesTuner();
    // These handles are taken before the merge and keep the group and its part alive, so that the
    // edits below have something to be called with.
    const auto trim = groups.groups.List().at(0);
    const auto pipe = trim->parts.at(0);
    const Json before = ToJson(shown.data->tuning);
    const Corners dressed(*car.accessoryGroupContent, car.GetNode());

    car.BackingAndRemovingMeshes();
    RunFrames();
    ASSERT_TRUE(car.CombinedAccessories());
    Corners(*car.CombinedAccessories(), car.GetNode()).ExpectNear(dressed);
    // Counted after the merge, so a node that any later edit adds or removes shows up as a
    // difference.
    const size_t nodes = car.GetNode().Subtree().size();

    // From here each edit is tried once. Those that return something have to return nothing
    // usable; the others are judged by the node count and the tuning at the end.
    EXPECT_FALSE(groups.CreateNewEmptyGroup());
    bool isCopy = false;
    EXPECT_FALSE(groups.InstallExternalGroup(AccessoryGroup::NewEmptyGroup("community", "Fins"), isCopy));
    EXPECT_FALSE(groups.CopyGroup(*trim));
    EXPECT_FALSE(parts.AddAccessory(9, {0.5f, 1, 0}, *trim));
    EXPECT_FALSE(parts.CreateAccessoryCopy(*pipe, *trim));
    parts.SwitchMirrorState(*pipe, *trim);
    parts.ChangeMaterial(*pipe, MaterialSlot::BODY, *trim);
    parts.Delete(*pipe, *trim);
    groups.ToggleMirrorState(*trim);
    groups.AttachToBed(*trim, true);
    groups.DeleteGroup(trim);
    groups.SpawnAllGroups();
    trim->Save();
    // The group no longer has a place in the world, so its pivot reads as zero.
    EXPECT_EQ(trim->PivotPosition(), Vec3(0));
    RunFrames();

    EXPECT_EQ(groups.PartsCount(), 0);
    EXPECT_EQ(car.GetNode().Subtree().size(), nodes);
    EXPECT_TRUE(ToJson(shown.data->tuning) == before);
}

TEST_F(ShowCar, OnAPickupTheAccessoriesOfTheBedRideOnTheBed) {
    const auto pickup = VehicleFactory::LoadShopCarDataAsset("Burro");
    pickup->tuning->accessoryGroups = build.accessoryGroups;
    pickup->tuning->accessoryGroups[0]->attachToBed = true;
    CarSettings& truck = ground.Spawn(pickup);
    // Lets the truck settle on its suspension, so that the resting heights below are steady.
    RunSeconds(2);

    ASSERT_TRUE(truck.CombinedAccessories() && truck.CombinedAttachedAccessories());
    EXPECT_EQ(truck.CombinedAttachedAccessories()->Parent(), Ref<Node>(truck.bedBody->GetNode()));
    EXPECT_LT(truck.CombinedAttachedAccessories()->GetComponentsInChildren<MeshRenderer>().size(), 4u);
    const Node& bed = truck.bedBody->GetNode();
    const Corners onBedAtRest(*truck.CombinedAttachedAccessories(), bed);
    // Heights are taken in the truck's own space, which keeps the bouncing of its suspension out
    // of the comparison.
    const auto heightInTruck = [&](const Ref<Node>& combined) { return Corners(*combined, truck.GetNode()).mean.y; };
    const float bedAtRest = truck.bedBody->WorldBounds().Center().y;
    const float onBedHeight = heightInTruck(truck.CombinedAttachedAccessories());
    const float onBodyHeight = heightInTruck(truck.CombinedAccessories());

    ASSERT_TRUE(truck.DemonstrateBed());
    float risen = 0;
    // Waits for at most 180 frames and stops as soon as the bed is 0.3 up; the assertion after it
    // fails if the bed never got that far.
    for (int frame = 0; frame < 3 * 60 && risen < 0.3f; ++frame) {
        RunFrames();
        risen = truck.bedBody->WorldBounds().Center().y - bedAtRest;
    }
    ASSERT_GT(risen, 0.3f);
    // They rose with the bed and sit where they sat on it, while those on the body stayed down.
    Corners(*truck.CombinedAttachedAccessories(), bed).ExpectNear(onBedAtRest);
    EXPECT_GT(heightInTruck(truck.CombinedAttachedAccessories()), onBedHeight + 0.2f);
    EXPECT_NEAR(heightInTruck(truck.CombinedAccessories()), onBodyHeight, 0.01f);
}

TEST_F(ShowCar, EveryAccessoryHasItsPrice) {
    std::vector<std::string> priced, shipped;
    for (const PriceItemV2& price : ReadContent<std::vector<PriceItemV2>>("prices/AccessoriesPriceList.json"))
        priced.push_back(price.key);
    for (const AccessorySettings& accessory : DB::Get<AccessoriesDB>().accessories)
        shipped.push_back(std::to_string(accessory.id));
    // Compares the lists in order, so an accessory and its price have to stand at the same place
    // in both files; a missing, extra or repeated entry fails too.
    EXPECT_EQ(priced, shipped);
}

} // namespace
} // namespace game
