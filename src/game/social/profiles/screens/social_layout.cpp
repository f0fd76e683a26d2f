/*
 * Builds the node trees of the friends hub, the player search and the rows that fill them. A
 * Layout function describes its tree with the kit's builders, Into hands a node to the Ref field
 * through which the screen code later fills or toggles it, and OnClick ties a tap to a method of
 * the component being built. The row layouts are the defaults of the ItemTemplate fields, and the
 * two page functions at the end go to DialogTemplate constants.
 */
#include "game/social/followers/screens/followers_widget.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

// The row holds two separate tap targets: the inner clickable part opens the profile, and the
// button beside it invites. The button sits outside the clickable part and has its own Ref, so it
// can be left out without touching the rest.
void UIProfileViewWithActions::Layout(UIProfileViewWithActions& row) {
    using namespace kit;
    Build(row, Row({
        Clickable(Row({
            Stack({
                Picture().Size(size::smallControl).Into(row.Avatar),
                Symbol(Icon::Circle, size::icon / 2).Ink(color::success).Into(row.isOnlineImage).At(Anchor::BottomRight),
            }).Size(size::smallControl),
            Column({
                Label().Literal().OneLine().Into(row.userName),
                Row({Caption().Literal().OneLine().Accent().Into(row.clubName),
                     Caption().OneLine().Muted().Into(row.presence)}),
            }).Gap(space::none).Grow(),
        }).Gap(space::normal)).Grow().OnClick(&UIProfileViewWithActions::OpenOtherUserScreen),
        Button("Invite", Icon::GroupAdd).Small().Into(row.buttonInviteToParty)
            .OnClick(&UIProfileViewWithActions::InviteToParty),
    }).Padding(space::normal, space::tight));
}

// Rows go into content, the column inside the scroll area, while list is the scroll area itself.
// Keeping both lets the code hide the whole list and show the note in its place.
void UISocialPlayersOnlineWidget::Layout(UISocialPlayersOnlineWidget& widget) {
    using namespace kit;
    Build(widget, Column({
        Scroll(Column().Gap(space::none).ContentInto(widget.content)).Into(widget.list),
        EmptyState(Icon::People, "Nobody else is online right now.").Inactive().Into(widget.alternativePanel),
    }));
}

void UILikedVehicleItem::Layout(UILikedVehicleItem& item) {
    using namespace kit;
    Build(item, Clickable(Row({
        Symbol(Icon::Favorite).Ink(color::danger),
        Column({Label().Literal().OneLine().Into(item.ownerName), Caption().Muted().Into(item.likedTime)})
            .Gap(space::none).Grow(),
        Symbol(Icon::ChevronRight).Muted(),
    }).Padding(space::normal, space::tight)).OnClick(&UILikedVehicleItem::OnSelectVehicle));
}

// Only the inner column and the note have a Ref here; the scroll area itself cannot be switched
// off through a field.
void UILastLikedVehiclesWidget::Layout(UILastLikedVehiclesWidget& widget) {
    using namespace kit;
    Build(widget, Column({
        Scroll(Column().Gap(space::none).ContentInto(widget.content)),
        EmptyState(Icon::FavoriteBorder, "No car has been liked lately.").Inactive().Into(widget.emptyPanel),
    }));
}

void SearchNickItemView::Layout(SearchNickItemView& view) {
    using namespace kit;
    Build(view, Clickable(Row({
        Picture().Size(size::smallControl).Into(view.avatarImg),
        Label().Literal().OneLine().Grow().Into(view.textNick),
        Symbol(Icon::ChevronRight).Muted(),
    }).Gap(space::normal).Padding(space::normal, space::tight)).OnClick(&SearchNickItemView::OpenSocialProfile));
}

// Sends its tap to the same method as a player row, so that method has to tell the two kinds
// apart. This layout binds neither textNick nor avatarImg, and code that fills a row must not
// count on them here.
void SearchNickItemView::LayoutNextResults(SearchNickItemView& view) {
    using namespace kit;
    Build(view, Button("More players", Icon::ExpandMore).Quiet().OnClick(&SearchNickItemView::OpenSocialProfile));
}

void SocialProfileSrollItemView::Layout(SocialProfileSrollItemView& view) {
    using namespace kit;
    Build(view, Clickable(Row({
        Picture().Size(size::smallControl).Into(view.avatarImg),
        Label().Literal().OneLine().Grow().Into(view.nickText),
        Symbol(Icon::ChevronRight).Muted(),
    }).Gap(space::normal).Padding(space::normal, space::tight)).OnClick(&SocialProfileSrollItemView::OpenSocialProfile));
}

namespace kit {
namespace {

// The refresh button in the page's last list calls BackToSocialDialog, so that method must stay
// fit to run while the hub is already showing.
void LayoutSocial(UISocialDialog& dialog) {
    Page(dialog, "Friends", {
        Row({
            Button("Find players", Icon::Search).Primary().Focused().OnClick(&UISocialDialog::OpenSearchUsersDialog),
            Spacer(),
            Symbol(Icon::People).Accent(),
            Label().Named("Followers count").Into(dialog.followersCount),
            Caption("followers").Muted(),
            Symbol(Icon::PersonAdd).Accent(),
            Label().Named("Following count").Into(dialog.followingCount),
            Caption("following").Muted(),
        }),
        Row({
            Section("Online now", {Widget(&UISocialPlayersOnlineWidget::Layout).Into(dialog.playersOnlineWidget)})
                .Grow(),
            Section("Liked lately", {Widget(&UILastLikedVehiclesWidget::Layout).Into(dialog.likedVehiclesWidget)})
                .Width(size::sidebar),
        }).AlignItems(Align::Start).Grow(),
    }, {IconButton(Icon::Refresh, "Refresh").OnClick(&UISocialDialog::BackToSocialDialog)});
}

// Search is overloaded, so the casts pick the version without arguments; the bare address would be
// ambiguous. Submitting the field and pressing the button therefore take the same path. Inside
// kit, TextField names the builder, which is why the event is written with engine::TextField.
void LayoutSearch(SearchUsersDialog& dialog) {
    Page(dialog, "Find players", {
        Row({
            TextField("Nickname", Icon::Search).Focused().Grow().Into(dialog.serchInput)
                .On(&engine::TextField::onSubmit, static_cast<void (SearchUsersDialog::*)()>(&SearchUsersDialog::Search)),
            Button("Search", Icon::Search).Primary()
                .OnClick(static_cast<void (SearchUsersDialog::*)()>(&SearchUsersDialog::Search)),
            Button("Met lately", Icon::History).OnClick(&SearchUsersDialog::LoadRecentlyPlayedWith),
        }),
        Caption("Nobody goes by that name.").Muted().Inactive().Into(dialog.emptyText),
        Scroll(Column().Gap(space::none).ContentInto(dialog.content)).Grow(),
    });
}

// Nothing in this file uses these two constants by name: what counts is that they are constructed
// with their layout functions.
const DialogTemplate<UISocialDialog> social(&LayoutSocial);
const DialogTemplate<SearchUsersDialog> search(&LayoutSearch);

} // namespace
} // namespace kit
} // namespace game
