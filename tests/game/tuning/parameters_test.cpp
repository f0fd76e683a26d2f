/*
 * Tests the registry of tuning parameters, which maps a settings key to an object that reads, sets
 * and reverts one value. Setting a parameter writes to the live build and, where the tests look
 * for it, to the spawned car as well. The value found when the registry was made is kept as the
 * default, and dirtiness and reverting are measured against it. Some keys stand for both axles at
 * once and work on the front and the back value together.
 */
#include "game/tuning/parameters/vehicle_parameters_manager.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/suspension/vehicle_suspension.h"
#include "support/log_watch.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

using enum SuspensionSettings;

class Parameters : public testing_support::SceneTest {
protected:
    // Throws for a key that is not registered, so a test with a wrong key fails at once.
    IVehicleParameter& Of(SuspensionSettings key) const { return *registry.All.at(key); }
    /// How high the car's body stands over the ground, once it has settled.
    float BodyHeight() {
        // The suspension needs time to come to rest, and a height read earlier would be that of a
        // car still moving.
        RunSeconds(2);
        return car.GetNode().Position().y;
    }

    testing_support::TestGround ground;
    std::shared_ptr<VehicleData> data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    CarSettings& car = ground.Spawn(data);
    SuspensionSettingsData& suspension = data->tuning->suspensionSettingsData;
    // Declared last, since it takes its defaults from the car and the data as they are when it is
    // built.
    VehicleParametersManager registry{car, *data};
};

TEST_F(Parameters, ChangesCountOnlyBeyondTheSlackAndRevertToTheValueOnEntry) {
    EXPECT_FALSE(registry.IsAnyDirty());
    EXPECT_EQ(registry.All.size(), 39u);
    IVehicleParameter& camber = Of(CAMBER_FRONT);
    const float entry = camber.Default();
    // A change of 0.03 still counts as none, and 0.05 counts as a change.
    camber.Set(entry + 0.03f);
    EXPECT_FALSE(camber.IsDirty()) << "exactly the slack";
    camber.Set(entry + 0.05f);
    EXPECT_TRUE(camber.IsDirty());
    EXPECT_TRUE(registry.IsAnyDirty());
    EXPECT_FLOAT_EQ(data->tuning->wheelsSettingsData.cambFront, entry + 0.05f) << "the live build";
    camber.Set(entry);
    EXPECT_FALSE(registry.IsAnyDirty());
}

TEST_F(Parameters, AGroupSetsBothAxlesAlikeAndRevertsEachToItsOwn) {
    IVehicleParameter& springs = Of(SUSPENSION_SPRING);
    const float front = suspension.suspSpringF;
    // Set through the back axle's own key, so the group has to notice a change that was not made
    // through it.
    Of(SUSPENSION_SPRING_BACK).Set(front + 500);
    EXPECT_TRUE(springs.IsDirty()) << "only the back differs";
    springs.Set(90'000);
    EXPECT_EQ(suspension.suspSpringF, 90'000);
    EXPECT_EQ(suspension.suspSpringB, 90'000);
    EXPECT_EQ(springs.Current(), 90'000);
    springs.RevertDefaultValue();
    EXPECT_EQ(suspension.suspSpringF, front);
    // Front and back return to their own entry values, not to one common value. The back's default
    // is unaffected by the 500 added above.
    EXPECT_EQ(suspension.suspSpringB, Of(SUSPENSION_SPRING_BACK).Default());
    EXPECT_FALSE(registry.IsAnyDirty());
}

TEST_F(Parameters, TheSteeringAngleIsStoredCutShortAndSteersRounded) {
    // The build drops the fraction while the controller rounds, with halves going to the even
    // number. So 30.5 is stored as 30 and steers 30, 31.5 is stored as 31 and steers 32, and 30.7
    // is stored as 30 and steers 31.
    const struct {
        float set;
        int stored;
        float steers;
    } cases[] = {{30.5f, 30, 30}, {31.5f, 31, 32}, {30.7f, 30, 31}};
    for (const auto& [set, stored, steers] : cases) {
        Of(MAX_STEER_ANGLE).Set(set);
        EXPECT_EQ(suspension.steerAng, stored) << set;
        EXPECT_EQ(car.myVehicleController->Steer().maxSteerAngle, steers) << set;
        // The parameter reads back the stored whole number, not the angle that was set.
        EXPECT_EQ(Of(MAX_STEER_ANGLE).Current(), stored);
    }
}

TEST_F(Parameters, TravelRaisesTheCarAndTheLiftLimitsSetHowHighItHops) {
    const float stock = BodyHeight();
    Of(SUSPENSION_DISTANCE).Set(0.25f);
    const float raised = BodyHeight();
    EXPECT_GT(raised, stock + 0.05f);

    Of(FRONT_SUSPENSION_LIFT_UP_LIMIT).Set(0.5f);
    for (const Ref<BaseSuspensionController>& controller : car.suspension->FrontSuspension())
        EXPECT_FLOAT_EQ(controller->WithinLimits(0), 0.5f) << "a hop lifts only half way";
    // The back axle keeps the limit from its own record, as the front limit alone was changed.
    for (const Ref<BaseSuspensionController>& controller : car.suspension->BackSuspension())
        EXPECT_FLOAT_EQ(controller->WithinLimits(0), suspension.lftBackUp);
    const float mass = car.carRigidbody->Mass();
    Of(CAR_WEIGHT).Set(300);
    // The weight comes on top of the car's mass and does not replace it.
    EXPECT_FLOAT_EQ(car.carRigidbody->Mass(), mass + 300);
}

TEST_F(Parameters, RowsAreBuiltForRegisteredKeysOnly) {
    std::vector<CarSettingsInShopScriptable> assets(3);
    assets[0].settings.settingsEnum = CAMBER;
    assets[1].settings.settingsEnum = DRIVE_POWER;
    assets[2].settings.settingsEnum = WHEEL_WIDTH;
    // The rows follow the order of the assets; the key that is not registered is logged and
    // skipped, so the third asset becomes row 1.
    const std::vector<TuningParameter> rows = registry.BuildParamsControllers(assets);
    EXPECT_TRUE(testing_support::LogWatch::Current().TakeError("Type DRIVE_POWER not found in CarParameters "));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Parameter->Type(), CAMBER);
    EXPECT_EQ(rows[1].Parameter->Type(), WHEEL_WIDTH);
    // A row points into the assets and holds no copy, so the assets must outlive the rows.
    EXPECT_EQ(rows[0].GetSettingsBySide(VehicleSide::ALL), &assets[0].settings) << "with no other settings";
    EXPECT_EQ(rows[0].GetSettingsBySide(VehicleSide::FRONT), nullptr);
}

} // namespace
} // namespace game
