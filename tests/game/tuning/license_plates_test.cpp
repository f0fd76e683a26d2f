/*
 * Tests licence plates between three places: the model's plate nodes, the record in the build, and
 * the tuner that joins them. Spawning a car applies the record to the nodes, and fills the record
 * from the model where it has no plates. Moving a node changes the car alone until SaveChanges
 * writes the pose into the record. The tests spawn another car from the same data to see what was
 * really stored.
 */
#include "game/tuning/plates/license_plates_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "support/log_watch.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

class Plates : public testing_support::SceneTest {
protected:
    // Reads the record as it stands at the call, so a test has to edit the record before it
    // spawns.
    CarSettings& Spawn() { return ground.Spawn(data); }
    static Node& Plate(const CarSettings& car, int index) {
        return car.vehicleTuner->LicensePlateTuner()->GetTransform(index);
    }

    testing_support::TestGround ground;
    std::shared_ptr<VehicleData> data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    // Refers into the data above, so what the tuner writes to the build is seen here at once.
    LicensePlates& record = data->tuning->licensePlates;
};

TEST_F(Plates, ABuildWithoutPlatesTakesTheModelsAndTheDefaultText) {
    record.licensePlates.clear();
    const CarSettings& car = Spawn();
    EXPECT_EQ(record.licensePlateText, "KTVOE");
    for (const Ref<LicensePlateTransform>& plate : car.GetNode().GetComponentsInChildren<LicensePlateTransform>())
        EXPECT_EQ(plate->textMesh->text, "KTVOE");
    ASSERT_EQ(record.licensePlates.size(), 2u);
    // The list was empty, so this position can have come only from the model's own plate.
    EXPECT_EQ(record.licensePlates[1]->position, Plate(car, 1).LocalPosition());
    EXPECT_TRUE(record.GetFrontLicensePlate() && record.GetRearLicensePlate());
}

TEST_F(Plates, AreMovedSwitchedAndRecolouredInTheBuild) {
    record.licensePlates.clear();
    // This first car is spawned to learn where the model itself has its front plate, for
    // comparison with the later ones.
    const Node& model = Plate(Spawn(), 0);
    const Vec3 modelsFront = model.LocalPosition();
    const Quat modelsTurn = model.LocalRotation();
    // A zero position stands for no place of its own, and then the turn of 30 must be ignored as
    // well.
    record.licensePlates = {std::make_shared<LicensePlateData>(true, Vec3(), Vec3(0, 0, 30)),
                            std::make_shared<LicensePlateData>()};
    CarSettings& car = Spawn();
    LicensePlatesTuner& plates = *car.vehicleTuner->LicensePlateTuner();
    // With no place of its own, a plate stays where the model has it, however it is turned.
    EXPECT_EQ(Plate(car, 0).LocalPosition(), modelsFront);
    EXPECT_LT(Angle(Plate(car, 0).LocalRotation(), modelsTurn), 0.01f);

    plates.SetActiveByIndex(1, false);
    EXPECT_FALSE(Plate(car, 1).IsActive());
    // A plate that is switched off is no longer returned as the rear one, though its entry remains
    // and can be switched on again.
    EXPECT_FALSE(record.GetRearLicensePlate());
    plates.SetActiveByIndex(1, true);
    EXPECT_TRUE(record.GetRearLicensePlate());
    plates.SetActiveByIndex(2, false);
    EXPECT_TRUE(testing_support::LogWatch::Current().TakeError("Invalid index: 2"));

    Plate(car, 0).SetLocalPosition(modelsFront + Vec3(0, 0.1f, 0));
    // Without this the shift of 0.1 would live in the node alone, and the car spawned below would
    // not have it.
    plates.SaveChanges();
    plates.ChangeLicensePlate(*DB::Get<LicensePlatesDB>().Get("ZQT-3"));
    EXPECT_EQ(record.licensePlateMaterialID, "ZQT-3");
    const CarSettings& again = Spawn();
    EXPECT_EQ(Plate(again, 0).LocalPosition(), modelsFront + Vec3(0, 0.1f, 0));
    EXPECT_EQ(again.GetNode().GetComponentInChildren<LicensePlateTransform>()->textMesh->color,
              DB::Get<LicensePlatesDB>().Get("ZQT-3")->textColor);
}

TEST_F(Plates, AnEntryBeyondTheModelsPlatesIsLoggedAndTheOthersStillApply) {
    record.licensePlateMaterialID = "no such design";
    // Three entries for a model with two plates: the third has no node to go to.
    record.licensePlates = {std::make_shared<LicensePlateData>(), std::make_shared<LicensePlateData>(),
                            std::make_shared<LicensePlateData>(true, Vec3(0, 1, 0), Vec3())};
    record.licensePlates[1]->isActive = false;
    const CarSettings& car = Spawn();
    EXPECT_TRUE(testing_support::LogWatch::Current().TakeError("License plate transform at index 2 is null."));
    EXPECT_FALSE(Plate(car, 1).IsActive());
    // Neither the unknown design nor the surplus entry stops the text from being set.
    EXPECT_EQ(Plate(car, 0).GetComponent<LicensePlateTransform>()->textMesh->text, record.licensePlateText);
}

} // namespace
} // namespace game
