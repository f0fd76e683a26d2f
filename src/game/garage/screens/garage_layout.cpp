/*
 * Builds the node trees of the garage hub and of the dialogs around it: the welcome, the list of
 * cars, the sale and the choice of game mode. Widgets bring their own Layout functions and are
 * only placed here, while Into gives the dialogs the nodes they work with later. Buttons hold
 * pointers to member functions, so what a press does is decided in the dialog classes. The
 * constants at the end tie each dialog type to its layout, and the hub is also made available by
 * name.
 */
#include "engine/ui/events/focus_scope.h"
#include "game/events/achievements/screens/achievement_viewer.h"
#include "game/garage/screens/button_select_studio.h"
#include "game/garage/screens/car_info_panel_view.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/garage/screens/garage_pop_ups.h"
#include "game/garage/screens/my_cars_dialog.h"
#include "game/input/screens/elements/hydraulics_controls.h"
#include "game/market/sale/screens/in_trade_view_widget.h"
#include "game/multiplayer/chat/screens/chat_preview_widget.h"
#include "game/multiplayer/party/screens/party_dialog.h"
#include "game/social/likes/screens/vehicle_likes_widget.h"
#include "game/social/notifications/screens/notifications_center.h"
#include "game/ui/widgets/player_panels.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/screens/mini_player.h"
#include "game/world/cameras/camera_touch_pad.h"
#include "game/world/feedback/screens/feedback_report_dialog.h"

namespace game::kit {
namespace {

// The hub is a set of groups anchored to the edges of the screen, and their offsets depend on each
// other. The notifications centre starts at three control heights plus a gap, one control height
// and a gap below the row of icons that opens it. The chat preview and the switch box are raised
// by one control height and a gap to clear the bar along the bottom. Changing the height of either
// bar means changing these offsets too.
void LayoutHub(GarageDialog& dialog) {
    // The switch box starts inactive, with ToggleSwitches on the bar below as its button. The
    // badge is added to the notifications button as a child, so it moves with the button when the
    // row changes.
    Hud(dialog, {
        Widget(&ProfilePanel::Layout).Named("Profile").Into(dialog.profilePanel).At(Anchor::TopLeft),
        Row({
            Widget(&CurrencyPanel::Layout),
            Widget(&FeedbackTrackerWidget::Layout).Named("Feedback"),
            IconButton(Icon::Settings, "Settings").Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenSettingsDialog),
        }).At(Anchor::TopRight),
        Row({
            Column({
                Widget(&CarInfoPanelView::Layout).Into(dialog.carInfoPanelView),
                Caption().OneLine().Into(dialog.carDetails),
            }).Gap(space::none).Width(size::sidebar), // clear of the money on the right, with the VIN on one line
            Widget(&VehicleLikesWidget::Layout).Into(dialog.vehicleLikesWidget),
            Row({IconButton(Icon::Edit, "Rename").Quiet().OnClick(&GarageDialog::OpenRenameVehicleDialog)})
                .Into(dialog.selectedCarPanel),
            IconButton(Icon::Sell, "Sell").Quiet().Into(dialog.sellCarButton).OnClick(&GarageDialog::OpenSellCar),
        }).Padding(space::loose, space::normal).Background(color::panel).At(Anchor::Top),
        Widget(&InTradeViewWidget::Layout).Into(dialog.inTradeViewWidget).At(Anchor::Top, {0, size::control * 3 + space::normal}),
        Widget(&AchievementViewer::Layout).Named("Achievements").At(Anchor::Right).Into(dialog.achievementViewer),
        Widget(&UIVehicleLikedByWidget::Layout).At(Anchor::Left, {space::screenEdge, 0})
            .Into(dialog.vehicleLikedByWidget),
        Row({
            IconButton(Icon::Forum, "Chat").Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenChat),
            IconButton(Icon::Groups, "Party").Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenParty),
            IconButton(Icon::People, "Friends").Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenSocial),
            IconButton(Icon::Shield, "Clubs").Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenClubs),
            IconButton(Icon::Gavel, "Market").Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenMarket),
            IconButton(Icon::Notifications, "Notifications").Styled(Emphasis::Overlay)
                .OnClick(&GarageDialog::ToggleNotifications)
                .Add(Widget(&NotificationIconWidget::Layout).Into(dialog.notificationBadge).At(Anchor::TopRight)),
            Button("Decorate", Icon::Handyman).Styled(Emphasis::Overlay).Into(dialog.decorateButton)
                .OnClick(&GarageDialog::OpenGarageEditor),
        }).At(Anchor::TopLeft, {0, size::control * 2}),
        Widget(&UINotificationsCenterWidget::Layout).Into(dialog.notificationsCenter)
            .At(Anchor::TopLeft, {0, size::control * 3 + space::normal}),
        Widget(&ChatPreviewWidget::Layout).At(Anchor::BottomLeft, {0, size::control + space::normal}),
        HydraulicsBox().Inactive().Into(dialog.switchBox).At(Anchor::Bottom, {0, size::control + space::normal})
            .Do([](Node& box) { box.SetLocalScale(Vec3(0.75f)); }),
        Row({
            Button("My cars", Icon::Garage).Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenCarsList),
            Button("Dealer", Icon::Storefront).Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenCarShop),
            Button("Tuning", Icon::Build).Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenTuningDialog),
            IconButton(Icon::Height, "Switches").Styled(Emphasis::Overlay).OnClick(&GarageDialog::ToggleSwitches),
            Widget(&ButtonSelectStudio::Layout).Named("Studio").Into(dialog.selectStudioWidget),
            IconButton(Icon::PhotoCamera, "Photo").Styled(Emphasis::Overlay).OnClick(&GarageDialog::OpenPhotoDialog),
            Spacer(),
            Widget(&MiniPlayer::GarageLayout),
            Button("Drive", Icon::PlayArrow).Primary().Focused().Width(size::tile).OnClick(&GarageDialog::GoToMap),
        }).At(Anchor::BottomEdge),
    });
    // Connects the centre with the badge on its button, which sit in different groups of the tree.
    // Both refs are filled by the Hud call above, so this cannot move before it.
    dialog.notificationsCenter->notificationIconWidget = dialog.notificationBadge;
    dialog.GetNode().AddComponent<FocusScope>();
    // The receiver is a component of the hub's own node, so it exists only as long as the hub
    // does.
    dialog.GetNode().AddComponent<PartyJoinRequestReceiverView>();
    AddTouchPad(dialog);
}

