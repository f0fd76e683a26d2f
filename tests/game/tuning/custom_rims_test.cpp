/*
 * Drives the custom rim editor through CustomRimsManager, and the fitting of custom and built-in
 * rims to a spawned car. An edit starts by creating or loading a record, goes on with adding,
 * selecting and moving parts, and ends with ExitFromEditing. Two states run side by side here: the
 * record of parts and the scene nodes that show them. Several tests move a node and then check
 * that the record, or a rebuilt node, has taken over the pose. The last two tests leave the
 * manager aside and work with RimsTuner and CustomRimFactory.
 */
#include "game/tuning/rims/custom_rims_manager.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"
#include "support/log_watch.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

class CustomRims : public testing_support::SceneTest {
protected:
    // The painter comes from the spawned car, so the car member must be built before this body
    // runs.
    CustomRims() { manager.Init(car.vehicleTuner->painter); }

    // Flattens the parts of every saved rim into one list, so its size counts parts over all rims
    // and not the rims themselves.
    std::vector<std::string> StoredPartIds() const {
        std::vector<std::string> ids;
        for (const auto& rim : CustomRimsManager::AllLocalSavedRims())
            for (const auto& part : rim->parts)
                ids.push_back(part->uID);
        return ids;
    }

    testing_support::TestGround ground;
    // Members are built in the order of declaration: the ground and the data must stand above the
    // car, which is spawned from both.
    std::shared_ptr<VehicleData> data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    CarSettings& car = ground.Spawn(data);
    CustomRimsManager manager;
};

TEST_F(CustomRims, ARimIsBuiltStoredCopiedAndWornOnEveryWheel) {
    manager.CreateNewRimAndEdit();
    ASSERT_EQ(CustomRimsManager::AllLocalSavedRims().size(), 1u);
    EXPECT_EQ(CustomRimsManager::AllLocalSavedRims()[0]->rimBaseID, "Rim_Custom");
    EXPECT_TRUE(CustomRimsManager::AllLocalSavedRims()[0]->parts.empty());

    // The parts keep the order in which they are added, so index 2 below is model 103.
    for (const int model : {101, 102, 103, 104, 105})
        manager.AddNewPart(model);
    ASSERT_EQ(manager.PartsCount(), 5);
    ASSERT_TRUE(manager.SelectRimPart(manager.currentRimData->parts[2]->uID));
    // The move is made on the scene node and not in the record, so the clone's position below
    // shows that cloning takes the live pose.
    manager.selectedRimPartTransform->transform->SetLocalPosition({0.02f, 0.1f, 0});
    manager.ChangeMaterialOfSelectedPart(MaterialSlot::BODY);
    EXPECT_TRUE(manager.EnableDisableSpin());

    const auto copy = manager.CloneCurrent();
    ASSERT_TRUE(copy);
    const RimsPartData& source = *manager.currentRimData->parts[2];
    EXPECT_NE(copy->uID, source.uID);
    EXPECT_EQ(copy->position, Vec3(0.02f, 0.1f, 0));
    EXPECT_EQ(copy->matType, MaterialSlot::BODY);
    // Spin is the one setting checked here that a clone does not take over; position and material
    // are copied.
    EXPECT_TRUE(source.spin);
    EXPECT_FALSE(copy->spin);

    // Held in a pointer of its own, because the record is still to be fitted to the car after
    // editing has ended.
    const auto rim = manager.currentRimData;
    manager.ExitFromEditing();
    EXPECT_FALSE(manager.currentCustomRim);
    // Five added parts and one clone make six, and leaving the editor has stored the clone too.
    EXPECT_EQ(StoredPartIds().size(), 6u);

    car.vehicleTuner->rims.SetCustomRims(rim);
    EXPECT_EQ(car.vehicleTuner->RimPartsTransforms().size(), 6u);
    // Each wheel wears a copy of every part, the spinning one included.
    // A part is named after its catalogue id.
    const std::set<std::string> names{"101", "102", "103", "104", "105"};
    const auto wheels = car.suspension->GetWheels();
    ASSERT_EQ(wheels.size(), 4u);
    for (const Ref<RimSettings>& wheel : wheels) {
        int parts = 0;
        // A mesh counts when its parent node bears one of the five names; other meshes under the
        // wheel add 0. The clone shares the name 103 with its source, so five names give six
        // matches.
        for (const Ref<MeshRenderer>& mesh : wheel->GetNode().GetComponentsInChildren<MeshRenderer>())
            parts += names.contains(mesh->GetNode().Parent()->name);
        EXPECT_EQ(parts, 6);
    }
}

