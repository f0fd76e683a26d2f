/*
 * Describes the node trees of the four followers widgets. In each Layout, Into ties a part to a
 * field of the widget and OnClick ties a tap to one of its methods, so those fields can be used
 * only once Build has run. Where two buttons are opposites both are laid out, and the widget's own
 * code decides which one shows.
 */
#include "game/social/followers/screens/followers_widget.h"
#include "game/ui/kit/kit.h"

namespace game {

// The follow buttons sit beside the clickable area and not inside it, so that following a player
// is kept apart from opening the profile. StatusFollowed later shows one of the two, or neither on
// the player's own row.
void UIFollowerProfileItem::Layout(UIFollowerProfileItem& item) {
    using namespace kit;
    Build(item, Row({
        Clickable(Row({
            Stack({
                Picture().Size(size::smallControl).Into(item.Avatar),
                Symbol(Icon::Circle, size::icon / 2).Ink(color::success).Into(item.isOnlineImage).At(Anchor::BottomRight),
            }).Size(size::smallControl),
            Column({
                Label().Literal().OneLine().Into(item.userName),
                Row({Caption().Literal().OneLine().Accent().Into(item.clubName),
                     Caption().OneLine().Muted().Into(item.presence)}),
                Caption().OneLine().Muted().Inactive().Into(item.note),
            }).Gap(space::none).Grow(),
        }).Gap(space::normal)).Grow().OnClick(&UIFollowerProfileItem::OpenOtherUserScreen),
        Button("Follow", Icon::PersonAdd).Small().Into(item.followButton).OnClick(&UIFollowerProfileItem::FollowUser),
        Button("Unfollow", Icon::PersonRemove).Small().Quiet().Into(item.unfollowButton)
            .OnClick(&UIFollowerProfileItem::UnfollowUser),
    }).Padding(space::normal, space::tight));
}

// Both buttons share one handler, which flips the current state. That works because ShowButtons
// never shows the two together.
void UIFollowUnfollowButton::Layout(UIFollowUnfollowButton& button) {
    using namespace kit;
    Build(button, Row({
        Button("Follow", Icon::PersonAdd).Primary().Into(button.FollowButton).OnClick(&UIFollowUnfollowButton::OnClick),
        Button("Unfollow", Icon::PersonRemove).Into(button.UnfollowButton).OnClick(&UIFollowUnfollowButton::OnClick),
    }));
}

// Each button has its own handler here, since Block and Unblock pass on a fixed target state
// instead of flipping one.
void BlockUnblockWidget::Layout(BlockUnblockWidget& widget) {
    using namespace kit;
    Build(widget, Row({
        Button("Block", Icon::Block).Danger().Into(widget.block).OnClick(&BlockUnblockWidget::Block),
        Button("Unblock", Icon::LockOpen).Into(widget.unblock).OnClick(&BlockUnblockWidget::Unblock),
    }));
}

// The underlines and the window start inactive, which matches the starting tab, NONE. The optional
// followUnfollowButton is not filled in here, so Load tests it before use. Rows go into
// itemsParentTransform, which scrolls once they need more than two tiles of height.
void UIFollowersWidget::Layout(UIFollowersWidget& widget) {
    using namespace kit;
    // The counters are the tabs: the open one is underlined.
    Build(widget, Column({
        Row({
            Column({
                Clickable(Row({Symbol(Icon::People), Label().OneLine().Into(widget.followersLabel)}))
                    .Styled(Emphasis::Quiet).Named("Followers").OnClick(&UIFollowersWidget::OpenTabFollowers),
                Divider().Accent().Inactive().Into(widget.FollowersTabSelector),
            }).Gap(space::none),
            Column({
                Clickable(Row({Symbol(Icon::PersonAdd), Label().OneLine().Into(widget.followingLabel)}))
                    .Styled(Emphasis::Quiet).Named("Following").OnClick(&UIFollowersWidget::OpenTabFollowing),
                Divider().Accent().Inactive().Into(widget.FollowingTabSelector),
            }).Gap(space::none),
            Spinner(size::icon).Into(widget.LoadingPanel),
        }),
        Column({
            Row({
                Caption("Nobody here yet.").Muted().Grow().Into(widget.emptyText),
                IconButton(Icon::Close, "Close lists").Quiet().Small().Into(widget.closeButton)
                    .OnClick(&UIFollowersWidget::HideFollowersWindow),
            }).Justify(Align::End),
            Scroll(Column().Gap(space::none).ContentInto(widget.itemsParentTransform)).MaxHeight(size::tile * 2),
        }).Inactive().Into(widget.FollowersWindow),
    }));
}

} // namespace game
