/*
 * Plays the garage, the dealer, the tuning screens and the garage editor, and checks what stands
 * in the scene, what the screens show and which requests reached the server. Garage gives access
 * to the car holder, DecoratedGarage adds the decoration controller with a helper that buys and
 * places elements, and GarageEditor works on the same decoration through its screens. Tests of
 * overlapping work start a task without awaiting it, start the next, and then check that one
 * result remains. Tests that spoil replies lift the fault before they check the recovery.
 */
#include "engine/assets/templates.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "flow/flow_test.h"
#include "game/api/vehicles/icons_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/app/states/game_state_freeride.h"
#include "game/core/registry/db.h"
#include "game/events/achievements/screens/overlay_message_widget.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/stats/stats_service.h"
#include "game/garage/my_garage_context.h"
#include "game/garage/screens/car_info_panel_view.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/garage/screens/garage_edit_dialog.h"
#include "game/garage/screens/garage_pop_ups.h"
#include "game/garage/screens/my_cars_dialog.h"
#include "game/market/dealer/autodealer_context.h"
#include "game/market/dealer/screens/autodealer_dialog.h"
#include "game/social/likes/screens/vehicle_likes_widget.h"
#include "game/tuning/screens/vehicle_equipment_settings_widget.h"
#include "game/tuning/tuning_context.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/vehicle/car/icons_camera.h"
#include "server/catalogue/catalogue.h"
#include "support/matchers.h"

