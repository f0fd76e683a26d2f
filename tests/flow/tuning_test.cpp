/*
 * Takes a car through the tuning studio and the shop and checks what is charged, what is stored
 * and what the car wears. Most tests start from a shared helper that fits a visor and a cooler and
 * opens the shop, and then compare the wallet, the garage car and the requests sent. The rest
 * cover a studio that can't be entered, a build saved on the device, and the car raised to show
 * its underside.
 */
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "flow/flow_test.h"
#include "game/api/wallet/currency_service.h"
#include "game/tuning/screens/shop_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/tuning/tuning_context.h"
#include "game/ui/dialogs/i_dialog_manager.h"
#include "game/ui/pop_ups/not_enough_dialog.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"
#include "game/vehicle/stored_cars.h"

#include <thread>

namespace game {
namespace {

class Tuning : public FlowTest {
protected:
    /// Into the studio, a visor and a cooler on the car, and into the shop.
    void TwoBodyPartsInTheShop() {
        // The parts are picked by their place on the screen, so these numbers depend on the layout
        // of the studio. "VISOR —" has to vanish before the shop is opened, which shows that the
        // presses took hold, and both lines are awaited so that each test begins with two parts in
        // the cart.
        Play({"include sign-in", "include first-car", "click Tuning", "expect-state Tuning", "click \"Body parts\"",
              "expect \"VISOR —\"", "wait 1", "press 333,346", "release", "press 333,309", "release",
              "expect-no \"VISOR —\"", "key Escape", "click Shop", "expect Visor", "expect Cooler"});
    }
    static std::shared_ptr<VehicleData> GarageCar() { return Context().garageVehicleHolder->data; }
    static Ref<ShopDialog> Shop() { return UI().GetOpenedDialog<ShopDialog>(); }
    // Finds a line by the name it shows, and gives an empty Ref when there is none. The shop has
    // to be open, because the dialog is used without a check.
    static Ref<ShopItemView> ShopLine(std::string_view name) {
        for (const Ref<ShopItemView>& row : Shop()->GetNode().GetComponentsInChildren<ShopItemView>())
            if (row->NameText->GetText() == name)
                return row;
        return {};
    }
    static int Money() { return Services::Get<CurrencyService>()->data->Money(); }
};

TEST_F(Tuning, WhatIsBoughtStaysOnTheCarAfterARestart) {
    TwoBodyPartsInTheShop();
    Play({"click Buy", "expect-state Garage", "expect \"7,600\"", "expect-car speed < 1"});
    ASSERT_TRUE(GarageCar());
    // An index of -1 means that no such part is fitted.
    EXPECT_NE(GarageCar()->tuning->visualDetails.visor, -1);
    EXPECT_NE(GarageCar()->tuning->visualDetails.coolerAir, -1);
    const int visor = GarageCar()->tuning->visualDetails.visor;

    Restart();
    Play({"expect-state Garage", "expect Bellwether", "expect \"7,600\"", "expect-car speed < 1"});
    ASSERT_TRUE(GarageCar());
    EXPECT_EQ(GarageCar()->tuning->visualDetails.visor, visor);
    // Still one purchase after the restart: the visor came back with the stored car and was not
    // bought again.
    EXPECT_EQ(Requests("vehicles/tuning/buy").size(), 1u);

    // The city builds the car anew, and it wears the visor there too.
    Play({"include city"});
    const auto cars = SceneTree::Get().FindAll<CarSettings>();
    ASSERT_EQ(cars.size(), 1u);
    // Guards the index below. A visor of -1 would turn into a huge size_t and stop the test here
    // instead of reading outside the list.
    ASSERT_GT(cars[0]->visors.size(), static_cast<size_t>(visor));
    EXPECT_TRUE(cars[0]->visors[visor]->GetNode().IsActiveInHierarchy());
}

TEST_F(Tuning, ARevertedLineIsNeitherChargedNorStoredAndBuyWaitsForTheNewPrices) {
    TwoBodyPartsInTheShop();
    Play({"wait 1"});
    const Ref<ShopItemView> visor = ShopLine("Visor");
    ASSERT_TRUE(visor);
    visor->RemoveTuning();
    // The cart priced before the revert is no longer for sale.
    Shop()->Buy();
    // With both parts the wallet shows 7,600, and without the visor 7,750, so the reverted line
    // saves its 150.
    Play({"wait 0.2", "expect-no Visor", "expect Cooler", "click Buy", "expect-state Garage", "expect \"7,750\"",
          "expect-car speed < 1"});
    ASSERT_TRUE(GarageCar());
    // The one request belongs to the click; the call to Buy made right after the revert has sent
    // nothing.
    EXPECT_EQ(Requests("vehicles/tuning/buy").size(), 1u);
    EXPECT_EQ(GarageCar()->tuning->visualDetails.visor, -1);
    EXPECT_NE(GarageCar()->tuning->visualDetails.coolerAir, -1);
}

TEST_F(Tuning, APutBackMovesNeitherThePanelNorItsButtonsWhileTheNewPricesAreAskedFor) {
    TwoBodyPartsInTheShop();
    Play({"wait 1"});
    const Rect panel = Shop()->panel->ScreenRect();
    const Rect buy = Shop()->buyButton->GetRect().ScreenRect();
    // Holds back only the answer with the prices, by 400 ms, and then lets the server give it as
    // usual. The five frames run next fall into that gap, where the cart has no lines yet.
    Spoil([](const std::string& request) -> std::optional<std::string> {
        if (request.find("shop/cart/calculate") != request.npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return std::nullopt;
    });
    ShopLine("Visor")->RemoveTuning();
    for (int frame = 0; frame < 5; ++frame)
        Application::Get().RunFrame(Time::step);
    ASSERT_FALSE(ShopLine("Cooler")) << "the lines wait for their prices";
    EXPECT_EQ(Shop()->panel->ScreenRect(), panel);
    EXPECT_EQ(Shop()->buyButton->GetRect().ScreenRect(), buy);

    Play({"wait 1", "expect Cooler", "expect-no Visor"});
    EXPECT_EQ(Shop()->panel->ScreenRect().max.y, panel.max.y) << "the top stays where it was";
    // One line fewer makes the panel shorter, and as its top has stayed, it has shrunk from below.
    EXPECT_LT(Shop()->panel->ScreenRect().Size().y, panel.Size().y);
}

TEST_F(Tuning, ADoubleClickOnBuyBuysOnce) {
    TwoBodyPartsInTheShop();
    Play({"wait 1"});
    // No frame runs between the two calls, so the second comes while the first purchase is still
    // under way.
    Shop()->Buy();
    Shop()->Buy();
    Play({"expect-state Garage", "expect \"7,600\""});
    EXPECT_EQ(Requests("vehicles/tuning/buy").size(), 1u);
}

TEST_F(Tuning, TooLittleMoneyOpensTheNotEnoughDialogAndSendsNothing) {
    TwoBodyPartsInTheShop();
    Play({"wait 1"});
    // Leaves exactly 5 whatever was there: from 8,000 it adds -7,995. That is too little for the
    // cart, so the dialog has to open before any purchase is sent.
    Services::Get<CurrencyService>()->data->AddMoney(-Money() + 5);
    Play({"click Buy", "wait 1"});
    EXPECT_TRUE(UI().GetOpenedDialog<NotEnoughDialog>());
    EXPECT_TRUE(Requests("vehicles/tuning/buy").empty());
}

TEST_F(Tuning, ACarThatCannotBeBroughtInSendsThePlayerBackToTheGarage) {
    Play({"include sign-in", "include first-car"});
    Spoil([](const std::string& request) {
        return request.find("vehicles/vehicle/my") != request.npos ? std::optional(Server::Reply(500, ""))
                                                                   : std::nullopt;
    });
    // The garage cannot bring the car out either while its record cannot be had.
    Play({"click Tuning", "expect \"could not be brought into the studio\"", "expect-state Garage", "wait 2"});
    ForgiveErrors();
    // The usual replies return before OK is clicked, so the garage can then bring the car out and
    // offer Drive.
    Spoil({});
    Play({"click OK", "expect Drive"});
}

TEST_F(Tuning, ABuildSavedOnTheDeviceReadsBackAsItWas) {
    Play({"include sign-in", "include first-car", "click Tuning", "expect-state Tuning", "expect \"Body parts\""});
    const auto tuning = Context().TryGet<TuningContext>();
    ASSERT_TRUE(tuning);
    // Changed by hand, so that the saved build is not just the one the car came with.
    tuning->CurrentVehicleData->tuning->visualDetails.visor = 1;
    UI().GetOpenedDialog<TuningDialog>()->SaveBuild();
    Play({"expect \"Build saved! You can load it only on this device.\""});
    const auto saved = SettingsAssistant::LoadCarBuild(tuning->CurrentVin.ToString());
    ASSERT_TRUE(saved);
    // Comparing the JSON covers all that is written out, not the visor alone.
    EXPECT_EQ(ToJson(*saved), ToJson(*tuning->CurrentVehicleData->tuning));
    EXPECT_FALSE(SettingsAssistant::LoadCarBuild("another car"));
}

TEST_F(Tuning, TheUndersideIsShownOnceAndTheCarIsSetDownAgain) {
    Play({"include sign-in", "include first-car", "click Tuning", "expect-state Tuning", "expect \"Body parts\""});
    const auto tuning = Context().TryGet<TuningContext>();
    ASSERT_TRUE(tuning);
    CarSettings& car = *tuning->CurrentVehicle;
    tuning->ShowCurrentVehicleBottomAndFreeze(true);
    Play({"wait 1"});
    const Vec3 raised = car.GetNode().Position();
    EXPECT_NEAR(raised.y, 1.4f, 0.01f) << "held still in the air";
    EXPECT_TRUE(car.carRigidbody->IsKinematic());
    // The cosine of 85 degrees is about 0.087, so the car's up axis lies almost level.
    EXPECT_NEAR(glm::dot(car.GetNode().Up(), Vec3(0, 1, 0)), std::cos(glm::radians(85.0f)), 0.01f) << "on its side";
    // Asking for the same state again must not lift the car a second time.
    tuning->ShowCurrentVehicleBottomAndFreeze(true);
    Play({"wait 0.5"});
    EXPECT_NEAR(car.GetNode().Position().y, raised.y, 0.001f);

    tuning->ShowCurrentVehicleBottomAndFreeze(false);
    EXPECT_FALSE(car.carRigidbody->IsKinematic());
    // Checked before another frame runs, so the call itself has turned the car upright and freed
    // its body; the fall comes in the two seconds after.
    EXPECT_NEAR(glm::dot(car.GetNode().Up(), Vec3(0, 1, 0)), 1, 0.01f);
    Play({"wait 2", "expect-car speed < 1"});
    EXPECT_LT(car.GetNode().Position().y, 1) << "it fell back onto its wheels";

    // The return value is the new state: hidden after the first call, visible again after the
    // second.
    EXPECT_FALSE(tuning->ToggleVehicleVisibility());
    EXPECT_TRUE(tuning->ToggleVehicleVisibility());
}

} // namespace
} // namespace game
