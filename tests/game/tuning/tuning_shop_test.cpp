/*
 * Tests what a tuned build costs, from comparing two builds to the lines in the shop's cart.
 * CompareBuilds takes the tuned and the original build as JSON and gives one change for each thing
 * to be paid for. TuningShopManager turns such changes into cart lines, and RemoveTuning takes a
 * line back on both the car and the build. The cart is a snapshot, so FillShopCart has to be
 * called again after an edit or a revert. The original is cloned before the first edit, because
 * the car's tuning changes in place.
 */
#include "engine/base/json/content.h"
#include "game/core/records/build/accessory_group.h"
#include "game/core/registry/db.h"
#include "game/tuning/clone_project.h"
#include "game/tuning/parameters/vehicle_parameters_manager.h"
#include "game/tuning/shop/tuning_shop_manager.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/factory/vehicle_factory.h"
#include "server/catalogue/catalogue.h"
#include "support/garage.h"
#include "support/scene_test.h"
#include "support/test_ground.h"
#include "wire/tuning/build_changes.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using wire::BuildChange;
using wire::CompareBuilds;
using enum TuningDetailStates;

// Keeps the kinds in their order and with their repeats, so that a test can compare whole
// sequences.
std::vector<TuningDetailStates> Kinds(const std::vector<BuildChange>& changes) {
    std::vector<TuningDetailStates> kinds;
    for (const BuildChange& change : changes)
        kinds.push_back(change.kind);
    return kinds;
}

// The server compares a purchase with the build it stored, and the game with the build as it read it: the two must
// see no difference in a car that nobody has touched, or a fresh car could never be tuned.
TEST(BuildChanges, ACarFromTheDealerIsUnchangedAsTheGameReadsIt) {
    const server::Catalogue catalogue = server::Catalogue::Read(ContentFolder());
    for (const auto& [model, car] : catalogue.dealerCars) {
        const auto read = FromJson<std::shared_ptr<CarTuningData>>(car.stockBuild);
        // The stock build is read into the game's record and written out again before it is
        // compared. A field lost or changed on the way would show up here as a change.
        EXPECT_THAT(Kinds(CompareBuilds(ToJson(*read), car.stockBuild)), testing::IsEmpty()) << model;
    }
}

// A kind that the server's list lacks would make every cart with such a line unbuyable.
TEST(BuildChanges, TheServersListPricesEveryKindOfLine) {
    const server::Catalogue catalogue = server::Catalogue::Read(ContentFolder());
    // Kinds that the comparison is not expected to produce, and which therefore need no price. A
    // new kind that is missing here must have one.
    const std::set<TuningDetailStates> neverMade{NONE, CURB_FEELERS, LAYERS, ACCESSORIES, TURBO_CHANGED};
    // Goes through the enumeration itself, so a kind added later is checked without a change to
    // this test.
    for (const auto& [kind, name] : Enumerators<TuningDetailStates>())
        if (!neverMade.contains(kind))
            EXPECT_TRUE(catalogue.FindPrice("TuningShopProducts", name)) << name;
}

} // namespace
} // namespace game