namespace game {
namespace {

class Garage : public FlowTest {
protected:
    static MyCurrentGarageVehicleHolder& Holder() { return *Context().garageVehicleHolder; }
    // Searches the whole scene, so a car left over from an overtaken spawn is counted even if no
    // holder refers to it.
    static size_t CarsStanding() { return SceneTree::Get().FindAll<CarSettings>().size(); }
};

TEST_F(Garage, TheDealerSellsTheLatestChoiceAndOnlyOnce) {
    Play({"include sign-in"});
    const auto dealer = std::make_shared<AutodealerContext>(Context());
    std::vector<std::string> answers;
    const auto wallet = Services::Get<CurrencyService>()->data;
    const int money = wallet->Money();
    // By the time the player hears of it, the wallet shows the price gone.
    const auto bought = [&] { answers.push_back(fmt::format("bought, {} spent", money - wallet->Money())); };
    // Each outcome leaves its own text in answers, so an empty list means that the purchase called
    // none of the three actions.
    const auto buy = [&] {
        return dealer->BuyVehicleWithMoney(
            bought, [&] { answers.push_back("short"); }, [&] { answers.push_back("failed"); });
    };

    const ShopCars& shown = dealer->GetFilteredShopCars({}, "All", "");
    const auto regent = std::ranges::find(shown, "Regent", &ShopCarData::carID) - shown.begin();
    // Some other car than Regent, so that the next call changes the choice while this one is still
    // loading: index 1 if Regent is at 0, otherwise index 0.
    const Task<bool> first = dealer->TrySpawnCar(regent == 0 ? 1 : 0);
    dealer->TrySpawnCar(static_cast<int>(regent));
    // The chosen car is still loading, so this purchase must come to nothing: no action runs, and
    // the single request counted at the end shows that nothing was sent.
    Await(buy());
    EXPECT_THAT(answers, testing::IsEmpty());
    // Once the overtaken spawn has ended too, the later choice must still be the one on offer and
    // its car the only one standing.
    Await(first);
    EXPECT_EQ(dealer->offer->vehicle.data->carID, "Regent");
    EXPECT_EQ(dealer->GetCurrentCarShopData()->second->money, 18'000);
    EXPECT_EQ(dealer->GetVehicleMoneyCost(), 18'000);
    EXPECT_EQ(CarsStanding(), 1u);

    // The second purchase begins while the first is under way and must drop out silently.
    // Otherwise answers would hold a second entry, or the server would see two requests.
    const auto purchase = buy();
    Await(buy());
    Await(purchase);
    EXPECT_THAT(answers, testing::ElementsAre("bought, 18000 spent"));
    EXPECT_EQ(Requests("vehicles/buy").size(), 1u);
}

TEST_F(Garage, TheCarsNumberStaysOnOneLineAndTheTopBarClearsTheButtonsBelowIt) {
    Play({"include sign-in", "include first-car", "wait 0.5"});
    const Ref<GarageDialog> garage = UI().GetOpenedDialog<GarageDialog>();
    ASSERT_TRUE(garage);
    const UiText& number = *garage->carInfoPanelView->garageIdText;
    ASSERT_THAT(number.GetText(), testing::StartsWith(Holder().CurrentSelectedVehicle.ToString()));
    const UiText& details = *garage->carDetails; // a caption of one line beneath it
    // One and a half captions leave room for a different font size, but not for a second line.
    EXPECT_LT(UiRect::Of(number).ScreenRect().Height(), 1.5f * UiRect::Of(details).ScreenRect().Height())
        << "the number wraps";

    Ref<UiRect> bar = UiRect::Of(*garage->carInfoPanelView);
    // Climbs from the info panel to the first ancestor whose lower anchor is (0.5, 1), so that the
    // whole bar is measured and not just the panel in it. If no ancestor has that anchor, the
    // climb ends at the root.
    while (bar->Parent() && bar->AnchorMin() != Vec2(0.5f, 1))
        bar = bar->Parent();
    const Rect over = bar->ScreenRect().Intersection(UiRect::Of(*garage->decorateButton).ScreenRect());
    EXPECT_TRUE(over.IsEmpty()) << "the top bar covers Decorate";
}

TEST_F(Garage, ClosingAScreenThatClosesInOnAPartGivesBackTheViewOfTheWholeCar) {
    Play({"include sign-in", "include first-car", "click Tuning", "expect-state Tuning", "wait 1"});
    // Works only while the TuningContext exists, since it asks that context for the car; call it
    // between entering Tuning and leaving it.
    const auto away = [] {
        const CarSettings& car = *Context().TryGet<TuningContext>()->CurrentVehicle;
        return glm::length(Camera::Main()->GetNode().Position() - car.GetNode().Position());
    };
    const float before = away();
    Play({"click \"Custom rims\"", "click \"New rim\"", "expect \"Rim editor\"", "wait 1"});
    ASSERT_LT(away(), before / 2) << "the rim editor frames the wheel";
    // Both the rim editor and the list beneath it are closed before the distance is measured, and
    // the wait gives the camera time to glide back.
    Play({"key Escape", "expect \"My rims\"", "key Escape", "expect \"Back to garage\"", "wait 1.5"});
    EXPECT_NEAR(away(), before, before * 0.1f) << "the camera stayed close after the rim editor closed";
}

TEST_F(Garage, AChoiceThatIsGoneGivesTheNewestCarAndTwoSpawnsLeaveOne) {
    Play({"include sign-in", "include first-car"});
    MyCurrentGarageVehicleHolder::SelectVehicle("Regent_sold-long-ago");
    // Not awaited, so that the next spawn overlaps with it. Both must settle on the same fallback
    // car, and one of the two copies must go.
    Holder().SpawnSelectedVehicle();
    Await(Holder().SpawnSelectedVehicle());
    // Gives a discarded car a frame to leave the scene before the cars are counted.
    player.RunFrames();
    EXPECT_EQ(Holder().data->carID, "Bellwether");
    EXPECT_EQ(CarsStanding(), 1u);
}

TEST_F(Garage, ACarThatFailsToLoadIsNeitherSoldNorTakenToTheCity) {
    Play({"include sign-in", "include first-car"});
    Spoil([](const std::string& request) {
        // The opening quote and the underscore match a VIN at the start of a JSON string, so
        // requests that name one of these cars get null and the others go through.
        return request.find("\"Bellwether_") != request.npos ? std::optional(Server::Reply(200, "null")) : std::nullopt;
    });
    Play({"click \"My cars\"", "click Bellwether", "wait 1"});
    EXPECT_LOGGED_ERROR("Error spawning vehicle in garage");
    EXPECT_FALSE(Holder().data);
    Play({"click #Sell", "wait 0.5", "expect-no \"Sell this car?\""});
    Play({"click Drive", "expect \"Your car could not be brought out. Choose it again in My cars.\"", "click OK"});

    Spoil({});
    // The server answers properly again, but the holder still has no car. This call goes past the
    // Drive button and its message, so the way into the city itself must turn back and leave no
    // GameplayContext behind.
    Context().EnterFreeRideSinglePlayer();
    Play({"expect \"Your car could not be taken to the city.\"", "expect-state Garage"});
    EXPECT_FALSE(Context().TryGet<GameplayContext>());
    ForgiveErrors();
}

TEST_F(Garage, TheLastStudioAskedForIsTheOneThatStands) {
    Play({"include sign-in"});
    GarageStudiosController& studios = Context().Provide<MyGarageContext>()->MyGarageStudios->StudiosController();
    // Not awaited, so two studios load at once; whichever arrives last, one child may remain under
    // the controller.
    studios.EnableEnvironmentAsync(SceneEnvironment::BLUE_TUNING);
    Await(studios.EnableEnvironmentAsync(SceneEnvironment::FOREST));
    player.RunFrames(2);
    ASSERT_EQ(studios.GetNode().ChildCount(), 1);
    EXPECT_EQ(studios.GetNode().Child(0).name, "Garage");
}

TEST_F(Garage, AStudioThatFailsToLoadIsTriedAgain) {
    Play({"include sign-in"});
    GarageStudiosController& studios = Context().Provide<MyGarageContext>()->MyGarageStudios->StudiosController();
    studios.environmentsList[1].studioGoAssetRef = "Studios/Lost";
    // The second attempt must throw as well. A controller that had noted the failed studio as its
    // current one, or kept the failed load, could return quietly this time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(Await(studios.EnableEnvironmentAsync(studios.environmentsList[1].environment)), Error);
        EXPECT_EQ(studios.CurrentStudio(), SceneEnvironment::GARAGE);
        ForgiveErrors();
    }
    ASSERT_EQ(studios.GetNode().ChildCount(), 1);
    EXPECT_EQ(studios.GetNode().Child(0).name, "Garage");
}

TEST_F(Garage, RenamingACarThatIsOffTheListStillSucceeds) {
    Play({"include sign-in", "include first-car"});
    // So it is while the car is on the market.
    Holder().DataRef = nullptr;
    EXPECT_TRUE(Await(Context().Provide<MyGarageContext>()->RenameCurrentVehicle("Low Rider")));
    EXPECT_EQ(Requests("vehicles/my/rename").size(), 1u);

    // The hub speaks of it from its record.
    UI().Open<GarageDialog>(Context().Provide<MyGarageContext>(), true);
    Play({"expect Bellwether", "expect \"" + Holder().data->vin.ToString() + "\""});
}

TEST_F(Garage, TheDealerSaysNothingIsFoundOnlyWhenNothingIs) {
    Play({"include sign-in", "click \"Visit the dealer\"", "expect \"Filters\""});
    // The script line above waits for the dealer's screen; without it this lookup could give an
    // empty Ref to dereference.
    AutodealerDialog& dealer = *UI().GetOpenedDialog<AutodealerDialog>();
    // The display is still busy with this car when the filter asks for the first of its own.
    dealer.OnSelectCarIndex(2);
    dealer.SetYear(static_cast<int>(CarYearEnum::YEAR_80s));
    Play({"wait 2", "expect \"Regent (1984)\"", "expect-no \"Cars with this parameters not found\""});
}

TEST_F(Garage, AnIconIsNeverWrittenOutsideItsFolder) {
    Play({"include sign-in", "include first-car"});
    // The file that "../stolen" would name: one level above the icons folder, with the extension
    // added.
    const Path outside = IconsCamera::MyCarsIconsDirPath().parent_path() / "stolen.png";
    auto& camera = Instantiate<IconsCamera>(IconsCamera::address, Holder().vehicle->GetNode());
    // The id "a/../../stolen" begins inside the folder and leaves it only when the path is
    // resolved, so looking at its beginning alone would let it through.
    for (const std::string id : {"../stolen", "a/../../stolen", ".."})
        EXPECT_THROW(camera.MakeIcon(id), Error) << id;
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(Garage, AVisitPhotographsTheCarForItsListButLeavesTheDownloadedIconsAlone) {
    Play({"include sign-in", "include first-car", "wait 2"});
    const VIN vin = Holder().data->vin;
    EXPECT_FALSE(std::filesystem::exists(*IconsService::GetAbsolutePathWithFile(vin))) << "only a download writes it";
    // The photograph goes to a folder of its own, under the car's VIN. The list below shows a
    // picture without any request for an icon, so it does not depend on a download.
    EXPECT_TRUE(std::filesystem::exists(IconsCamera::MyCarsIconsDirPath() / (vin.ToString() + ".png")));

    Play({"click \"My cars\"", "wait 1"});
    const auto& row = *SceneTree::Get().FindFirst<MyCarListItemView>();
    EXPECT_TRUE(row.carImage->GetNode().IsActive());
    EXPECT_THAT(Requests("vehicles/icon/get"), testing::IsEmpty());
}

TEST_F(Garage, AToastWithAChoiceAnswersForTheMessageOnScreen) {
    Play({"include sign-in"});
    // The widget is hung under the WelcomeDialog, which is open after sign-in; this test and the
    // other widget tests therefore leave out the script that gets the first car.
    Node& screen = UI().GetOpenedDialog<WelcomeDialog>()->GetNode();
    auto& toast = *Node::Create("Invitations", screen, LaidOut(&OverlayMessageWithActionWidget::Layout))
                       .GetComponent<OverlayMessageWithActionWidget>();
    std::vector<std::string> answers;
    for (const std::string from : {"Ann", "Bob"}) {
        // Ann's message is shown and Bob's waits behind it. The actions run after this turn of the
        // loop has ended, so each keeps its own copy of the name, while answers lives as long as
        // the test and can be held by reference.
        toast.Init(
            {}, from, "asks you to a party", [&answers, from] { answers.push_back("yes to " + from); },
            [&answers, from] { answers.push_back("no to " + from); });
    }
    Play({"wait 1.5", "expect Ann", "expect-no Bob"});
    // Bob's actions were handed over last, so a widget that kept just one pair would answer Bob
    // here instead of Ann.
    toast.Accept();
    EXPECT_THAT(answers, testing::ElementsAre("yes to Ann"));

    // Hidden, the queue runs on, and the next message brings its own answers.
    toast.Show();
    Play({"expect Bob"});
    toast.Cancel();
    EXPECT_THAT(answers, testing::ElementsAre("yes to Ann", "no to Bob"));
}

TEST_F(Garage, LikesCountWhatIsNewOnOnesOwnCarAndFlipOnAnothers) {
    Play({"include sign-in"});
    auto& likes =
        *Node::Create("Likes", UI().GetOpenedDialog<WelcomeDialog>()->GetNode(), LaidOut(&VehicleLikesWidget::Layout))
             .GetComponent<VehicleLikesWidget>();
    const auto me = Context().CurrentPlayerProfile();
    const auto car = [&](UID owner, int count, std::vector<UID> likedBy) {
        auto data = std::make_shared<CarData>();
        // The VIN follows from the owner alone, so two cars made for one owner share it, and with
        // it the stored count of viewed likes.
        data->vin = "Regent_" + owner.ToString();
        data->uid = std::move(owner);
        data->likes = count;
        data->likedBy = std::move(likedBy);
        return data;
    };
    const auto shown = [&] { return std::pair(likes.likesCount->GetText(), IsOpen(*likes.newLikesPanel)); };

    int taps = 0;
    const auto mine = car(me->uid, 12, {});
    // Of 12 likes 9 have been seen, which leaves the 3 on the panel. The click then stores 12 as
    // seen and closes the panel.
    VehicleLikesWidget::SaveViewedLikesCount(mine->vin, 9);
    likes.Init(mine, me, [&taps] { ++taps; });
    EXPECT_EQ(shown(), std::pair(std::string("12"), true));
    EXPECT_EQ(likes.newLikesCount->GetText(), "3");
    likes.OnClick();
    EXPECT_EQ(shown(), std::pair(std::string("12"), false));
    EXPECT_EQ(VehicleLikesWidget::GetLastViewedLikesCount(*mine), 12);
    // This car has the VIN of the one before, whose viewed count is now 12. With 4 likes the
    // difference is -8, and a count below the viewed one must leave the panel closed.
    likes.Init(car(me->uid, 4, {}), me, {});
    EXPECT_EQ(shown(), std::pair(std::string("4"), false));

    // The player is among those who like this car, so the first click takes the like back, from 5
    // to 4, and the second gives it again. With the click on the own car, that makes the 3 taps
    // counted at the end.
    likes.Init(car("someone", 5, {me->uid}), me, [&taps] { ++taps; });
    EXPECT_TRUE(IsOpen(*likes.likedStatus));
    likes.OnClick();
    EXPECT_EQ(shown(), std::pair(std::string("4"), false));
    EXPECT_FALSE(IsOpen(*likes.likedStatus));
    likes.OnClick();
    EXPECT_EQ(shown(), std::pair(std::string("5"), false));
    EXPECT_EQ(taps, 3);
}

TEST_F(Garage, EquipmentRowsStepRoundAndSkipTheEmptyChoiceWhereTheCarHasNone) {
    Play({"include sign-in"});
    auto& row = *Node::Create("Row", UI().GetOpenedDialog<WelcomeDialog>()->GetNode(),
                              LaidOut(&VehicleEquipmentItemView::Layout))
                     .GetComponent<VehicleEquipmentItemView>();
    std::vector<int> chosen;
    const Callback<TuningDetailStates, int> onChange = [&chosen](TuningDetailStates, int index) {
        chosen.push_back(index);
    };
    // Choices 0 to 2, with -1 below them as the empty one, starting at 0. Four steps on give 1, 2,
    // -1, 0 and two back give -1, 2. The label shows the bare name for 0, a number for 2 and a
    // dash for -1.
    row.Init(TuningDetailStates::COOLERS, "COOLER", onChange, 3, -1, 0);
    EXPECT_EQ(row.label->GetText(), "COOLER");
    for (int step = 0; step < 4; ++step)
        row.Next();
    row.Prev();
    row.Prev();
    EXPECT_THAT(chosen, testing::ElementsAre(1, 2, -1, 0, -1, 2));
    EXPECT_EQ(row.label->GetText(), "COOLER 2");
    row.Next();
    EXPECT_EQ(row.label->GetText(), "COOLER —");

    // A row starts at what the car wears, so that one step changes it.
    row.Init(TuningDetailStates::COOLERS, "COOLER", onChange, 3, -1, -1);
    EXPECT_EQ(row.label->GetText(), "COOLER —");

    chosen.clear();
    // What the car wears, -1, lies below this row's lowest choice, 0, so the row starts at 0. The
    // first step gives 1, the next wraps round to 0, and the step back wraps to 1.
    row.Init(TuningDetailStates::ROOF_CHANGED, "ROOF", onChange, 2, 0, -1);
    row.Next();
    row.Next();
    row.Prev();
    EXPECT_THAT(chosen, testing::ElementsAre(1, 0, 1));
}

TEST_F(Garage, TheServerKeepsEveryBodyPartThatTheShowroomLetsTheBuyerTry) {
    Play({"include sign-in"});
    auto& equipment = *Node::Create("Equipment", UI().GetOpenedDialog<WelcomeDialog>()->GetNode(),
                                    LaidOut(&VehicleEquipmentSettingsWidget::Layout))
                           .GetComponent<VehicleEquipmentSettingsWidget>();
    const auto dealer = std::make_shared<AutodealerContext>(Context());
    const server::Catalogue catalogue = server::Catalogue::Read(ContentFolder());
    const auto factory = ManagerLocator::Get<IVehicleFactory>();
    for (int car = 0; car < static_cast<int>(dealer->GetFilteredShopCars({}, "All", "").size()); ++car) {
        Await(dealer->TrySpawnCar(car));
        const SpawnedVehicle& shown = dealer->offer->vehicle;
        SCOPED_TRACE(shown.data->carID);
        equipment.Init(shown.car, shown.data->tuning);
        player.RunFrames(); // the rows of the car before are gone only then
        std::vector<Ref<VehicleEquipmentItemView>> rows;
        for (const Ref<Node>& row : equipment.content->Children())
            rows.push_back(row->GetComponent<VehicleEquipmentItemView>());
        // With no rows nothing would change from step to step, and the comparisons below would
        // pass without testing a part.
        ASSERT_FALSE(rows.empty());

        // Round every row and a step beyond, so that each choice of each part is sent once at least.
        for (int step = 0; step <= 4; ++step) {
            // This is the tuning as the showroom would send it. The catalogue's AsOffered passes
            // it on as the server would keep it, and a car is built from the result. If a part was
            // dropped or changed on the way, the two texts differ and the trace names the car.
            const Json sent = ToJson(*shown.data->tuning);
            const auto stored = std::make_shared<VehicleData>();
            stored->carID = shown.data->carID;
            stored->tuning =
                FromJson<std::shared_ptr<CarTuningData>>(catalogue.FindDealerCar(shown.data->carID)->AsOffered(sent));
            // Built as any car that comes from the server, which fills in what the showroom's car filled in too.
            const SpawnedVehicle built = Await(factory->CreateVehicleOfBot(stored));
            EXPECT_EQ(ToJson(*stored->tuning).Dump(), sent.Dump()) << "step " << step;
            // Five cars are built for each car of the dealer, so each is removed before the next
            // is made.
            factory->Destroy(built.car);
            // All rows step together. Steps 0 to 4 send the starting tuning and four more, which
            // covers rows of up to five choices, the empty one included; a part with more choices
            // needs a higher limit.
            for (const Ref<VehicleEquipmentItemView>& row : rows)
                row->Next();
        }
    }
}

// Adds the decoration controller and its shop. The helpers look them up through the current
// context at each call, so after a Restart they speak of the new run; a reference kept from before
// it would dangle.
class DecoratedGarage : public Garage {
protected:
    static MyCustomizedGarageController& Decor() { return *Context().Provide<MyGarageContext>()->MyCustomizedGarage; }
    static std::shared_ptr<GarageCustomizeService> Shop() { return Services::Get<GarageCustomizeService>(); }
    // Returns a copy, and dereferences the lookup without a check, so the id must be one that the
    // database holds.
    static BuildingElementAsset Element(std::string_view id) { return *DB::Get<BuildingElementsDB>().TryGet(id); }

    /// Places them in a row along the back wall, and pays with a cart that the server signed.
    void Buy(std::initializer_list<std::string_view> ids) {
        ShopCartGeneral cart;
        float x = -4;
        for (const std::string_view id : ids) {
            // The offset grows before it is used, so the first element stands at x = -2, the next
            // at 0 and the third at 2. Positions are set before the purchase, which stores the
            // garage as it then stands.
            Await(Decor().AddElement(Element(id)))->GetNode().SetPosition({x += 2, 0, -8});
            cart.AddProductItem({std::string(id), BuildingElementsDB::ID, std::nullopt});
        }
        const std::optional<ShopCartGeneral> priced = Await(Shop()->PrepareAndCalculate(cart));
        // A failed ASSERT returns from this helper alone; the test that called it goes on.
        ASSERT_TRUE(priced);
        ASSERT_TRUE(Await(Shop()->BuyAndSave(*priced, Decor().BuildForSaveAndGetStorage())).ok);
    }

    static std::vector<std::string> Standing() {
        std::vector<std::string> ids;
        for (const Ref<BuildingElementMeta>& element : Decor().Elements())
            ids.push_back(element->id);
        return ids;
    }
};

TEST_F(DecoratedGarage, WhatIsBoughtStandsWhereItWasPutAfterARestart) {
    Play({"include sign-in", "include first-car"});
    Buy({"Garage/crate", "Garage/sofa", "Garage/crate"});
    const Vec3 sofaAt = Decor().Elements()[1]->GetNode().Position();
    // Turned after the purchase, so the new angle reaches the server only through the Save below,
    // once BuildForSaveAndGetStorage has gathered the scene. It comes back as 270, the same turn
    // as -90 counted from 0 to 360.
    Decor().Elements()[1]->GetNode().SetEulerAngles({0, -90, 0});
    Decor().BuildForSaveAndGetStorage();
    EXPECT_TRUE(Await(Shop()->Save()).success);

    Restart();
    Play({"expect-state Garage", "expect Bellwether", "wait 1"});
    ASSERT_THAT(Standing(), testing::ElementsAre("Garage/crate", "Garage/sofa", "Garage/crate"));
    const BuildingElement sofa = Decor().Elements()[1]->ToBuildingElement();
    EXPECT_THAT(sofa.position, testing_support::IsNear(sofaAt));
    EXPECT_NEAR(sofa.rotation.y, 270, 0.01f);

    // In another studio it is hidden, and back in the garage it is built again.
    Play({"click Studio", "wait 1"});
    EXPECT_FALSE(Decor().currentGarageWrapper->IsActiveInHierarchy());
    Context().Provide<MyGarageContext>()->MyGarageStudios->SetSelectedStudio(SceneEnvironment::GARAGE);
    Play({"click \"My cars\"", "click Bellwether", "wait 1"});
    EXPECT_EQ(Standing().size(), 3u);
}

TEST_F(DecoratedGarage, AGarageThatCannotBeLoadedIsNeverSavedOverWhatIsStored) {
    Play({"include sign-in", "include first-car"});
    Buy({"Garage/crate"});
    Spoil([](const std::string& request) {
        return request.find("player/storage/") != request.npos ? std::optional(Server::Reply(500, "")) : std::nullopt;
    });
    // This load fails and leaves an empty garage in the scene, while the server still holds the
    // crate. A save from this state would replace the crate with nothing, so Save and BuyAndSave
    // must refuse until a load succeeds.
    Await(Decor().LoadMyGarage());
    ForgiveErrors();
    Spoil({});
    EXPECT_TRUE(Standing().empty());
    // The second text also matches the longer route player/storage/buy/and/save, so purchases are
    // counted along with plain saves.
    const size_t saves = Requests("player/storage/save/my").size() + Requests("player/storage/buy").size();
    EXPECT_FALSE(Await(Shop()->Save()).success);
    Await(Decor().AddElement(Element("Garage/oil-drum")));
    ShopCartGeneral cart;
    // Priced by hand, without asking the server: the refusal must come before any request goes
    // out, so the counts of saves and purchases stay as they were.
    cart.totalPrice.AddGold(Element("Garage/oil-drum").goldCost);
    EXPECT_FALSE(Await(Shop()->BuyAndSave(cart, Decor().BuildForSaveAndGetStorage())).ok);
    EXPECT_EQ(Requests("player/storage/save/my").size() + Requests("player/storage/buy").size(), saves);

    Await(Decor().LoadMyGarage());
    EXPECT_THAT(Standing(), testing::ElementsAre("Garage/crate"));
}

TEST_F(DecoratedGarage, AnElementThisGameDoesNotKnowIsWrittenBackAsItCame) {
    Play({"include sign-in", "include first-car"});
    Buy({"Garage/crate"});
    const BuildingElement future{"Garage/jukebox", {1, 0, -3}, {0, 45, 0}, Vec3(2)};
    // Put into the loaded data as if the server had sent it. The reload finds no such id in the
    // database and logs that, but the entry must stay in the data.
    Decor().currentGarageData->elements.push_back(future);
    Decor().DestroyCurrentGarageInScene();
    Await(Decor().LoadGarage(Decor().currentGarageData));
    EXPECT_LOGGED("this ID doesn't exist in DB");

    const auto saved = Decor().BuildForSaveAndGetStorage();
    ASSERT_EQ(saved->elements.size(), 2u);
    // Nothing in the database can build this element, so the save has to take it from the loaded
    // data, with its position, rotation and scale unchanged.
    EXPECT_EQ(ToJson(saved->elements[1]), ToJson(future));
}

TEST_F(DecoratedGarage, ALoadThatIsOvertakenPlacesNothingMore) {
    Play({"include sign-in", "include first-car"});
    Buy({"Garage/crate", "Garage/sofa", "Garage/shelves", "Garage/crate"});
    // Not awaited, so that the next load overtakes it. If it went on placing its elements, more
    // than the 4 bought would stand, up to 8.
    const Task<> first = Decor().LoadMyGarage();
    Await(Decor().LoadMyGarage());
    Await(first);
    player.RunFrames(5);
    EXPECT_EQ(Standing().size(), 4u);
    EXPECT_EQ(Decor().GetNode().ChildCount(), 1);
}

TEST_F(Garage, TwentyTripsToTheCityCountTheDistanceAndLeaveNothingBehind) {
    const auto trip = [&](std::initializer_list<std::string_view> driving) {
        Play({"include city"});
        // Held weakly, so that the test does not itself keep the visit alive; once the garage is
        // back, nothing else may hold it either.
        const std::weak_ptr<GameplayContext> visit = Context().TryGet<GameplayContext>();
        EXPECT_FALSE(visit.expired());
        Play(driving);
        Play({"key Escape", "click Garage", "click Yes", "expect-state Garage", "wait 3"});
        EXPECT_TRUE(visit.expired());
        return FromJson<int>(player.TakeFrameReport().At("objects"));
    };
    Play({"include sign-in", "include first-car"});
    // The baseline is taken after the first trip, so whatever that trip loads and keeps is already
    // in it. One object left behind by each later trip would make the last count 19 higher.
    const int objects = trip({"key W down", "wait 30", "key W up"});
    int last = objects;
    for (int i = 1; i < 20; ++i)
        last = trip({"wait 1"});
    EXPECT_EQ(last, objects);
    // Stops the test on a wrong count, since the next line reads the first request by index.
    ASSERT_EQ(Requests("game/event/stop").size(), 20u);
    EXPECT_THAT(Requests("game/event/stop")[0], testing::HasSubstr("vehicle.stats"));
    const auto stats = Await(Services::Get<StatsService>()->GetPlayerStats());
    ASSERT_TRUE(stats);
    EXPECT_GE(stats->GetOrZero(Stats::ID::VehicleDrivenDistance), 1);
}

/// The garage editor, played as a player would, on top of the garage's own checks.
class GarageEditor : public DecoratedGarage {
protected:
    int64_t Gold() { return Await(Services::Get<CurrencyService>()->Get())->Gold(); }
};

TEST_F(GarageEditor, WhatIsBoughtTwiceOverIsPaidOnceAndStandsThereAfterARestart) {
    Play({"include sign-in", "include first-car", "click Decorate", "expect \"Decorate the garage\"",
          "click \"Add from the catalogue\"", "click Crate", "expect \"Decorate the garage\"", "click #Right",
          "click #Away", "click Done", "expect \"New for the garage\"", "expect-no \"Asking for prices...\""});
    const Ref<UIGarageShopCartDialog> cart = UI().GetOpenedDialog<UIGarageShopCartDialog>();
    ASSERT_TRUE(cart);
    const int64_t gold = Gold();
    const Task<> first = cart->Buy();
    // Started before the first has finished. The second must end without paying, which the single
    // request and the gold reduced by one price confirm.
    const Task<> second = cart->Buy();
    Await(first);
    Await(second);
    Play({"expect-state Garage", "expect Drive", "wait 1"});
    EXPECT_EQ(Requests("player/storage/buy/and/save").size(), 1u);
    EXPECT_EQ(Gold(), gold - Element("Garage/crate").goldCost);
    ASSERT_THAT(Standing(), testing::ElementsAre("Garage/crate"));
    const Vec3 placed = Decor().Elements()[0]->GetNode().Position();
    EXPECT_GT(glm::length(placed), 0.3f) << "the steps moved it";

    Restart();
    Play({"expect-state Garage", "expect Bellwether", "wait 1"});
    ASSERT_THAT(Standing(), testing::ElementsAre("Garage/crate"));
    EXPECT_THAT(Decor().Elements()[0]->GetNode().Position(), testing_support::IsNear(placed));
}

TEST_F(GarageEditor, AnElementAddedWithNothingSelectedStandsOnTheFloorClearOfTheCar) {
    Play({"include sign-in", "include first-car", "click Decorate", "click \"Add from the catalogue\"",
          "click \"Oil drum\"", "expect \"1 of 200\"", "wait 0.5"});
    const Ref<GarageEditDialog> editor = UI().GetOpenedDialog<GarageEditDialog>();
    ASSERT_TRUE(editor && editor->Visit()->VehicleInGarage && editor->Visit()->SelectedSpawnedElement);
    const CarSettings& car = *editor->Visit()->VehicleInGarage;
    const Vec3 element = editor->Visit()->SelectedSpawnedElement->GetNode().Position();
    const Bounds body = car.vehicleBound;
    // Compares x and z alone, the car's outline seen from above, so an element over or under the
    // car counts as inside too. The height is checked on its own against the floor.
    const bool inside =
        element.x > body.min.x && element.x < body.max.x && element.z > body.min.z && element.z < body.max.z;
    EXPECT_FALSE(inside) << "the new element stands inside the car";
    EXPECT_NEAR(element.y, Decor().GetNode().Position().y, 0.01f) << "and on the floor";
}

TEST_F(GarageEditor, LeavingWithoutBuyingKeepsNothingUnpaidAndAFreeSaveKeepsTheMoves) {
    Play({"include sign-in", "include first-car"});
    Buy({"Garage/crate"});
    Play({"click Decorate", "click \"Add from the catalogue\"", "click Sofa", "expect \"Decorate the garage\"",
          "click Done", "click \"Leave it\"", "expect-state Garage", "expect Drive", "wait 1"});
    EXPECT_THAT(Standing(), testing::ElementsAre("Garage/crate"));
    EXPECT_TRUE(Requests("player/storage/buy/and/save").size() == 1) << "only the purchase of the helper";

    // Moving a bought element costs nothing: the save goes before the hub builds the garage again.
    const Vec3 before = Decor().Elements()[0]->GetNode().Position();
    // The one click on #Raise should lift the crate by nudgeMetres. Finding that height after the
    // return to the hub shows that the garage was rebuilt from the saved state and not from an
    // older one.
    Play({"click Decorate", "expect Crate", "click Crate", "click #Raise", "click Done", "click Yes", "expect Drive",
          "wait 1"});
    ASSERT_THAT(Standing(), testing::ElementsAre("Garage/crate"));
    EXPECT_NEAR(Decor().Elements()[0]->GetNode().Position().y, before.y + GarageEditCustomizeContext::nudgeMetres,
                0.01f);
}

// The game checks only the gold before it asks; the server refuses a cart that the money cannot pay, and the cart
// stays open under the message, with nothing bought.
TEST_F(GarageEditor, ACartThatTheMoneyCannotPayIsRefusedOverTheCart) {
    Play({"include sign-in", "include first-car"});
    const int64_t gold = Gold();
    const int64_t money = Await(Services::Get<CurrencyService>()->Get())->Money();
    // Two sofas must cost more money than the player has but no more gold. With too little gold
    // the game itself would stop the cart, and the server's refusal would go untested; a change of
    // prices fails here first.
    ASSERT_LT(money, 2 * Element("Garage/sofa").moneyCost);
    ASSERT_GE(gold, 2 * Element("Garage/sofa").goldCost);
    Play({"click Decorate", "click \"Add from the catalogue\"", "click Sofa", "expect \"Decorate the garage\"",
          "click \"Add from the catalogue\"", "click Sofa", "expect \"Decorate the garage\"", "click Done",
          "expect \"New for the garage\"", "expect-no \"Asking for prices...\"", "click Buy",
          "expect \"Somethings gone wrong ! Purchase is not completed!\""});
    EXPECT_TRUE(UI().GetOpenedDialog<UIGarageShopCartDialog>());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Await(Services::Get<CurrencyService>()->Get())->Money(), money);
    // The one request shows that the refusal came from the server and that the purchase was not
    // sent again.
    EXPECT_EQ(Requests("player/storage/buy/and/save").size(), 1u);
}

TEST_F(GarageEditor, NothingIsSavedBeforeTheGarageIsBuiltAndAFailedSaveIsTold) {
    Play({"include sign-in", "include first-car"});
    Buy({"Garage/crate", "Garage/sofa"});
    Play({"click Decorate", "expect Sofa"});
    const Ref<GarageEditDialog> editor = UI().GetOpenedDialog<GarageEditDialog>();
    ASSERT_TRUE(editor);
    const auto editing = editor->Visit();
    // As though the garage were still arriving: neither back nor a save may write the few elements it has.
    Await(Decor().LoadMyGarage());
    const size_t saves = Requests("player/storage/save/my").size();
    // Returns while the garage is still loading, so the back action below meets a garage that is
    // only partly built. It must neither ask its question nor send a save.
    const Task<> load = editing->InitToEdit();
    editor->BackButtonActions();
    EXPECT_FALSE(UI().GetOpenedDialog<AreYouSureDialog>());
    Await(load);
    EXPECT_EQ(Requests("player/storage/save/my").size(), saves);

    Spoil([](const std::string& request) {
        // A missing route gives npos, which is not less than the end of the first line, so only
        // the save itself fails. Loads still go through, and the hub can rebuild the garage from
        // what the server has kept.
        return request.find("player/storage/save/my") < request.find('\r') ? std::optional(Server::Reply(500, ""))
                                                                           : std::nullopt;
    });
    Play({"click Done", "click Yes", "expect \"Your garage could not be saved. It stays as it was.\""});
    ForgiveErrors();
    Spoil({});
    Play({"expect Drive", "wait 1"});
    EXPECT_THAT(Standing(), testing::ElementsAre("Garage/crate", "Garage/sofa"));
}

} // namespace
} // namespace game