// The selection held the removed part, and the next save of poses read a part that was gone.
TEST_F(CustomRims, RemovingTheSelectedPartEndsTheSelection) {
    manager.CreateNewRimAndEdit();
    manager.AddNewPart(101);
    manager.AddNewPart(107);
    const std::string removed = manager.currentRimData->parts[1]->uID;
    ASSERT_TRUE(manager.SelectRimPart(removed));
    // This handle turns false once its node is destroyed, which is why frames are run before it is
    // checked.
    const Ref<Node> model = manager.selectedRimPartTransform->transform;

    manager.RemovePartByID(removed);
    RunFrames();
    EXPECT_FALSE(model);
    EXPECT_FALSE(manager.selectedRimPartTransform);
    manager.SaveCurrentPoses();
    manager.ExitFromEditing();
    EXPECT_EQ(StoredPartIds().size(), 1u);

    // Removing another part leaves the selection alone.
    manager.LoadRimForEdit(CustomRimsManager::AllLocalSavedRims()[0]);
    // The stored rim kept model 101, so the new part lands at index 1 and index 0 can stay
    // selected while it is removed.
    manager.AddNewPart(102);
    ASSERT_TRUE(manager.SelectRimPart(manager.currentRimData->parts[0]->uID));
    manager.RemovePartByID(manager.currentRimData->parts[1]->uID);
    EXPECT_TRUE(manager.selectedRimPartTransform);
}

// A new base built the parts anew without the selected part's last move, and kept the selection on the old model.
TEST_F(CustomRims, ANewBaseKeepsTheSelectedPartsPoseAndSelection) {
    manager.CreateNewRimAndEdit();
    manager.AddNewPart(101);
    manager.AddNewPart(104);
    const std::string moved = manager.currentRimData->parts[1]->uID;
    ASSERT_TRUE(manager.SelectRimPart(moved));
    const Ref<Node> before = manager.selectedRimPartTransform->transform;
    // Set on the node alone: the rebuild has to read this pose before it destroys the model.
    before->SetLocalPosition({0, 0.05f, 0.05f});

    // Writing the base into the record changes nothing in the scene until Rebuild is called.
    manager.currentRimData->rimBaseID = "Rim_3";
    manager.Rebuild();
    RunFrames();
    EXPECT_FALSE(before);
    ASSERT_TRUE(manager.selectedRimPartTransform);
    // The selection is matched by the part's uID, since the old node no longer exists and the new
    // one is another object.
    EXPECT_EQ(manager.selectedRimPartTransform->data->uID, moved);
    EXPECT_TRUE(manager.selectedRimPartTransform->transform);
    EXPECT_EQ(manager.selectedRimPartTransform->transform->LocalPosition(), Vec3(0, 0.05f, 0.05f));
    EXPECT_EQ(manager.currentCustomRim->rimSettings->GetNode().name, "Rim_3");
}

// A rim that another player made names its base and its parts; only what the game ships is built.
TEST_F(CustomRims, ABaseOrPartTheGameLacksIsNeverLoaded) {
    const std::string bases[] = {"../Cars/Bellwether", "Cars/Bellwether", "Rims/../Cars/Bellwether", "Rim_99", ""};
    for (const std::string& base : bases) {
        auto record = std::make_shared<RimData>();
        record->rimBaseID = base;
        // Of these three model numbers 101 alone is in the catalogue, so one part is counted
        // although the record lists three.
        for (const int model : {101, 999, -1}) {
            record->parts.push_back(std::make_shared<RimsPartData>());
            record->parts.back()->id = model;
            record->parts.back()->uID = fmt::format("p{}", model);
        }
        // Loading such a record does not fail: the rim is built on Rim_Custom and the unknown
        // parts are passed over.
        manager.LoadRimForEdit(record);
        EXPECT_EQ(manager.currentCustomRim->rimSettings->GetNode().name, "Rim_Custom") << base;
        EXPECT_EQ(manager.PartsCount(), 1) << base;
    }
}

