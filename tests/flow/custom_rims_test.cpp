/*
 * Builds custom rims on the tuning screen and follows them into the list, the cart, the purchase
 * and the saved car. The scripts go the player's way through the screens. The search test calls
 * the open `RimsDialog` directly instead, because it has to start one request while another is
 * still unanswered.
 */
#include "engine/ui/controls/text_field.h"
#include "flow/flow_test.h"
#include "game/api/vehicles/rims_service.h"
#include "game/tuning/screens/rims_dialog.h"
#include "game/ui/dialogs/i_dialog_manager.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"

#include <thread>

namespace game {
namespace {

class CustomRimsFlow : public FlowTest {
protected:
    void IntoTheRimsScreen() {
        Play({"include sign-in", "include first-car", "click Tuning", "expect-state Tuning", "click \"Custom rims\"",
              "expect \"My rims\""});
    }
    static Ref<RimsDialog> Screen() { return UI().GetOpenedDialog<RimsDialog>(); }
    static std::shared_ptr<VehicleData> GarageCar() { return Context().garageVehicleHolder->data; }
};

TEST_F(CustomRimsFlow, ABoughtRimStaysOnTheCarAfterARestart) {
    IntoTheRimsScreen();
    // Five parts in all: the bar, the nut, two copies and the jewel, as the 5/70 counter confirms.
    // The new rim is then chosen in the list, which is what puts it in the shop's cart.
    Play({"click \"New rim\"", "click \"Add a part\"", "click \"Spinner bar\"", "click \"Add a part\"",
          "click \"Lug nut\"", "click Copy", "click Copy", "click \"Add a part\"", "click \"Jewel\"", "expect \"5/70\"",
          "click #Back", "click \"RIMS 0\"", "click #Back", "click Shop", "expect \"New rim part\"", "click Buy",
          "expect-state Garage", "expect \"7,500\"", "expect-car speed < 1"});
    ASSERT_TRUE(GarageCar());
    ASSERT_TRUE(GarageCar()->tuning->customRims);
    // Kept as text, which owes nothing to the session that `Restart()` ends and lets the whole rim
    // be compared at once, not just its number of parts.
    const auto bought = ToJson(*GarageCar()->tuning->customRims);

    Restart();
    Play({"expect-state Garage", "expect \"7,500\"", "expect-car speed < 1"});
    ASSERT_TRUE(GarageCar() && GarageCar()->tuning->customRims);
    EXPECT_EQ(GarageCar()->tuning->customRims->parts.size(), 5u);
    EXPECT_EQ(ToJson(*GarageCar()->tuning->customRims), bought);
}

// Making a rim only adds it to the list; clicking it there is what brings up the Shop button.
TEST_F(CustomRimsFlow, ANewRimWaitsInTheListAndTheCartUntilItIsChosen) {
    IntoTheRimsScreen();
    // The 1 s wait gives the Shop button time to appear, since an immediate `expect-no` could pass
    // too early.
    Play({"click \"New rim\"", "click \"Add a part\"", "click \"Spinner bar\"", "expect \"1/70\"", "click #Back",
          "expect \"RIMS 0\"", "click #Back", "expect \"Custom rims\"", "wait 1", "expect-no Shop"});
    Play({"click \"Custom rims\"", "click \"RIMS 0\"", "expect Edit", "click #Back", "click Shop",
          "expect \"New rim part\""});
}

// Replies came in whenever they arrived: a slow one for an older search, or for a tab that was left, took the list.
TEST_F(CustomRimsFlow, OnlyTheLatestSearchIsShownAndOnlyOnItsTab) {
    IntoTheRimsScreen();
    Play({"wait 0.1"});
    // A rim that the community search can find, so that there is something for a late reply to
    // bring.
    ASSERT_TRUE(Await(Services::Get<RimsService>()->Publish({.GID = NewGuid(), .name = "Slow reply", .data = [] {
                                                                 auto rim = std::make_shared<RimData>();
                                                                 rim->parts.push_back(std::make_shared<RimsPartData>());
                                                                 rim->parts.back()->id = 103;
                                                                 rim->parts.back()->uID = NewGuid();
                                                                 return rim;
                                                             }()})));
    // Every search by the most installed comes late.
    Spoil([](const std::string& request) -> std::optional<std::string> {
        // The 400 ms delay keeps such a search unanswered while the test moves on to another tab
        // or search.
        if (request.find("rims/find") != request.npos && request.find("INSTALLS") != request.npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // Nothing is replaced: the request still gets its ordinary answer, late or not.
        return std::nullopt;
    });

    // No script runs between these two calls, so the tab is left while its search is still
    // pending. The 1 s wait then outlasts the 400 ms, and the late reply has come in by the time
    // the list is checked.
    Screen()->ShowCommunity(true);
    Screen()->ShowMine(true);
    Play({"wait 1"});
    EXPECT_EQ(Screen()->Category(), RimsCategory::MY);
    EXPECT_TRUE(Screen()->SharedRimsItems().empty());
    Play({"expect \"New rim\"", "expect-no \"Slow reply\""});

    // The same race within one tab: the slow search is overtaken by one that finds nothing, and
    // its reply must not fill the empty list.
    Screen()->ShowCommunity(true);
    Screen()->searchName->SetText("nothing of that name");
    Screen()->ChangeSortingAndCallDownloading(2);
    Play({"wait 1", "expect \"No rims found.\"", "expect-no \"Slow reply\""});
    EXPECT_TRUE(Screen()->SharedRimsItems().empty());

    // And with nothing in the way, the slow one is shown after all.
    Screen()->searchName->SetText("");
    // Shows that the rim could be found all along, so its absence above was not for want of a
    // match.
    Screen()->ChangeSortingAndCallDownloading(0);
    Play({"expect \"Slow reply\""});
}

} // namespace
} // namespace game