void LayoutWelcome(WelcomeDialog& dialog) {
    // The title is empty because the logo line takes its place. The dialog does not heed the back
    // action, so this one button is the only way on and has to keep the focus.
    PopUp(dialog, "", {
        Logo("Welcome!").Centered(),
        Message("The garage is yours, and there is money in your pocket. All it needs now is a car."),
        Button("Visit the dealer", Icon::Storefront).Primary().Focused().OnClick(&WelcomeDialog::OpenCarShop),
    });
}

void LayoutMyCars(MyCarsDialog& dialog) {
    // Cars are not known yet at this point. SpawnMyCars creates one row from this template for
    // each car and puts it into content, so both must be set before it runs.
    dialog.carListItemTemplate = &MyCarListItemView::Layout;
    Page(dialog, "My cars", {GridList(size::sidebar).ContentInto(dialog.content)});
}

// The "..." stands in until LoadPrice has the answer. The 3 in the caption repeats
// SellCarFirstDialog::clicksToConfirm, and Yes writes over it from the first press, so the two
// have to be changed together. The focus is on "Keep it", so a stray confirming press leaves the
// car alone.
void LayoutSell(SellCarFirstDialog& dialog) {
    PopUp(dialog, "Sell this car?", {
        Row({Text("Its paint and parts go with it. You get").Grow(), Stat(theme::goldIcon, "...").Into(dialog.coinsGetText)}),
        Caption("CLICK 3 TIMES").Centered().Into(dialog.textClickCount),
        Actions({
            Button("Keep it", Icon::Close).Focused().OnClick(&SellCarFirstDialog::Cancel),
            Button("Sell it", Icon::Sell).Danger().Into(dialog.fastSellButton).OnClick(&SellCarFirstDialog::Yes),
        }),
        Divider(),
        Row({Text("Or let other players bid gold for it.").Grow(),
             Button("Sell on the market", Icon::Gavel).OnClick(&SellCarFirstDialog::SellOnTrading)}),
    });
}

// All three modes are offered whatever car is on show. The check for a car on the market is made
// in PlayFreeRideMultiplayer, after the press.
void LayoutGameModes(SelectGameModeDialog& dialog) {
    PopUp(dialog, "Where to?", {
        MenuButton("Free ride", Icon::LocationCity).Focused().OnClick(&SelectGameModeDialog::PlayFreeRideSinglePlayer),
        MenuButton("Free ride with others", Icon::Groups).OnClick(&SelectGameModeDialog::PlayFreeRideMultiplayer),
        MenuButton("Benchmark", Icon::Speed).OnClick(&SelectGameModeDialog::EnterBenchmarkState),
    });
}

const DialogTemplate<GarageDialog> hub(&LayoutHub);
// The types after the dialog are the arguments it is opened with. The bool is the one that the
// sale passes as !forceVehicleRespawn: true keeps the car that is standing there, false has it
// brought out again.
const OpenedByName<GarageDialog, bool> hubKeepingTheCar;
const DialogTemplate<WelcomeDialog> welcome(&LayoutWelcome);
const DialogTemplate<MyCarsDialog> myCars(&LayoutMyCars);
const DialogTemplate<SellCarFirstDialog> sell(&LayoutSell);
const DialogTemplate<SelectGameModeDialog> gameModes(&LayoutGameModes);

} // namespace
} // namespace game::kit
