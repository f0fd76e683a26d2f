/*
 * Builds the profile screen, its car strip and the car history panel. The small layouts come first
 * and are nested by the larger ones through Widget, or serve as row templates that are filled
 * later. The dialog's layout places the panels around the garage scene, binds them to the dialog's
 * fields, and then makes one connection that nesting alone cannot.
 */
#include "game/social/likes/screens/vehicle_likes_widget.h"
#include "game/market/sale/screens/in_trade_view_widget.h"
#include "game/social/profiles/screens/social_profile_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

// The picture and the car symbol share one stack of the same size, and SetCarIcon shows one of
// them. The height is 0.6 of the width, so a width of 100 would give 60. The selection frame is
// simply the line under the name.
void SimpleCarView::Layout(SimpleCarView& view) {
    using namespace kit;
    Build(view, Clickable(Column({
        Stack({
            Picture().Size(size::thumbnail, size::thumbnail * 0.6f).Into(view.icon),
            Symbol(Icon::DirectionsCar, size::largeIcon).Muted().Into(view.loading),
        }).Size(size::thumbnail, size::thumbnail * 0.6f),
        Label().Literal().OneLine().Centered().Into(view.carName),
        Divider().Into(view.selectionFrame),
    }).Gap(space::tight).Width(size::thumbnail)).OnClick(&SimpleCarView::SelectCar));
}

// The likes sit in a column of their own, bound as vehicleInfo, so the strip can hide that whole
// part when there are no cars.
void CarsLoaderView::Layout(CarsLoaderView& view) {
    using namespace kit;
    Build(view, Row({
        Caption("No cars to show.").Muted().Inactive().Into(view.emptyText),
        Scroll(HorizontalList().ContentInto(view.carsPanel)).Grow(),
        Column({Widget(&VehicleLikesWidget::Layout).Named("Likes").Into(view.vehicleLikesWidget)})
            .Into(view.vehicleInfo),
    }).AlignItems(Align::Center));
}

// Reuses the follower row. The base layout has to run first, because it sets note, which then
// doubles as the line for the purchase time and is switched on here.
void UIVehicleOwnerItemView::Layout(UIVehicleOwnerItemView& item) {
    UIFollowerProfileItem::Layout(item);
    item.boughtTime = item.note;
    item.note->GetNode().SetActive(true);
}

void UIVehiclePropertyItem::Layout(UIVehiclePropertyItem& item) {
    using namespace kit;
    Build(item, Row({Caption().Muted().OneLine().Grow().Into(item.keyText), Label().Literal().OneLine().Into(item.valueText)}));
}

void UIVehicleStaticPropertiesWidget::Layout(UIVehicleStaticPropertiesWidget& widget) {
    using namespace kit;
    Build(widget, Column().Gap(space::none).ContentInto(widget.parent));
}

// staticPropsSection is the whole section, heading included, so a car without facts shows no empty
// "Facts" heading.
void UIVehicleOwnersHistoryWidget::Layout(UIVehicleOwnersHistoryWidget& widget) {
    using namespace kit;
    Build(widget, Panel({
        Row({Heading().Literal().OneLine().Grow().Into(widget.title),
             IconButton(Icon::Close, "Close history").Quiet().OnClick(&UIVehicleOwnersHistoryWidget::Close)}),
        Section("Facts", {Widget(&UIVehicleStaticPropertiesWidget::Layout).Into(widget.staticPropsWidget)})
            .Into(widget.staticPropsSection),
        Section("Previous owners", {
            Caption("Nobody owned it before.").Muted().Into(widget.noOwnersText),
            Column().Gap(space::none).ContentInto(widget.parentOfScrollView),
        }),
        Section("Statistics", {Widget(&UIStatisticsWidget::Layout).Into(widget.statistics)}),
    }).Width(size::sidebar));
}

namespace kit {
namespace {

// deletedLayout is just the caption, while normalLayout holds the follow, invite and block
// buttons, so a deleted account loses all three at once.
void Layout(SocialProfileDialog& dialog) {
    ScenePage(dialog, Title().Literal().Into(dialog.nicknameText), {
        Panel({
            Row({
                Picture().Size(size::avatar).Into(dialog.avatarImage),
                Column({
                    Label().Literal().Accent().Into(dialog.clubText),
                    Caption("This account has been deleted.").Muted().Into(dialog.deletedLayout),
                }).Gap(space::none).Grow(),
            }),
            Column({
                Row({
                    Widget(&UIFollowUnfollowButton::Layout).Named("Follow toggle"),
                    Button("Invite to club", Icon::GroupAdd).Into(dialog.inviteToClubButton)
                        .OnClick(&SocialProfileDialog::InviteToTheClub),
                    Widget(&BlockUnblockWidget::Layout).Into(dialog.blockWidget),
                }),
            }).Into(dialog.normalLayout),
            Widget(&UIFollowersWidget::Layout).Into(dialog.followersWidget),
        }).Width(size::sidebar).At(Anchor::TopLeft),
        Widget(&UIVehicleOwnersHistoryWidget::Layout).Into(dialog.ownersHistoryWidget).At(Anchor::TopRight),
        Widget(&InTradeViewWidget::Layout).Into(dialog.inTradeViewWidget)
            .At(Anchor::BottomRight, {0, size::thumbnail + space::normal}),
        Row({
            Widget(&CarsLoaderView::Layout).Into(dialog.carsLoaderView).Grow(),
            Button("Car history", Icon::History).OnClick(&SocialProfileDialog::ShowVehicleInfo),
        }).Padding(space::normal, space::tight).Background(color::panel).At(Anchor::BottomEdge),
        Spinner().Into(dialog.loadingPanel).At(Anchor::Center),
    });
    // The follow button stands outside the followers widget, so it has to be handed over by
    // reference. This must come after the page is built, when both exist. The search includes
    // inactive nodes, so it does not depend on what is visible, but a second button of this type
    // on the page would make the result ambiguous.
    dialog.followersWidget->followUnfollowButton =
        dialog.GetNode().GetComponentInChildren<UIFollowUnfollowButton>(Inactive::Include);
    AddTouchPad(dialog);
}

// Not used by name: constructing it is what ties the layout to the dialog type.
const DialogTemplate<SocialProfileDialog> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
