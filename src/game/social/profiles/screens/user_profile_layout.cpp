/*
 * Lays out the profile page and the nickname pop-up and ties their controls to the dialogs. `Into`
 * fills a dialog's references, while `OnClick` and `OnChange` name the method to run, so the
 * dialog code relies on its layout having run first. The dialog's header merely forward-declares
 * most of its widgets; their full headers are needed here to take the addresses of their layout
 * functions.
 */
#include "game/events/achievements/screens/achievement_viewer.h"
#include "game/multiplayer/leaderboards/screens/time_leaderboard_widget.h"
#include "game/social/followers/screens/followers_widget.h"
#include "game/social/profiles/screens/game_events_widget.h"
#include "game/ui/widgets/player_panels.h"
#include "game/social/profiles/screens/user_profile_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"

namespace game::kit {
namespace {

void LayoutProfile(UserProfileDialog& dialog) {
    using Self = UserProfileDialog;
    // The three pages share one column and only the statistics start active, which agrees with the
    // tab that Init selects. `statisticsWidget` is the scroll area around the counters and
    // `statistics` the widget inside it: ShowTab toggles the former, ShowStatistics fills the
    // latter. The friends stand beside the column, so switching tabs leaves them in view.
    Page(dialog, "Your profile", {
        Row({
            Widget(&ProfilePanel::Layout).Into(dialog.profilePanel),
            Button("Change picture", Icon::Face).OnClick(&Self::OpenChangeAvatarDialog),
            Button("Change nickname", Icon::Edit).Focused().OnClick(&Self::CheckIfPlayerCanChangeNick),
        }),
        Row({
            Column({
                TabBar({
                    Choice("Statistics", Icon::BarChart).Into(dialog.statisticsButton)
                        .OnClick(&Self::ShowStatisticsWidget),
                    Choice("Achievements", Icon::EmojiEvents).Into(dialog.achievementsButton)
                        .OnClick(&Self::ShowAchievementsWidget),
                    Choice("Events", Icon::Flag).Into(dialog.buttonGameEvents).OnClick(&Self::ShowGameEventsWidget),
                }),
                Scroll(Widget(&UIStatisticsWidget::Layout).Into(dialog.statistics)).Grow().Into(dialog.statisticsWidget),
                Widget(&AchievementsWidget::Layout).Into(dialog.achievementsWidget).Grow().Inactive(),
                Row({
                    Widget(&GameEventsWidget::Layout).Into(dialog.gameEventsWidget).Width(size::panel).Grow(0),
                    Column({
                        EmptyState(Icon::Leaderboard, "Choose an event to see its board.").Into(dialog.leaderboardHint),
                        Widget(&TimeLeaderboardWidget::LayoutFilling).Into(dialog.leaderboardWidget).Grow(),
                    }).Grow(),
                }).AlignItems(Align::Stretch).Grow().Inactive().Into(dialog.gameEventsPage),
            }).Gap(space::loose).Grow(),
            Section("Friends", {Widget(&UIFollowersWidget::Layout).Into(dialog.followersWidget)})
                .Width(size::sidebar),
        }).AlignItems(Align::Start).Grow(),
    });
}

void LayoutNickname(ChangeNicknamePopUpDialog& dialog) {
    using Self = ChangeNicknamePopUpDialog;
    // Both tooltips are placed here and hidden by OnOpen; after that the dialog shows at most one
    // of them at a time. OnOpen also hides Change, which returns once a check finds the typed name
    // free.
    PopUp(dialog, "Change nickname", {
        TextField("New nickname", Icon::Person).Focused().Into(dialog.nicknameField).OnChange(&Self::OnChangeValue),
        Caption().Muted().Into(dialog.symbolsLimitText),
        Widget(&TooltipWidget::Layout).Into(dialog.errorLayout),
        Widget(&TooltipWidget::Layout).Into(dialog.successLayout),
        Actions({
            Button("Cancel", Icon::Close).OnClick(&Self::Cancel),
            Button("Check", Icon::Search).Into(dialog.checkButton).OnClick(&Self::CheckNicknameAvailability),
            Button("Change", Icon::Check).Primary().Into(dialog.changeButton).OnClick(&Self::SubmitNickname),
        }),
    });
}

// These objects tie each layout to its dialog type when the program's static objects are
// initialised, so nothing here has to use them by name.
const DialogTemplate<UserProfileDialog> profile(&LayoutProfile);
const DialogTemplate<ChangeNicknamePopUpDialog> nickname(&LayoutNickname);

} // namespace
} // namespace game::kit
