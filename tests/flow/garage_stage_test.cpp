/*
 * Works the garage's stage through its controllers: the car manager's previews, the camera's moves
 * and the magnet that pulls a car. SetUp waits until the selected car is spawned, so tests can use
 * Holder().vehicle from their first line. The car manager is built with the garage, so a test that
 * leaves the garage must fetch it again.
 */
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_tree.h"
#include "flow/flow_test.h"
#include "game/app/states/game_state_autodealer.h"
#include "game/app/states/game_state_garage.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/vehicle/car/vehicle_magnetic_position_holder.h"
#include "game/vehicle/place/car_manager.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"
#include "game/world/cameras/garage_camera_controller.h"

namespace game {
namespace {

class GarageStage : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in", "include first-car"});
        Await(Holder().SpawnSelectedVehicle());
    }

    static MyCurrentGarageVehicleHolder& Holder() { return *Context().garageVehicleHolder; }
};

TEST_F(GarageStage, QueuedPreviewsLeaveOneCarAndTheOwnCarComesBack) {
    // Each visit builds the garage anew, and its car manager must be given the context and the spot's lock again.
    const Ref<CarManager> earlier = CarManager::ins;
    Await(Context().EnterAutoDealerState());
    Await(Context().EnterGarageState());
    // An empty Ref proves that the manager used below is a new one.
    ASSERT_FALSE(earlier);
    Await(Holder().SpawnSelectedVehicle());

    CarManager& manager = *CarManager::ins;
    ASSERT_TRUE(Holder().data);
    EXPECT_EQ(manager.CurrentCarData(), Holder().data);
    const VIN vin = Holder().CurrentSelectedVehicle;
    manager.Init();
    // The first two requests are not awaited, so three overlap. The overtaken ones still finish,
    // but with no car standing, and the own car is only switched off, so that Uninitialize can
    // bring it back.
    const auto first = manager.CreateVehicleForPreviewAsync(vin);
    const auto second = manager.CreateVehicleForPreviewAsync(vin);
    const SpawnedVehicle last = Await(manager.CreateVehicleForPreviewAsync(vin));
    Play({"wait 0.1"});
    EXPECT_FALSE(first.Result().car);
    EXPECT_FALSE(second.Result().car);
    EXPECT_TRUE(last.car);
    EXPECT_FALSE(Holder().vehicle->IsActiveAndEnabled());

    Await(manager.Uninitialize());
    Play({"wait 0.1"});
    EXPECT_FALSE(last.car);
    EXPECT_TRUE(Holder().vehicle->IsActiveAndEnabled());
}

TEST_F(GarageStage, TheCameraGlidesToAPartHoldsASideAndRestsBehindADialog) {
    GarageCameraManager& camera = *GarageCameraManager::ins;
    camera.PlayDetailsTuningAnimation(TuningDetailStates::CONTINENTAL_KITS);
    EXPECT_FALSE(camera.IsOrbitEnabled());
    Play({"wait 0.6"});
    EXPECT_TRUE(camera.IsOrbitEnabled());
    EXPECT_LT(camera.GetNode().Position().z, -3);

    camera.PlayDetailsTuningAnimation(TuningDetailStates::RIMS);
    // A held side keeps the orbit off even after the glide has ended, unlike above, until CUSTOM
    // lets go of it.
    camera.SetSide(DecalSide::G_RIGHT);
    Play({"wait 0.6"});
    EXPECT_FALSE(camera.IsOrbitEnabled());
    EXPECT_GT(camera.GetNode().Position().x, 3);
    camera.SetSide(DecalSide::CUSTOM);
    EXPECT_TRUE(camera.IsOrbitEnabled());

    GarageDialog& dialog = *SceneTree::Get().FindFirst<GarageDialog>();
    GarageCameraController::ins->DisableCamera(dialog);
    // Disabled twice for the same dialog, yet one EnableCamera must undo it, so these calls must
    // not be added up.
    GarageCameraController::ins->DisableCamera(dialog);
    EXPECT_FALSE(camera.IsOrbitEnabled());
    GarageCameraController::ins->EnableCamera(dialog);
    EXPECT_TRUE(camera.IsOrbitEnabled());
}

TEST_F(GarageStage, TheMagnetPullsOnceHoweverOftenItIsRestarted) {
    CarSettings& car = *Holder().vehicle;
    const Vec3 high(0, 200, 0); // clear of the ground, so that only the pull moves it sideways
    car.GetNode().SetPosition(high);
    const auto magnet = std::make_shared<VehicleMagneticPositionHolder>(car, high + axis::right * 1000.0f);
    magnet->StartMagnetize();
    magnet->StopMagnetize();
    magnet->StartMagnetize();
    Play({"wait 1"});
    magnet->StopMagnetize();
    // Velocity times mass is the momentum gained in the second: about 1500 for one pull. A pull
    // left over from the first start would bring it towards 3000, far outside the tolerance.
    EXPECT_NEAR(car.carRigidbody->Velocity().x * car.carRigidbody->Mass(), 1500, 300);
}

} // namespace
} // namespace game
