/*
 * Builds whole cars from their data, drives them on a test ground through one input hub, and
 * checks the finished machine: lamps, paint, wheels, engine, sounds and effects. The fixture
 * shares one set of data with the cars it spawns, so a test changes the build before spawning and
 * can read it afterwards to see what the tuners wrote back. The pedals stay as set until a test
 * changes them, and they reach a car as frames run. Several helpers destroy their car at the end
 * so that the next one starts alone. The last test needs neither ground nor car.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/projector.h"
#include "game/core/storage/settings_assistant.h"
#include "game/tuning/paint/materials_lib.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/bed/bed_dance_controller.h"
#include "game/vehicle/bed/screens/move_bed_up_and_down.h"
#include "game/vehicle/car/car_model.h"
#include "game/vehicle/car/resource_material_applyer.h"
#include "game/vehicle/effects/sparks_plate.h"
#include "game/vehicle/ground/ground_detection_manager.h"
#include "game/vehicle/input/base_vehicle_input.h"
#include "game/vehicle/lights/vehicle_lights.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"
#include "game/vehicle/reset/vehicle_teleport_strategy.h"
#include "game/vehicle/sound/vehicle_sfx.h"
#include "game/vehicle/suspension/suspension_link.h"
#include "game/vehicle/wheels/rim_settings.h"
#include "support/matchers.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

using enum VehicleLightType;

class Assembly : public testing_support::SceneTest {
protected:
    // Waits two seconds so that the car has dropped onto its springs and come to rest. Tests that
    // need another position or an instant start call ground.Spawn instead.
    CarSettings& Spawn() {
        CarSettings& car = ground.Spawn(data);
        RunSeconds(2);
        return car;
    }

    /// Whether any of its sources is playing that clip of the car sounds.
    static bool Plays(const CarSettings& car, const std::string& clip) {
        const auto wanted = Assets::Require<AudioClip>("Sounds/Vehicle/" + clip);
        return std::ranges::any_of(car.GetNode().GetComponentsInChildren<AudioSource>(),
                                   [&](const auto& source) { return source->clip == wanted && source->IsPlaying(); });
    }

    // Judges the group by its first lamp alone, so the group must hold at least one. The lamp's
    // parents have to be active too.
    static bool IsLit(const CarSettings& car, VehicleLightType type) {
        return car.light->GetLightsGroupByType(type)->LightObjects()[0]->IsActiveInHierarchy();
    }

    // ground and data must stay ahead of hub and build, which refer into them: members are
    // initialised in the order of their declaration.
    testing_support::TestGround ground;
    MainInputManager& hub = *ground.controls.hub;
    std::shared_ptr<VehicleData> data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    CarTuningData& build = *data->tuning;
};

TEST_F(Assembly, AHundredCarsLeaveNothingBehind) {
    const std::vector<std::string> models = CarModel::AllIDs();
    const auto driveOne = [&](const std::string& model) {
        CarSettings& car = ground.SpawnStock(model);
        hub.SetThrottleInput(1);
        hub.EnableLight();
        hub.OnFrontLeftHop.Raise();
        RunFrames(3);
        ground.factory->Destroy(car);
        // The second after the destruction lets effects that outlast the car run out before
        // anything is counted.
        RunSeconds(1);
    };
    // A first car goes before the count, so that objects made once and then kept do not look like
    // leaks. After that the number must match exactly.
    driveOne(models[0]);
    const int before = Object::LiveCount();
    for (size_t i = 0; i < 100; ++i)
        driveOne(models[i % models.size()]);
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Assembly, AModelIdIsOnlyAKey) {
    // The last two ids look like paths. They must fail as the empty and the unknown one do, rather
    // than lead anywhere.
    for (const char* id : {"", "Nothing", "../Cars/Marlin", "Parked/Marlin"}) {
        data->carID = id;
        EXPECT_THROW(ground.Spawn(data), Error) << id;
    }
    EXPECT_THROW(ground.Spawn(nullptr), Error);
}

TEST_F(Assembly, UnknownPartsAreSkippedAndTheRestIsBuilt) {
    // Of the three lamps the unknown one sits in the middle, so that the lamp after it shows that
    // building went on; two remain.
    for (const char* id : {"additional-round", "no-such-lamp", "additional-beacon"})
        build.lightPoses.push_back(
            std::make_shared<VehicleLightData>(VehicleLightData{.id = id, .lightType = FLASHING_LIGHT}));
    build.soundHorn = "../Sounds/Ui/Click";
    build.wheelsSettingsData.rimsID = build.wheelsSettingsData.tyreType = 99;
    const CarSettings& car = Spawn();
    EXPECT_LOGGED_ERROR("no-such-lamp");

    hub.FlashingLights();
    hub.HornSounds();
    const auto lamps = car.light->GetAdittionalLightsTransforms();
    ASSERT_EQ(lamps.size(), 2);
    EXPECT_TRUE(lamps[0]->enableGameobject->IsActive() && lamps[1]->enableGameobject->IsActive());
    EXPECT_FALSE(car.GetNode().GetComponentInChildren<VehicleSFX>()->hornSource->IsPlaying());

    // A failed step leaves the rest of the chain undone, yet the car comes out of its holder as far as it was built.
    build.lightPoses.clear();
    build.enginePreset = "jet";
    const CarSettings& unfinished = ground.Spawn(data, {20, 1, 0});
    RunSeconds(1);
    EXPECT_LOGGED_ERROR("jet");
    EXPECT_FALSE(unfinished.GetNode().Parent());
    EXPECT_NEAR(unfinished.GetNode().Position().x, 20, 0.5f);
    // The engine step fails before the sounds are added, which is why there is no VehicleSFX.
    EXPECT_FALSE(unfinished.GetNode().GetComponentInChildren<VehicleSFX>());
    EXPECT_FALSE(SceneTree::Get().FindByName("CarSpawner"));
}

TEST_F(Assembly, TheBodyIsOfTheBakedSlipperyMaterialAndLosingItIsReported) {
    CarSettings& car = Spawn();
    const auto carBody = Assets::Load<PhysicsMaterial>("PhysicMaterials/CarBody");
    ASSERT_TRUE(carBody);
    EXPECT_LT(carBody->friction, PhysicsMaterial().friction);
    ASSERT_FALSE(car.vehicleCollission.empty());
    for (const Ref<Collider>& collider : car.vehicleCollission)
        EXPECT_EQ(collider->material, carBody);

    // One error is due for every collider, each naming the car.
    car.ApplyPhysicsMaterial(nullptr);
    EXPECT_THAT(testing_support::LogWatch::Current().TakeErrors(),
                testing::AllOf(testing::SizeIs(car.vehicleCollission.size()),
                               testing::Each(testing::HasSubstr("can't applied to Bellwether"))));
}

TEST_F(Assembly, AbsurdNumbersAreReportedAndNeverReachThePhysics) {
    // 3e38 is still finite, but doubling it overflows a float; NaN fails every ordered comparison,
    // so a plain check against a lower and an upper limit can let it through.
    for (const float absurd : {3e38f, -3e38f, std::nanf("")}) {
        SuspensionSettingsData& springs = build.suspensionSettingsData;
        build.carWeight = build.centerOfMassZLocalCoordinate = absurd;
        springs.suspSpringF = springs.suspDampB = springs.suspDistF = springs.wbBack = springs.wbLengthFront = absurd;
        build.wheelsSettingsData.rimsSize = build.wheelsSettingsData.rimsWidthBack = absurd;
        build.wheelDrive = static_cast<AxisPosition>(77);
        CarSettings& car = ground.Spawn(data);
        EXPECT_THAT(
            testing_support::LogWatch::Current().TakeErrors(),
            testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("out of range"))));

        hub.SetThrottleInput(1);
        hub.UpdateSteerInput(1);
        hub.OnFrontLeftHop.Raise();
        // Full throttle, full lock and a hop give a bad number three seconds to spread; once NaN
        // enters the motion it tends to stay, so the position at the end is enough to check.
        RunSeconds(3);
        EXPECT_TRUE(IsFinite(car.GetNode().Position()));
        car.GetNode().DestroyNow();
    }
}

TEST_F(Assembly, LampsFollowThePedalsAndTheSwitches) {
    for (const std::string& model : CarModel::AllIDs()) {
        SCOPED_TRACE(model);
        CarSettings& car = ground.SpawnStock(model);
        // Waits, then strikes out the types that are dark. What is left keeps the order of this
        // list, which is the order ElementsAre compares.
        const auto lit = [&] {
            RunSeconds(1.5);
            std::vector types{FRONT_TAIL_LIGHT, REAR_TAIL_LIGHT, BRAKE_LIGHT, REAR_WHITE_LIGHT, EMERGENCY_LIGHT_ALL};
            std::erase_if(types, [&](VehicleLightType type) { return !IsLit(car, type); });
            return types;
        };
        hub.SetThrottleInput(1);
        RunSeconds(5);
        EXPECT_THAT(lit(), testing::IsEmpty());

        hub.SetThrottleInput(0);
        // The same pedal first brakes the rolling car and, once it stands, drives it backwards:
        // about 1.5 seconds in, the brake lamps are lit, and after three more the white ones.
        hub.SetBrakeReverseInput(1);
        EXPECT_THAT(lit(), testing::ElementsAre(REAR_TAIL_LIGHT, BRAKE_LIGHT));
        RunSeconds(3);
        EXPECT_THAT(lit(), testing::ElementsAre(REAR_WHITE_LIGHT));

        hub.SetBrakeReverseInput(0);
        hub.EnableLight();
        hub.EmergencyLigh();
        EXPECT_THAT(lit(), testing::IsSupersetOf({FRONT_TAIL_LIGHT, REAR_TAIL_LIGHT, EMERGENCY_LIGHT_ALL}));

        // Faster than pop-up lamps can open
        for (int press = 0; press < 3; ++press) {
            hub.EnableLight();
            RunFrames(5);
        }
        // Three presses go off, on, off, so only the hazard lamps, which have their own switch,
        // remain lit.
        EXPECT_THAT(lit(), testing::ElementsAre(EMERGENCY_LIGHT_ALL));
        car.GetNode().DestroyNow();
    }
}

TEST_F(Assembly, NeonCyclesAndSurvivesAShorterListOfColours) {
    const Color red{1, 0, 0};
    const Color green{0, 1, 0};
    const Color blue{0, 0, 1};
    build.neon = CarNeonType::RAINBOW;
    build.neonColors = {red, green, blue};
    const CarSettings& car = Spawn();
    const Projector& glow = *car.neonTuner->neonProjectors.at(0);
    EXPECT_TRUE(glow.IsActiveAndEnabled());
    // After the two seconds in Spawn the rainbow stands near its second colour, green.
    EXPECT_GT(glow.material->color.g, 0.9f);

    RunSeconds(0.5);
    // The cycle is already past the first colour when the list shrinks to one entry, so its place
    // in the old list must not be used on the new one.
    car.neonTuner->ChangeNeon(CarNeonType::ANIMATED, {red}, 0, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(glow.material->color, red);
    car.neonTuner->SetActive(false);
    EXPECT_FALSE(glow.IsActiveAndEnabled());
}

// At every quality the car sits on the ground through this shadow alone: it must reach past the body on every side,
// and be dark right to the bumpers, however long the car.
TEST_F(Assembly, TheSoftShadowSpansTheBodyAndGoesWithTheCar) {
    CarSettings& car = Spawn();
    Ref<Projector> shadow; // the neon and the lamps' beams only add light
    for (const Ref<Projector>& projector : car.GetNode().GetComponentsInChildren<Projector>(Inactive::Include))
        if (projector->material->blend != Blend::Additive)
            shadow = projector;
    ASSERT_TRUE(shadow);

    // Looks down from above: world x stays x and world z becomes y, so Height() of the result is
    // the length along z.
    const auto across = [](const Bounds& box) { return Rect{{box.min.x, box.min.z}, {box.max.x, box.max.z}}; };
    const auto body = [&] {
        Bounds all;
        for (const Ref<BoxCollider>& box : car.GetNode().GetComponents<BoxCollider>())
            all.Encapsulate(Bounds::Around(box->Center(), box->Size()).Transformed(car.GetNode().WorldMatrix()));
        return across(all);
    };
    const auto fits = [&] {
        // A margin is negative where the shadow reaches past the body: -1.3 against -1.0 gives
        // -0.3. On all four sides the shadow has to end between 0.2 and 0.6 outside.
        const Rect under = across(shadow->WorldBounds());
        const Rect over = body();
        for (const float margin :
             {under.min.x - over.min.x, under.min.y - over.min.y, over.max.x - under.max.x, over.max.y - under.max.y})
            if (margin > -0.2f || margin < -0.6f)
                return false;
        return true;
    };
    EXPECT_TRUE(fits());

    const Image texture = shadow->material->texture->Read();
    const Rect patch = across(shadow->WorldBounds());
    // The share of the patch between its edge and the bumper. A patch of 5 under a body of 4.2
    // gives 0.4 / 5 = 0.08, which in a texture 101 high is row 8.
    const float bumper = (patch.Height() - body().Height()) / 2 / patch.Height();
    const IVec2 size = texture.Size();
    EXPECT_GT(texture.Get(size.x / 2, static_cast<int>(std::lround(bumper * (size.y - 1)))).a, 0.45f);
    EXPECT_GT(texture.Get(size.x / 2, size.y / 2).a, 0.99f);
    EXPECT_LT(texture.Get(size.x / 2, 0).a, 0.01f);

    // A quarter turn swaps width and length, so a shadow that moved with the car without turning
    // would fail.
    car.GetNode().SetPose({40, 0, -25}, FromEuler({0, 90, 0}));
    RunFrames(1);
    EXPECT_TRUE(fits());
}

TEST_F(Assembly, ABedRisesAndSettlesWithoutThrowingItsTruck) {
    CarSettings& truck = ground.SpawnStock("Burro");
    RunSeconds(2);
    const auto bedHeight = [&] { return truck.bedBody->WorldBounds().Center().y; };
    const float atRest = bedHeight();
    ASSERT_TRUE(truck.DemonstrateBed());

    float highest = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames();
        highest = std::max(highest, bedHeight());
        // Both limits hold in every frame, not only at the end: an upward axis of 0.995 allows a
        // lean of about 5.7 degrees.
        ASSERT_LT(truck.GetBedDanceController()->frames[0]->velocity, 400);
        ASSERT_GT(truck.GetNode().Up().y, 0.995f);
    }
    EXPECT_GT(highest, atRest + 0.4f);
    EXPECT_NEAR(bedHeight(), atRest, 0.03f);
}

TEST_F(Assembly, PaintEditsShowOnTheCarAndReachTheBuild) {
    build.paintParams.reset();
    const CarSettings& car = Spawn();
    EXPECT_FALSE(build.paintParams);

    CarPartMaterial& paint = *car.vehicleTuner->MaterialSlotsTuner()->GetSlotToEdit(MaterialSlot::BODY);
    paint.SetColor({0, 0, 1});
    paint.ChangeParam(PaintMaterialParamProperty::SMOOTHNESS, 0.1f);
    // Changing the material drops the parameters but keeps the colour: the smoothness set just
    // before is gone from matProps, while the blue remains. The three edits of one slot make a
    // single entry.
    paint.ChangeMaterial(MaterialID::Candy, *DB::Get<MaterialsLib>().GetMaterialCopyOrDefault(MaterialID::Candy));
    EXPECT_EQ(car.body->material->look, Look::Candy);
    EXPECT_EQ(car.body->material->color, Color(0, 0, 1));
    ASSERT_EQ(build.paintParams->size(), 1);
    EXPECT_EQ(build.paintParams->front()->colorType, MaterialID::Candy);
    EXPECT_THAT(*build.paintParams->front()->matProps, testing::IsEmpty());
}

TEST_F(Assembly, CutMeshesComeBackWhole) {
    CarSettings& car = Spawn();
    const CarSettings::Renderer cabin = car.interior->GetComponent<MeshRenderer>();
    // A grille is put into the glass list, so that a part of that list is checked as well.
    car.glassAll = {car.grills.at(0)};
    car.vehicleTuner->InitForTuning();
    for (const CarSettings::Renderer& part : {car.body, cabin, car.glassAll[0]}) {
        const int triangles = part->mesh->Data().TriangleCount();
        part->ReplaceMesh({});
        car.ApplyOriginalMeshes();
        EXPECT_EQ(part->mesh->Data().TriangleCount(), triangles);
    }
}

TEST_F(Assembly, BiggerRimsRaiseTheCarAndKeepTheirPaint) {
    const CarSettings& car = Spawn();
    const float height = car.GetNode().Position().y;
    car.vehicleTuner->rims.ChangeRimsSize(0.3f);
    car.vehicleTuner->rims.SetGameRim(AxisPosition::BACK, 3);
    RunSeconds(3);
    EXPECT_NEAR(car.GetNode().Position().y - height, 0.09f, 0.005f);
    EXPECT_EQ(build.wheelsSettingsData.rimsIDBack, 3);
    // Four rims for four wheels: the new back rims have replaced the old ones rather than been
    // added to them.
    EXPECT_EQ(car.GetNode().GetComponentsInChildren<RimSettings>().size(), 4);
    // The material is compared as an object. The new rim has to share the painter's one, or later
    // paint would miss it.
    EXPECT_EQ(car.suspension->GetWheels()[3]->rimMesh->material, car.vehicleTuner->painter->Get(MaterialSlot::RIMS));
    EXPECT_EQ(car.suspension->GetSuspensionMeshes(SuspensionParts::SPRING).at(0)->material,
              car.vehicleTuner->painter->Get(MaterialSlot::SPRINGS));
}

TEST_F(Assembly, EveryGearboxFollowsTheSettingAndForcedNeutralCutsTheDrive) {
    CarSettings& first = Spawn();
    const CarSettings& second = ground.SpawnStock("Marlin", {20, 0.2f, 0});
    hub.SetThrottleInput(1);
    RunSeconds(2);
    first.ForcedActivateNeutralGearbox();
    const float speed = first.controller->Speed();
    RunSeconds(1);
    EXPECT_LT(first.controller->Speed(), speed + 0.1f);

    SettingsAssistant::IsAutomaticGearbox.Set(false);
    EXPECT_FALSE(first.myVehicleController->gearbox.automaticGearBox);
    RunSeconds(10);
    // After ten seconds of full throttle it is still in first, so nothing but a shift by hand
    // moves it.
    EXPECT_EQ(second.controller->CurrentGear(), 1);
    // Two presses with no frame between them move the box by one gear only.
    hub.ShiftGearUp();
    hub.ShiftGearUp();
    EXPECT_EQ(second.controller->CurrentGear(), 2);
}

TEST_F(Assembly, EveryEngineShiftsUpAndOutrunsTheStockOne) {
    const auto speedAfterSprint = [&](const char* engine, const char* gearbox, const char* nitro) {
        // The presets are set before the spawn because the car is built from them then.
        build.enginePreset = engine;
        build.gearboxPreset = gearbox;
        build.nitroPreset = nitro;
        CarSettings& car = ground.Spawn(data);
        hub.SetThrottleInput(1);
        hub.isActiveNitro = true;
        RunSeconds(14);
        const float speed = car.myVehicleController->SpeedInHour();
        EXPECT_GE(car.controller->CurrentGear(), 2) << engine;
        // A drift to the side would make the speeds hard to compare; the car starts at x 0 and
        // must stay within 2.
        EXPECT_LT(std::abs(car.GetNode().Position().x), 2) << engine;
        car.GetNode().DestroyNow();
        return speed;
    };
    const float stock = speedAfterSprint("default", "default", "default");
    EXPECT_GT(speedAfterSprint("big-block", "highway", "default"), stock + 10);
    EXPECT_GT(speedAfterSprint("turbo", "close-ratio", "twin"), stock + 20);
    // Only the nitro differs from the stock run, so the gain of more than 3 km/h is its own.
    EXPECT_GT(speedAfterSprint("default", "default", "street"), stock + 3);
}

TEST_F(Assembly, ABottleOfNitroEmptiesAndRefillsOnlyAfterAPause) {
    build.nitroPreset = "street"; // three seconds in the bottle
    CarSettings& car = Spawn();
    const MyVehicleController& controller = *car.myVehicleController;
    hub.SetThrottleInput(1);
    RunSeconds(1);
    ASSERT_TRUE(controller.EngineIsOn());
    ASSERT_FLOAT_EQ(controller.BoostAmount(), 3);

    hub.isActiveNitro = true;
    RunFrames(); // the controls reach the car in the next step
    float boosted = 0;
    while (controller.BoostAmount() > 0 && boosted < 5) {
        RunFrames();
        EXPECT_TRUE(controller.InBoost());
        boosted += Time::FixedDelta();
    }
    EXPECT_NEAR(boosted, 3, 0.05f);
    RunFrames();
    EXPECT_FALSE(controller.InBoost()) << "held, but empty";

    hub.isActiveNitro = false;
    // The wait lasts two seconds: after 1.9 there is still nothing, and at 3.0 one second of
    // refilling has given 0.3, a tenth of the 3 in a full bottle, which at that rate takes ten
    // seconds to fill.
    RunSeconds(1.9);
    EXPECT_FLOAT_EQ(controller.BoostAmount(), 0) << "it waits before it refills";
    RunSeconds(1.1);
    EXPECT_NEAR(controller.BoostAmount(), 0.3f, 0.03f) << "a second of refilling";
    hub.isActiveNitro = true;
    RunFrames(2);
    EXPECT_TRUE(controller.InBoost()) << "what has come back can be used at once";
}

TEST_F(Assembly, AFreeRevvingEngineBouncesOffItsCutOffWithoutPullingAndBackfires) {
    CarSettings& car = Spawn();
    MyVehicleController& controller = *car.myVehicleController;
    int backfires = 0;
    int flames = 0;
    const auto pipes = car.GetNode().GetComponentsInChildren<ParticleSystem>();
    // Flames are counted inside the event, so they must already burn when this subscriber is
    // called. Bind ties the handler to the car.
    controller.BackFireAction.Subscribe(Bind(&car, [&] {
        ++backfires;
        flames += static_cast<int>(std::ranges::count_if(pipes, [](const Ref<ParticleSystem>& flame) {
            return flame->GetNode().name == "Backfire" && flame->IsPlaying();
        }));
    }));
    car.ForcedActivateNeutralGearbox();
    hub.SetThrottleInput(1);

    float highest = 0;
    int cutOffs = 0;
    bool wasCut = false;
    for (int step = 0; step < 600; ++step) {
        RunFrames();
        highest = std::max(highest, controller.EngineRPM());
        // A cut seen in the previous step as well is checked, not the step in which it begins,
        // when the load may still be from before.
        if (controller.InCutOff() && wasCut)
            EXPECT_EQ(controller.EngineLoad(), 0) << "it does not pull while the sparks are cut";
        // Counts beginnings, not steps: free, cut, cut, free, cut makes two.
        cutOffs += controller.InCutOff() && !wasCut;
        wasCut = controller.InCutOff();
    }
    const EngineConfig& engine = controller.engine;
    EXPECT_GT(highest, engine.cutOffRPM - 1);
    EXPECT_LT(highest, engine.cutOffRPM + 500);
    EXPECT_GE(cutOffs, 5) << "it bounces off the limit again and again";
    EXPECT_GT(backfires, 0);
    EXPECT_LT(backfires, cutOffs);
    EXPECT_EQ(flames, 2 * backfires) << "both tail pipes flame at each";
    EXPECT_LT(std::abs(controller.CurrentSpeed()), 0.1f) << "neutral";
}

TEST_F(Assembly, TheSteeringWheelInTheCabinTurnsWithTheFrontWheels) {
    CarSettings& car = Spawn();
    const Ref<Node> steeringWheel = car.myVehicleController->steerWheel;
    ASSERT_TRUE(steeringWheel);
    // Where the top of its rim is, across the car
    const auto top = [&] {
        // The point 0.18 above the wheel's centre is turned with the wheel and then seen from the
        // car, so the car's own motion does not count.
        return car.GetNode().InverseTransformPoint(steeringWheel->TransformPoint(axis::up * 0.18f)).x;
    };
    const float ahead = top();
    for (const float input : {1.0f, -1.0f}) {
        SCOPED_TRACE(input);
        hub.UpdateSteerInput(input);
        RunFrames(2); // a turn of the rim has it over the top long before full lock
        EXPECT_GT((top() - ahead) * input, 0.03f);
        hub.UpdateSteerInput(0);
        RunSeconds(2);
    }
    hub.UpdateSteerInput(0);
    RunSeconds(2);
    EXPECT_NEAR(top(), ahead, 0.01f);
}

TEST_F(Assembly, ACityResetFindsTheNearestRoadOnceInFiveSeconds) {
    struct Road : IWaypointGraph {
        int WaypointCount() const override { return 3; }
        Vec3 WaypointPosition(int id) const override { return {id * 100, 0.2f, 0}; }
        // The links run 0 to 1, 1 to 2 and 2 back to 1, so between x 100 and x 200 there are two
        // directions.
        std::vector<int> ConnectedWaypoints(int id) const override { return {id == 2 ? 1 : id + 1}; }
    };
    Container::Bind<IWaypointGraph>(std::make_shared<Road>());
    CarSettings& car = Spawn();
    car.TeleportAt({90, 0.2f, 30});
    hub.ResetCar();
    // The place lies between waypoints 1 and 2, and the car looks towards falling x, which is the
    // link from 2 to 1.
    EXPECT_LT(glm::distance(car.GetNode().Position(), Vec3(145, 0.2f, 0)), 0.01f);
    EXPECT_LT(Angle(car.GetNode().Forward(), axis::left), 0.1f);

    car.TeleportAt({0, 0.2f, 30});
    hub.ResetCar();
    // No time has passed since the first reset, so the second one does nothing and z stays at
    // exactly 30.
    EXPECT_EQ(car.GetNode().Position().z, 30);
    // The container outlives this test, so the road would otherwise be found by later ones.
    Container::Unbind<IWaypointGraph>();
}

TEST_F(Assembly, OnlyThePlayersCarObeysThePlayer) {
    IVehicleFactory& factory = *ground.factory;
    const Quat east = FromEuler({0, 90, 0});
    const std::vector<std::tuple<Ref<CarSettings>, Vec3, Quat>> others{
        {Await(factory.CreateVehicleForAutodealer("Regent", {20, 0.2f, 0})).car, {20, 0, 0}, {}},
        {Await(factory.CreateVehicleOfBot(VehicleFactory::LoadShopCarDataAsset("Solana"))).car, {}, {}},
        {Await(factory.CreateBackgroundVehicleForAutodealer("Marlin", {-20, 0.2f, 0}, east)).car, {-20, 0, 0}, east},
    };
    // The player's car starts 20 ahead of the bot and drives away from it, so it touches none of
    // the others.
    const CarSettings& own = ground.Spawn(data, {0, 0.2f, 20});
    RunSeconds(2);
    hub.SetThrottleInput(1);
    hub.EnableLight();
    hub.OnAdditiveFrontLift.Raise(WheelSide::TWO, -1);
    RunFrames(3);
    EXPECT_TRUE(own.GetNode().GetComponentInChildren<VehicleSFX>()->suspensionLiftSource->IsPlaying());

    RunSeconds(2);
    EXPECT_GT(own.controller->Speed(), 1);
    for (const auto& [car, position, rotation] : others) {
        SCOPED_TRACE(car->GetNode().name);
        EXPECT_NEAR(car->controller->Speed(), 0, 0.01f);
        // Height is multiplied away, because the cars settle on their springs.
        EXPECT_LT(glm::distance(car->GetNode().Position() * Vec3(1, 0, 1), position), 0.05f);
        EXPECT_LT(Angle(car->GetNode().Rotation(), rotation), 1);
        EXPECT_FALSE(IsLit(*car, FRONT_TAIL_LIGHT));
        // The dealer's background cars are built as the player's own, hydraulics and all.
        if (car != std::get<0>(others[2]))
            EXPECT_FLOAT_EQ(car->suspension->FrontSuspension()[0]->GetSuspensionTarget(), 0.55f);
    }

    // A bot works its own switches.
    const CarSettings& bot = *std::get<0>(others[1]);
    const float height = bot.GetNode().Position().y;
    bot.GetNode().GetComponent<BaseVehicleInput>()->FrontHop();
    RunSeconds(0.3);
    EXPECT_GT(bot.GetNode().Position().y, height + 0.1f);
}

TEST_F(Assembly, ACarStrikesSparksOffAWallAndNotOffTheRoad) {
    const auto sparking = [] {
        return std::ranges::count_if(EffectsManager::ins->carSparksCollision.particles,
                                     [](const Ref<ParticleSystem>& sparks) { return sparks->IsPlaying(); });
    };
    CarSettings& car = Spawn();
    hub.SetThrottleInput(1);
    RunSeconds(5);
    EXPECT_EQ(sparking(), 0);

    // The wall appears 8 ahead of a car already at speed, so it is struck within the second that
    // follows.
    Node::Create("Wall").AddComponent<BoxCollider>(Vec3(20, 3, 1), car.GetNode().Position() + Vec3(0, 1, 8));
    RunSeconds(1);
    EXPECT_GT(sparking(), 0);
}

TEST_F(Assembly, AWallIsStruckToDebrisAndACarToGlints) {
    const auto thrown = [](std::string_view name) {
        return std::ranges::count_if(SceneTree::Get().FindAll<ParticleSystem>(), [&](const Ref<ParticleSystem>& bits) {
            return bits->GetNode().name == name && bits->IsPlaying();
        });
    };
    const auto strike = [&](const std::function<Node&(Vec3 ahead)>& place) {
        CarSettings& car = ground.Spawn(data, {0, 0.2f, -40});
        RunSeconds(2);
        Node& obstacle = place(car.GetNode().Position() + Vec3(0, 0, 14));
        hub.SetThrottleInput(1);
        float seconds = 0;
        // Stops at the first effect of either kind, so that the counts are of the first impact, or
        // after five seconds if nothing was hit.
        while (seconds < 5 && thrown("Debris") + thrown("Glints") == 0) {
            RunFrames();
            seconds += Time::FixedDelta();
        }
        hub.SetThrottleInput(0);
        const std::pair result{thrown("Debris"), thrown("Glints")};
        car.GetNode().DestroyNow();
        obstacle.DestroyNow();
        // thrown searches the whole scene, so what the first strike threw must have died down
        // before the second.
        RunSeconds(2);
        return result;
    };

    // The return type is spelled out, since the lambda would otherwise return a Node by value.
    const auto [wallDebris, wallGlints] = strike([](Vec3 ahead) -> Node& {
        Node& wall = Node::Create("Wall");
        wall.AddComponent<BoxCollider>(Vec3(20, 3, 1), ahead + Vec3(0, 1, 0));
        return wall;
    });
    EXPECT_GT(wallDebris, 0);
    EXPECT_EQ(wallGlints, 0);

    const auto [carDebris, carGlints] = strike([&](Vec3 ahead) -> Node& {
        return Await(ground.factory->CreateVehicleForAutodealer("Regent", ahead + Vec3(0, 0.2f, 3))).car->GetNode();
    });
    EXPECT_EQ(carDebris, 0);
    EXPECT_GT(carGlints, 0);
}

TEST_F(Assembly, AWornOutEngineNeverStartsAndADeadWheelStandsOnNothing) {
    CarSettings& car = Spawn();
    MyVehicleController& controller = *car.myVehicleController;
    auto& engine = car.GetNode().AddComponent<DamageableObject>();
    engine.InitDamageObject();
    controller.engineDamageableObject = engine;
    controller.StopEngine();

    // Damage is subtracted: half the health leaves 0.5, and the 1000 after it takes the rest.
    engine.SetDamage(engine.Health() / 2);
    EXPECT_FLOAT_EQ(engine.HealthPercent(), 0.5f);
    engine.SetDamage(1000);
    EXPECT_TRUE(engine.IsDead());
    hub.SetThrottleInput(1);
    RunSeconds(3);
    EXPECT_FALSE(controller.EngineIsOn()) << "it cranks, and cranks again, but never catches";
    EXPECT_TRUE(controller.IsStarting() || controller.EngineRPM() == 0);
    EXPECT_LT(std::abs(controller.CurrentSpeed()), 0.1f);

    // The throttle is still held here, so a mended engine starts without a new press.
    engine.RestoreObject();
    RunSeconds(1);
    EXPECT_TRUE(controller.EngineIsOn());
    hub.SetThrottleInput(0);
    hub.SetBrakeReverseInput(1);
    RunSeconds(3);
    hub.SetBrakeReverseInput(0);

    Wheel& wheel = *car.suspension->wheels[0];
    ASSERT_TRUE(wheel.IsGrounded());
    wheel.SetDamage(wheel.Health());
    EXPECT_FALSE(wheel.IsGrounded());
    // Half a second lets the wheel touch the road again; a dead one must not report it.
    RunSeconds(0.5);
    EXPECT_FALSE(wheel.IsGrounded());
    EXPECT_TRUE(controller.VehicleIsGrounded()) << "the other three still are";
    wheel.RestoreObject();
    RunSeconds(0.5);
    EXPECT_TRUE(wheel.IsGrounded());

    // A knock moves it, a wider track moves it too, and mending takes back only the knock.
    const Vec3 mount = wheel.GetNode().LocalPosition();
    wheel.MoveObject({0, 0.04f, 0.03f});
    // The knock adds (0, 0.04, 0.03) and the track adds (0.1, 0, 0). Putting back a stored
    // position would lose the second, so the mending has to subtract just the first.
    wheel.GetNode().SetLocalPosition(wheel.GetNode().LocalPosition() + Vec3(0.1f, 0, 0));
    wheel.RestoreObject();
    EXPECT_THAT(wheel.GetNode().LocalPosition(), testing_support::IsNear(mount + Vec3(0.1f, 0, 0)));
}

TEST_F(Assembly, APlateSparksOnlyWhileItsBodyMoves) {
    const auto sparksAfter = [&](Vec3 velocity) {
        // Sparks come from a shared set of particles, so those of the run before must have gone
        // out first.
        RunSeconds(1.5);
        Node& plate = Node::Create("Plate");
        plate.SetPosition({0, 0.3f, 0});
        plate.AddComponent<BoxCollider>(Vec3(1, 0.1f, 1));
        plate.AddComponent<Rigidbody>(10.0f).SetVelocity(velocity);
        plate.AddComponent<SparksPlate>();
        RunSeconds(0.5);
        plate.DestroyNow();
        return std::ranges::count_if(EffectsManager::ins->carSparksCollision.particles,
                                     [](const Ref<ParticleSystem>& sparks) { return sparks->IsPlaying(); });
    };
    // A plate without a push still falls to the ground from 0.3, and that alone must not spark.
    EXPECT_EQ(sparksAfter({}), 0);
    EXPECT_GT(sparksAfter({8, 0, 0}), 0);
}

TEST_F(Assembly, LooseGroundGripsLessAndThrowsDust) {
    Node& sand = Node::Create("Sand");
    sand.SetPosition({100, 0, 0});
    // The top of the box lies at -0.48 + 1 / 2 = 0.02, just above height 0.
    sand.AddComponent<BoxCollider>(Vec3(40, 1, 400), Vec3(0, -0.48f, 0));
    sand.AddComponent<ObjectGroundEntity>(GroundType::Sand);

    const auto sprint = [&](Vec3 start) {
        CarSettings& car = ground.Spawn(data, start);
        RunSeconds(2);
        hub.SetThrottleInput(1);
        RunSeconds(4);
        hub.SetThrottleInput(0);
        const Wheel& wheel = *car.suspension->wheels[2];
        const std::tuple result{car.myVehicleController->SpeedInHour(), wheel.CurrentGroundConfig()->groundType,
                                wheel.wheelCollider->forwardFriction.stiffness,
                                wheel.CurrentGroundConfig()->idleParticles.Find(), Plays(car, "Gravel")};
        EXPECT_NE(Plays(car, "Rolling"), std::get<4>(result)) << "one ground is heard at a time";
        car.GetNode().DestroyNow();
        return result;
    };
    const auto [onRoad, road, roadGrip, roadDust, roadCrunches] = sprint({});
    // The run on sand comes last, so its dust is still playing when it is checked.
    const auto [onSand, loose, sandGrip, sandDust, sandCrunches] = sprint({100, 0.2f, 0});
    EXPECT_EQ(road, GroundType::Asphalt);
    EXPECT_EQ(roadDust, nullptr);
    EXPECT_FALSE(roadCrunches);
    EXPECT_EQ(loose, GroundType::Sand);
    EXPECT_TRUE(sandCrunches);
    EXPECT_LT(sandGrip, roadGrip * 0.7f);
    ASSERT_NE(sandDust, nullptr);
    EXPECT_TRUE(sandDust->IsPlaying());
    RecordProperty("four seconds", fmt::format("{:.0f} km/h on the road, {:.0f} on sand", onRoad, onSand));
    EXPECT_LT(onSand, onRoad);
}

TEST_F(Assembly, AFinishIsFoundByItsIdOrLeftAlone) {
    const auto dressed = [](std::string id) {
        Node& node = Node::Create("Part", {}, [&](Node& part) {
            // The part starts matte, so a finish that is not found shows as an unchanged Matte.
            part.AddComponent<MeshRenderer>(Mesh::Quad(), std::make_shared<Material>(Material{.look = Look::Matte}));
            part.AddComponent<ResourceMaterialApplyer>().resourcePath = id;
        });
        return node.GetComponent<MeshRenderer>()->material->look;
    };
    EXPECT_EQ(dressed("Chrome"), Look::Chrome);
    EXPECT_EQ(dressed("Materials/Chrome"), Look::Matte);
}

TEST_F(Assembly, ArmsSpringsAndTheAxleFollowTheWheels) {
    const CarSettings& car = Spawn();
    const std::vector<Ref<Wheel>>& wheels = car.suspension->wheels;
    const auto links = car.GetNode().GetComponentsInChildren<SuspensionLink>();
    ASSERT_GE(links.size(), 18);
    // Where each link ends, seen from the wheel nearest that end, and where the wheels are, seen from the body
    const auto pose = [&] {
        std::vector<Vec3> seen;
        for (const Ref<SuspensionLink>& link : links) {
            // The end is the point one local unit forward, so the link's scale counts. Seen from
            // its wheel it stays put for as long as the link follows.
            const Vec3 end = link->GetNode().TransformPoint(axis::forward);
            const Ref<Wheel> nearest = std::ranges::min(wheels, {}, [&](const Ref<Wheel>& wheel) {
                return glm::distance(wheel->WheelView()->Position(), end);
            });
            seen.push_back(nearest->WheelView()->InverseTransformPoint(end));
        }
        // The wheels are appended after the links, hence the offset links.size() in travel.
        for (const Ref<Wheel>& wheel : wheels)
            seen.push_back(car.GetNode().InverseTransformPoint(wheel->WheelView()->Position()));
        return seen;
    };
    const auto followed = [&](const std::vector<Vec3>& before, const std::vector<Vec3>& after) {
        for (size_t i = 0; i < links.size(); ++i)
            EXPECT_LT(glm::distance(before[i], after[i]), 0.01f) << links[i]->GetNode().name;
    };
    const auto travel = [&](const std::vector<Vec3>& before, const std::vector<Vec3>& after, int wheel) {
        return after[links.size() + wheel].y - before[links.size() + wheel].y;
    };
    const std::vector<Vec3> atRest = pose();

    hub.OnFrontLeftHop.Raise();
    hub.OnFrontRightHop.Raise();
    std::vector<Vec3> highest = atRest;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // A hop lifts the body off its wheels, so seen from the body they go down; the car is
        // highest where wheel 0 is lowest.
        if (const std::vector<Vec3> now = pose(); travel(atRest, now, 0) < travel(atRest, highest, 0))
            highest = now;
    }
    EXPECT_LT(travel(atRest, highest, 0), -0.15f);
    followed(atRest, highest);
    RunSeconds(3);

    hub.InputBackLeftLift(1);
    hub.InputBackRightLift(-1);
    RunSeconds(4);
    const std::vector<Vec3> tilted = pose();
    // One back corner goes up and the other down, so the two wheels move apart and the axle is
    // checked while it leans.
    EXPECT_GT(std::abs(travel(atRest, tilted, 2) - travel(atRest, tilted, 3)), 0.1f);
    followed(atRest, tilted);
}

TEST_F(Assembly, TheBedButtonNeedsABed) {
    auto& button = *BedButton().AddTo(Node::Create("Screen")).GetComponent<MoveBedUpAndDown>();
    // Before Init there is no bed to move, and the press must leave both arrows off.
    button.Toggle();
    EXPECT_FALSE(button.arrow1->IsActive() || button.arrow2->IsActive());

    const CarSettings& truck = ground.SpawnStock("Burro");
    button.Init(truck.GetBedDanceController());
    button.Toggle();
    RunSeconds(2);
    EXPECT_TRUE(button.arrow2->IsActive());
    EXPECT_GT(Angle(truck.GetBedDanceController()->frames[0]->targetRotation, Quat()), 10);
}

TEST(DrivenDistance, ReportsEachKilometreOnce) {
    const auto odometer = std::make_shared<DrivenDistance>();
    const VehicleStats stats{"Marlin_1", {odometer}};
    // At sixty steps a second this is 115 seconds at 30, so 3450 metres and three whole
    // kilometres. The minus sign does not matter: reversing counts as distance too.
    for (int step = 0; step < 60 * 115; ++step)
        odometer->UpdateTotalDistance(-30);
    EXPECT_EQ(ToJsonText(stats.GetAllStatistics()),
              R"({"vin":"Marlin_1","stats":{"1714786590":{"value":3,"mod":"inc"}}})");
    // Reading the statistics takes them out, so the value is 0 the second time.
    EXPECT_EQ(odometer->ReadParameters().StatValue(), 0);
}

} // namespace
} // namespace game