TEST_F(CustomRims, ABuiltInRimOrTyreGoesOnTheAxleChosenAndARimReplacesTheCustomOne) {
    struct Case {
        AxisPosition side;
        std::pair<int, int> rims, tyres; ///< front and back, after choosing number 3 of each
    };
    // A copy by value, so that the changes made in one round cannot alter what the next starts
    // from.
    const WheelsSettingsData stock = data->tuning->wheelsSettingsData;
    for (const auto& [side, rims, tyres] :
         {Case{AxisPosition::FRONT, {3, stock.rimsIDBack}, {3, stock.tyreTypeBack}},
          Case{AxisPosition::BACK, {stock.rimsID, 3}, {stock.tyreType, 3}}, Case{AxisPosition::ALL, {3, 3}, {3, 3}}}) {
        WheelsSettingsData& wheels = data->tuning->wheelsSettingsData;
        wheels = stock;
        // Put back in each round because choosing a built-in rim clears it.
        data->tuning->customRims = std::make_shared<RimData>();
        RimsTuner& tuner = car.vehicleTuner->rims;
        // The tyre goes first: a tyre may be worn with a custom rim, so the record must outlast
        // this call and end with the next one.
        tuner.SetGameTire(side, 3);
        EXPECT_TRUE(data->tuning->customRims) << EnumName(side);
        tuner.SetGameRim(side, 3);
        EXPECT_FALSE(data->tuning->customRims) << EnumName(side);
        // For FRONT the pair is 3 and the stock back rim, for BACK the stock front rim and 3, for
        // ALL 3 and 3.
        EXPECT_EQ(std::pair(wheels.rimsID, wheels.rimsIDBack), rims) << EnumName(side);
        EXPECT_EQ(std::pair(wheels.tyreType, wheels.tyreTypeBack), tyres) << EnumName(side);
    }
    // NONE names no axle, so the tuner is expected to log an error that tells the current value.
    car.vehicleTuner->rims.SetGameRim(AxisPosition::NONE, 2);
    EXPECT_TRUE(testing_support::LogWatch::Current().TakeError(
        "Side is not selected, can't apply Rim change, current value is: NONE"));
}

TEST_F(CustomRims, ASpinningPartAndItsMirrorImageRideOnTheSpinnerAndTheRestOnTheRim) {
    const auto record = std::make_shared<RimData>();
    record->rimBaseID = "";
    // The first part both spins and is mirrored, the second does neither, and otherwise they are
    // alike. Any difference in their parents thus comes from these flags.
    for (const bool spin : {true, false}) {
        auto& part = *record->parts.emplace_back(std::make_shared<RimsPartData>());
        part.uID = NewGuid();
        part.id = 101;
        part.position = {0.02f, 0.1f, 0};
        part.mirror = spin;
        part.spin = spin;
    }
    CustomRim rim = CustomRimFactory{}.Build(record, *car.vehicleTuner->painter);
    EXPECT_EQ(record->rimBaseID, "Rim_Custom");
    ASSERT_EQ(rim.parts.size(), 2u);
    // One spinning part is enough to give the rim a spinner.
    EXPECT_TRUE(rim.Rim().hasSpinner);

    const Node& spinning = *rim.parts[0]->transform;
    EXPECT_EQ(spinning.Parent(), rim.SpinnerPartsParent());
    EXPECT_EQ(spinning.LocalPosition(), Vec3(0.02f, 0.1f, 0));
    // The mirrored model hangs one node deeper than the part itself, hence the two steps up to the
    // same parent.
    EXPECT_EQ(rim.parts[0]->mirrorPart.Part()->Parent()->Parent(), rim.SpinnerPartsParent());
    EXPECT_EQ(rim.parts[1]->transform->Parent(), rim.PartsParent());
    EXPECT_EQ(rim.PartsParent()->name, "AccessoriesParent");

    // Taken before the models are destroyed, to show that destroying a part takes its mirror image
    // along.
    const Ref<Node> mirror = rim.parts[0]->mirrorPart.Part();
    rim.parts[0]->DestroyAllModels();
    EXPECT_FALSE(mirror);
    // The factory was called directly and no manager holds this rim, so the test clears it from
    // the scene itself.
    rim.DestroySelf();
}

} // namespace
} // namespace game
