/*
 * Tests extra lamps placed on a car and the glow state that other players see. VehicleLightsTuning
 * creates a lamp, selects it and writes it into the build, while the car's light controller
 * switches lamps by the function they serve. The tests therefore change a lamp through the first
 * and light it through the second. Half a second is run after a switch before the lamp is read.
 * The glow test reads and sets neon and lights together as one CarGlow value.
 */
#include "game/tuning/lights/vehicle_lights_tuning.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/factory/vehicle_factory.h"
#include "game/vehicle/lights/car_glow.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

using enum VehicleLightType;

class ExtraLights : public testing_support::SceneTest {
protected:
    testing_support::TestGround ground;
    std::shared_ptr<VehicleData> data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    CarSettings& car = ground.Spawn(data);
    // Shares the object that the car was spawned from, so entries made by the tuning are seen
    // here.
    std::shared_ptr<CarTuningData> build = data->tuning;
};

TEST_F(ExtraLights, ALampLightsWithTheGroupOfItsFunctionFromTheMomentItIsGivenOne) {
    VehicleLightsTuning lamps(*car.light, build);
    // With nothing selected there are two answers: TryGetSelectedLight gives an empty result,
    // GetSelectedLight throws.
    EXPECT_FALSE(lamps.TryGetSelectedLight());
    EXPECT_THROW(lamps.GetSelectedLight(), Error);
    // Creating a lamp also selects it, so the function set next goes to this lamp.
    const Ref<VehicleAdditionalLight> first = lamps.CreateLight("additional-round");
    EXPECT_EQ(&lamps.GetSelectedLight(), &first->GetNode());
    lamps.SetLightTypeToSelected(BRAKE_LIGHT);
    ASSERT_EQ(build->lightPoses.size(), 1u);
    EXPECT_EQ(build->lightPoses[0]->lightType, BRAKE_LIGHT);

    car.light->ActivateLightsForType(BRAKE_LIGHT, true);
    RunSeconds(0.5);
    EXPECT_TRUE(first->enableGameobject->IsActive());

    // A copy takes the pose and the function, and lights with them at once.
    first->GetNode().SetLocalPosition({0.3f, 0.1f, 0});
    // The copy becomes the selected lamp. The change to REAR_TAIL_LIGHT further down therefore
    // reaches the copy, and the first lamp stays with the brakes.
    const Ref<VehicleAdditionalLight> copy = lamps.CopySelected();
    EXPECT_EQ(copy->GetNode().LocalPosition(), Vec3(0.3f, 0.1f, 0));
    EXPECT_EQ(copy->GetLightType(), BRAKE_LIGHT);
    car.light->ActivateLightsForType(BRAKE_LIGHT, true);
    RunSeconds(0.5);
    EXPECT_TRUE(copy->enableGameobject->IsActive());

    // Another function leaves the brake group: the lamp goes dark and stays so under the brakes.
    lamps.SetLightTypeToSelected(REAR_TAIL_LIGHT);
    car.light->ActivateLightsForType(BRAKE_LIGHT, true);
    RunSeconds(0.5);
    EXPECT_FALSE(copy->enableGameobject->IsActive());
    EXPECT_TRUE(first->enableGameobject->IsActive());
}

TEST_F(ExtraLights, LitForEditingAllTheWayAndBackToTheSwitches) {
    VehicleLightsTuning lamps(*car.light, build);
    const Ref<VehicleAdditionalLight> lamp = lamps.CreateLight("additional-square");
    lamps.SetLightTypeToSelected(FRONT_TAIL_LIGHT);
    // No light group has been switched on, so the lamp can be lit by the editing mode alone, and
    // has to go dark when that ends.
    car.light->ShowAllForEditing(true);
    RunSeconds(0.5);
    EXPECT_TRUE(lamp->enableGameobject->IsActive());
    car.light->ShowAllForEditing(false);
    RunSeconds(0.5);
    EXPECT_FALSE(lamp->enableGameobject->IsActive());
}

TEST_F(ExtraLights, TheGlowThatOthersSeeIsReadAndSetAsOne) {
    // Neon goes into the build before the second car is spawned, because the car gets its
    // projectors from the build. The fixture's own car was spawned without this change.
    build->neon = CarNeonType::STATIC;
    build->neonColors = {Color(0, 1, 1)};
    CarSettings& neon = ground.Spawn(data, {5, 0.2f, 0});
    // Having neon fitted does not light it: a new car reads as the default glow.
    EXPECT_EQ(ReadGlow(neon), CarGlow{});
    const CarGlow shown{.neon = true, .tailLights = true, .flashingLights = false};
    ApplyGlow(neon, shown);
    EXPECT_EQ(ReadGlow(neon), shown);
    EXPECT_TRUE(neon.neonTuner->neonProjectors.at(0)->GetNode().IsActive());
    // The value must come through JSON unchanged.
    EXPECT_EQ(FromJson<CarGlow>(ToJson(shown)), shown);

    // An empty glow is an order to switch off, not a request to leave things as they are.
    ApplyGlow(neon, {});
    EXPECT_FALSE(neon.neonTuner->neonProjectors.at(0)->GetNode().IsActive());
    EXPECT_FALSE(neon.light->IsActive(REAR_TAIL_LIGHT));
}

} // namespace
} // namespace game