namespace game {
namespace {

// One edit and the lines it must give. The edit is applied to the tuned build, while before
// changes the original alone, for cases that need something other than a default build to start
// from.
struct EditCase {
    const char* what;
    std::function<void(CarTuningData&)> edit;
    std::vector<TuningDetailStates> lines;
    // Does nothing unless a case gives its own, so most cases compare with a plain build.
    std::function<void(CarTuningData&)> before = [](CarTuningData&) {};
};

std::shared_ptr<RimsPartData> RimPart(std::string uID, int model) {
    auto part = std::make_shared<RimsPartData>();
    part->uID = std::move(uID);
    part->id = model;
    return part;
}

// Each edit on its own, against a plain build.
TEST(BuildChanges, EachEditGivesItsLinesAndNoMore) {
    // Adds one group with as many decals as asked, with the ids d0, d1 and so on. The comparison
    // should give one line for the group and one for each decal, so three decals make four lines.
    const auto group = [](CarTuningData& build, int decals) {
        auto added = std::make_shared<DecalGroup>(DecalGroup{.id = "g1"});
        for (int i = 0; i < decals; ++i)
            added->decals.push_back(std::make_shared<DecalData>(DecalData{.uID = fmt::format("d{}", i)}));
        build.decalsGroups.Add(added);
    };
    const EditCase cases[] = {
        {"a spring moved within the tolerance",
         [](CarTuningData& b) { b.suspensionSettingsData.suspSpringF += 0.02f; },
         {}},
        {"a spring moved beyond it",
         [](CarTuningData& b) { b.suspensionSettingsData.suspSpringF += 0.04f; },
         {SUSPENSION_SETTINGS}},
        {"a degree more of steering",
         [](CarTuningData& b) { b.suspensionSettingsData.steerAng += 1; },
         {SPEED_AND_HANDLING}},
        {"cuts visited and left empty", [](CarTuningData& b) { b.cutOperations.emplace(); }, {}},
        {"a paint slot that the build did not list",
         [](CarTuningData& b) {
             // The original has no list of paints at all, so a record for BODY counts as a paint
             // job.
             b.paintParams.emplace().push_back(std::make_shared<CarPaintParam>(CarPaintParam{MaterialSlot::BODY}));
         },
         {PAINT}},
        {"a new decal group of three",
         [&](CarTuningData& b) { group(b, 3); },
         {DECAL_GROUP_ADD, DECAL_ADDED, DECAL_ADDED, DECAL_ADDED}},
        {"a custom rim fitted to a build that had no record of one",
         [](CarTuningData& b) { b.customRims->parts.push_back(RimPart("r1", 101)); },
         {CUSTOM_RIMS_PART_ADDED},
         [](CarTuningData& b) { b.customRims = nullptr; }},
        {"a rim part swapped for another model in the same place",
         [](CarTuningData& b) { b.customRims->parts.push_back(RimPart("r0", 102)); },
         {CUSTOM_RIMS_PART_CHANGED},
         [](CarTuningData& b) { b.customRims->parts.push_back(RimPart("r0", 101)); }},
        {"a custom rim moved onto another base",
         [](CarTuningData& b) {
             // The same part r0 is put into both builds, so the base is the only difference and
             // one RIMS_EDIT is due.
             b.customRims->parts.push_back(RimPart("r0", 101));
             b.customRims->rimBaseID = "Rim_4";
         },
         {RIMS_EDIT},
         [](CarTuningData& b) { b.customRims->parts.push_back(RimPart("r0", 101)); }},
        {"a visor and other rims",
         [](CarTuningData& b) {
             // The visor is set first but comes last in the lines: their order is that of the
             // comparison and not that of the edits.
             b.visualDetails.visor = 1;
             b.wheelsSettingsData.rimsID = 4;
         },
         {RIMS, VISORS}},
    };
    for (const EditCase& edit : cases) {
        CarTuningData original;
        CarTuningData tuned;
        edit.edit(tuned);
        // Takes the original and not the tuned build. What both sides are to share must therefore
        // be written in both functions, as the rim part r0 is.
        edit.before(original);
        // Compares order and number as well as kinds, so a surplus line fails the case too.
        EXPECT_EQ(Kinds(CompareBuilds(ToJson(tuned), ToJson(original))), edit.lines) << edit.what;
    }
}

TEST(BuildChanges, AGroupMovedAsAWholeCostsNothingButEachPartMovedDoes) {
    CarTuningData original;
    auto part = std::make_shared<AccessoriesData>();
    part->uID = "p1";
    part->id = 12;
    original.accessoryGroups.push_back(std::make_shared<AccessoryGroup>(AccessoryGroup{.id = "a", .parts = {part}}));
    // The clone has groups and parts of its own. If they were shared, the moves below would change
    // both builds and no difference could be found.
    const auto tuned = original.Clone();
    tuned->accessoryGroups[0]->position = {1, 0, 0};
    tuned->accessoryGroups[0]->name = "Renamed";
    EXPECT_THAT(CompareBuilds(ToJson(*tuned), ToJson(original)), testing::IsEmpty());
    tuned->accessoryGroups[0]->parts[0]->position = {0, 1, 0};
    // A change tells its kind, the uID of the part and the model number as text, here 12.
    const std::vector<BuildChange> moved{{ACCESSORY_CHANGED, "p1", "12"}};
    // The group is still moved and renamed at this point, and the part's own move remains the one
    // line.
    EXPECT_EQ(CompareBuilds(ToJson(*tuned), ToJson(original)), moved);
}

class ShopCart : public testing_support::SceneTest {
protected:
    // Reduces the cart to the kinds of its lines, in cart order, leaving out the prices.
    static std::vector<TuningDetailStates> Lines(const TuningShopManager& shop) {
        std::vector<TuningDetailStates> kinds;
        for (const TuningProductPrice& line : shop.Cart())
            kinds.push_back(line.id);
        return kinds;
    }

