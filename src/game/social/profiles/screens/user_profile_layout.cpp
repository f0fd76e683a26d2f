#include "game/social/followers/screens/followers_widget.h"
#include "game/social/profiles/screens/player_panels.h"
#include "game/social/profiles/screens/user_profile_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"

namespace game::kit {
namespace {

void LayoutProfile(UserProfileDialog& dialog) {
    Page(dialog, "Your profile", {
        Row({
            Widget(&ProfilePanel::Layout).Into(dialog.profilePanel),
            Button("Change nickname", Icon::Edit).Focused().OnClick(&UserProfileDialog::CheckIfPlayerCanChangeNick),
        }),
        Row({
            Section("Statistics", {Scroll(Grid(size::card).ContentInto(dialog.statisticsContent))}).Grow(),
            Section("Friends", {Widget(&UIFollowersWidget::Layout).Into(dialog.followersWidget)})
                .Width(size::sidebar),
        }).AlignItems(Align::Start).Grow(),
    });
}

void LayoutNickname(ChangeNicknamePopUpDialog& dialog) {
    using Self = ChangeNicknamePopUpDialog;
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

const DialogTemplate<UserProfileDialog> profile(&LayoutProfile);
const DialogTemplate<ChangeNicknamePopUpDialog> nickname(&LayoutNickname);

} // namespace
} // namespace game::kit