    testing_support::TestGround ground;
};

TEST_F(ShopCart, RevertingPaintPutsTheCarBackAndLaterEditsStillReachTheBuild) {
    const auto data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    CarSettings& car = ground.Spawn(data);
    const auto original = data->tuning->Clone();
    // The original as text, to prove at the end that neither the revert nor the later edit has
    // touched it.
    const Json entryBuild = ToJson(*original);
    const auto& slots = car.vehicleTuner->MaterialSlotsTuner();
    const Color entry = slots->GetSlotToEdit(MaterialSlot::BODY)->Params().color;
    TuningShopManager shop(DB::Get<TuningShopProducts>());

    // Painted through the car's slot and not in the record, so the cart can see the change only if
    // the slot writes to the build.
    slots->GetSlotToEdit(MaterialSlot::BODY)->SetColor(Color::Rgb(0x1E3FA8));
    shop.FillShopCart(*data->tuning, *original);
    ASSERT_EQ(Lines(shop), std::vector{PAINT});
    shop.RemoveTuning(*original, *data, car, VehicleParametersManager(car, *data), shop.Cart().front());
    // The cart must be filled again before it is asked, since it still reflects the comparison
    // made before the revert.
    shop.FillShopCart(*data->tuning, *original);
    EXPECT_FALSE(shop.CarIsChanged());
    EXPECT_EQ(slots->Get(MaterialSlot::BODY)->color, entry);

    // A revert that left the slot writing to a record no longer in the build would pass the checks
    // above and fail here, with no PAINT line.
    slots->GetSlotToEdit(MaterialSlot::BODY)->SetColor(Color::Rgb(0x1EA83F));
    shop.FillShopCart(*data->tuning, *original);
    EXPECT_EQ(Lines(shop), std::vector{PAINT});
    // Had the revert put the original's own paint record into the build, instead of its values,
    // the second colour would have changed the original too.
    EXPECT_EQ(ToJson(*original), entryBuild);
}

// The settings lines stand for many numbers at once, and the engine line for a whole preset: a revert must bring
// back the car that stands and drives, not only the record that is bought.
TEST_F(ShopCart, RevertingTheSettingsAndTheEngineRestoresTheCarAsWellAsTheBuild) {
    const auto data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    CarSettings& car = ground.Spawn(data);
    const auto original = data->tuning->Clone();
    const Json entryBuild = ToJson(*original);
    // Made before the edits, so that its defaults are the stock values.
    const VehicleParametersManager parameters(car, *data);
    // The car must have settled before its height is taken as the stock height.
    RunSeconds(2);
    const float stockHeight = car.GetNode().Position().y;
    const float stockSteer = car.myVehicleController->Steer().maxSteerAngle;
    const float stockRpm = car.myVehicleController->MaxRPM();
    TuningShopManager shop(DB::Get<TuningShopProducts>());

    parameters.All.at(SuspensionSettings::SUSPENSION_DISTANCE)->Set(0.25f);
    parameters.All.at(SuspensionSettings::MAX_STEER_ANGLE)->Set(stockSteer + 9);
    data->tuning->enginePreset = "turbo";
    // The preset in the build is only a name; the running car gets the engine through this call.
    car.vehicleTuner->FitEngine(*data->tuning);
    RunSeconds(2);
    // Shows that the edits reached the car. Otherwise the checks after the revert would pass on a
    // car that never changed.
    ASSERT_GT(car.GetNode().Position().y, stockHeight + 0.05f);
    ASSERT_NE(car.myVehicleController->MaxRPM(), stockRpm);
    shop.FillShopCart(*data->tuning, *original);
    ASSERT_EQ(Lines(shop), (std::vector{SUSPENSION_SETTINGS, SPEED_AND_HANDLING, ENGINE_CHANGED}));

    // Runs over a copy of the cart, so that the loop holds whatever removing a line does to the
    // cart itself.
    for (const TuningProductPrice& line : std::vector(shop.Cart()))
        shop.RemoveTuning(*original, *data, car, parameters, line);
    shop.FillShopCart(*data->tuning, *original);
    EXPECT_FALSE(shop.CarIsChanged());
    // The whole build is compared as text, so a setting left behind by a revert fails even if it
    // lies within the tolerance of the cart.
    EXPECT_EQ(ToJson(*data->tuning), entryBuild);
    EXPECT_EQ(car.myVehicleController->Steer().maxSteerAngle, stockSteer);
    EXPECT_EQ(car.myVehicleController->MaxRPM(), stockRpm);
    // The suspension again needs time to sink back before the height is compared.
    RunSeconds(2);
    EXPECT_NEAR(car.GetNode().Position().y, stockHeight, 0.01f);
}

TEST_F(ShopCart, PrivacyAndTradePriceLinesFollowTheBuild) {
    TuningShopManager shop(DB::Get<TuningShopProducts>());
    const CarTuningData original;
    CarTuningData current;
    // The setting is switched back and forth and ends as it began. The line must go when the
    // difference goes, and earlier calls must leave nothing behind.
    for (bool hidden : {true, false, true, false}) {
        current.isHidden = hidden;
        shop.CheckPrivacyAndTradeCar(original, current);
    }
    EXPECT_FALSE(shop.CarIsChanged());
    current.minPrice = 500;
    for (bool hidden : {true, false, true}) {
        current.isHidden = hidden;
        shop.CheckPrivacyAndTradeCar(original, current);
    }
    // The price differs in all three calls and the privacy in two, yet the cart holds one line of
    // each: a repeated check does not add a second.
    EXPECT_EQ(Lines(shop), (std::vector{MIN_PRICE, PRIVACY}));
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(ShopCart, ACopiedProjectComesWithIdsOfItsOwnAndIsPaidForItemByItem) {
    testing_support::Garage garage;
    const SpawnedVehicle shown = garage.Spawn(ground, VehicleFactory::LoadShopCarDataAsset("Bellwether"));
    const auto& data = shown.data;
    CarSettings& car = *shown.car;
    const auto original = data->tuning->Clone();
    // Stands for the build that is copied from; it is never fitted to a car.
    CarTuningData other;
    const auto decals = other.decalsGroups.list.emplace_back(DecalGroup::New("stripes", "Stripes"));
    decals->decals.push_back(DecalData::New(2001));
    const auto parts = other.accessoryGroups.emplace_back(AccessoryGroup::NewEmptyGroup("horns", "Horns"));
    parts->AddParts(std::make_shared<AccessoriesData>(BasePartData{.id = 3}));

    // With accessories switched off, the horns group must stay behind although the other build has
    // it.
    CloneProject{.decals = true, .accessories = false}.ApplyTo(car, *data->tuning, other);
    ASSERT_EQ(data->tuning->decalsGroups.list.size(), 1u);
    // Group and decal both get new ids, so the copies cannot be taken for the ones in the other
    // build.
    EXPECT_NE(data->tuning->decalsGroups.list[0]->id, "stripes");
    EXPECT_NE(data->tuning->decalsGroups.list[0]->decals[0]->uID, decals->decals[0]->uID);
    EXPECT_TRUE(data->tuning->accessoryGroups.empty());

    // The second call adds to the same build and must not bring the decals again: the cart below
    // still has one decal group.
    CloneProject{.decals = false, .accessories = true}.ApplyTo(car, *data->tuning, other);
    TuningShopManager shop(DB::Get<TuningShopProducts>());
    shop.FillShopCart(*data->tuning, *original);
    // The new decal group has a line of its own, while for the accessories just the part is paid
    // for and not its group.
    EXPECT_EQ(Lines(shop), (std::vector{DECAL_GROUP_ADD, DECAL_ADDED, ACCESSORY_ADDED}));
}

} // namespace
} // namespace game
