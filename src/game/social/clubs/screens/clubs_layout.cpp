/*
 * Describes what the club screens look like and which component each control belongs to. A layout
 * function builds a tree of kit elements, stores the nodes the code needs later in the component's
 * fields with Into, and ties clicks to its methods. Rows that appear at run time are not built
 * here: the dialogs get the row layouts as templates and create rows from them when data arrives.
 * Where controls exclude each other, all of them are built and the component's own code switches
 * between them. The constants at the end pair each dialog type with its layout function.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "game/social/clubs/screens/my_club_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

// The whole row is the click target, so it has no button of its own, and the chevron is only a
// hint that a click leads on. Only the two texts are bound, since the symbols are the same for
// every club. The name is marked Literal, as are the nicks and descriptions further down, while
// the fixed captions are not.
void SearchClubItemView::Layout(SearchClubItemView& row) {
    using namespace kit;
    Build(row, Clickable(Row({
        Symbol(Icon::Shield),
        Label().Literal().OneLine().Grow().Into(row.clubNameText),
        Symbol(Icon::Group),
        Caption().Muted().Into(row.membersCountText),
        Symbol(Icon::ChevronRight),
    }).Padding(space::normal, space::tight)).OnClick(&SearchClubItemView::OpenClub));
}

void NextResultsButton::Layout(NextResultsButton& row) {
    using namespace kit;
    // The caption never changes, so no field is bound and the click handler is the row's only link
    // to its component.
    Build(row, Button("More clubs", Icon::ExpandMore).Quiet().OnClick(&NextResultsButton::NextResults));
}

namespace {

// The line shared by both member layouts below. It returns the element without calling Build,
// because each caller still has to wrap or colour it first. The fields of the row are bound all
// the same, so a row works alike whichever layout made it. A change here shows in ClubsDialog and
// in MyClubDialog.
kit::Element MemberLine(ClubMemberItemView& row) {
    using namespace kit;
    // The three role symbols go into three separate fields, and the layout does not choose between
    // them. Which of them fits the member is for the row's code to decide, as is the state of the
    // online mark.
    return Row({
        Symbol(Icon::AccountCircle),
        Label().Literal().OneLine().Into(row.nickText),
        Symbol(Icon::Circle, space::normal).Ink(color::success).Into(row.isOnlineImage),
        Spacer(),
        Symbol(Icon::MilitaryTech).Into(row.checkboxOwner),
        Symbol(Icon::Star).Into(row.checkboxAdmin),
        Symbol(Icon::Person).Into(row.checkboxMember),
        Caption().Muted().Into(row.roleText),
    }).Padding(space::normal, space::tight);
}

} // namespace

// The clickable form, which MyClubDialog uses as its row template. The click goes to the row
// itself, not straight to the dialog; the dialog hands its own callback to the row's Init.
void ClubMemberItemView::Layout(ClubMemberItemView& row) {
    kit::Build(row, kit::Clickable(MemberLine(row)).OnClick(&ClubMemberItemView::OpenSocialProfile));
}

// The same line without a click handler, for the member list in ClubsDialog. It gets a panel
// background instead of the clickable wrapper.
void ClubMemberItemView::LayoutLine(ClubMemberItemView& row) {
    using namespace kit;
    Build(row, MemberLine(row).Background(color::panel));
}

// Accept, Invite and Decline are all built into each row, and each is bound to its own field, so
// the row can treat them one by one. The widget below has a single row template, so this layout
// has to serve invitations and requests alike.
void ClubRequestItemView::Layout(ClubRequestItemView& row) {
    using namespace kit;
    Build(row, Row({
        Symbol(Icon::Mail),
        Column({
            Text().Into(row.requestText),
            Caption().Muted().Into(row.ageText),
        }).Gap(space::none).Grow(),
        Button("Accept", Icon::Check).Primary().Into(row.confirmButton).OnClick(&ClubRequestItemView::ConfirmRequest),
        Button("Invite", Icon::PersonAdd).Primary().Into(row.inviteButton)
            .OnClick(&ClubRequestItemView::InviteRequester),
        Button("Decline", Icon::Close).Quiet().Into(row.deleteLabel).OnClick(&ClubRequestItemView::DeleteRequest),
    }).Padding(space::normal, space::tight));
}

void InvitesAndRequestsWidget::Layout(InvitesAndRequestsWidget& widget) {
    using namespace kit;
    // The tree below holds only an empty column for the rows. The template is what tells the
    // widget how to build one, so it is set together with the tree.
    widget.rowTemplate = &ClubRequestItemView::Layout;
    // The badge is bound twice, once as the panel and once as the text in it, so the widget can
    // reach either. The empty notice and the content column stand side by side in the tree, and
    // nothing here hides one for the other.
    Build(widget, Column({
        Row({
            Symbol(Icon::Mail),
            Label("Invitations and requests").Grow(),
            Badge().Into(widget.countPanel).Into(widget.countText),
            Spinner(size::icon).Into(widget.loadingLayout),
        }),
        Caption("Nothing waits for an answer.").Muted().Into(widget.emptyText),
        Column().Gap(space::tight).Into(widget.content),
    }).Gap(space::tight));
}

// The role buttons are not bound to fields, so the widget can not grey them out one by one. Only
// the notice above them is switched, in Init.
void UIClubSetMemberRoleWidget::Layout(UIClubSetMemberRoleWidget& widget) {
    using namespace kit;
    Build(widget, Column({
        Caption("You can not change the role of this member.").Muted().Into(widget.layoutNoPermission),
        Row({
            Button("MEMBER", Icon::Person).OnClick(&UIClubSetMemberRoleWidget::SetRoleMember),
            Button("ADMIN", Icon::Star).OnClick(&UIClubSetMemberRoleWidget::SetRoleAdmin),
            Button("OWNER", Icon::MilitaryTech).OnClick(&UIClubSetMemberRoleWidget::SetRoleOwner),
        }),
    }).Gap(space::tight));
}

// The role picker is built together with the menu, and the menu's Init keeps it switched off until
// "Change role" is clicked. The two action buttons are bound because OnCtxChanged greys them out
// by what the viewer may do. The close button needs no field, as it works for everybody.
void UIClubMemberContextMenu::Layout(UIClubMemberContextMenu& menu) {
    using namespace kit;
    Build(menu, Card({
        Row({
            Symbol(Icon::AccountCircle),
            Label().Literal().OneLine().Grow().Into(menu.nickText),
            IconButton(Icon::Close, "Close menu").OnClick(&UIClubMemberContextMenu::Hide),
        }),
        Caption().Accent().Into(menu.roleText),
        Caption().Muted().Into(menu.noRightsText),
        Row({
            Button("Change role", Icon::SwapVert).Into(menu.changeRoleButton)
                .OnClick(&UIClubMemberContextMenu::ShowChangeRoleMenu),
            Button("Kick from club", Icon::PersonRemove).Danger().Into(menu.kickFromClubButton)
                .OnClick(&UIClubMemberContextMenu::KickFromClub),
        }),
        Widget(&UIClubSetMemberRoleWidget::Layout).Into(menu.SelectRoleWidget),
    }));
}

// Here the button alone reacts, not the row, so a click on a nick sends no invitation.
void ClubInviteCandidateRow::Layout(ClubInviteCandidateRow& row) {
    using namespace kit;
    Build(row, Row({
        Symbol(Icon::AccountCircle),
        Label().Literal().OneLine().Grow().Into(row.nickText),
        Button("Invite", Icon::PersonAdd).OnClick(&ClubInviteCandidateRow::Invite),
    }).Padding(space::normal, space::tight));
}

namespace kit {
namespace {

void LayoutClubs(ClubsDialog& dialog) {
    // The templates come first, so they are in place before the page exists and no row can be
    // asked for without one. Members get LayoutLine here, the form without a click.
    dialog.searchRowTemplate = &SearchClubItemView::Layout;
    dialog.nextResultsTemplate = &NextResultsButton::Layout;
    dialog.memberRowTemplate = &ClubMemberItemView::LayoutLine;
    // The search panel and the club panel are both built into the same row, and each may grow.
    // They are bound as whole columns so the dialog can switch a panel with all it holds.
    // Submitting the text field and clicking the button both lead to Search, so the two ways can
    // not drift apart.
    Page(dialog, "Clubs", {
        Row({
            Button("Find clubs", Icon::Search).Quiet().OnClick(&ClubsDialog::SearchClubs),
            Symbol(Icon::Check).Into(dialog.checkboxSearchClubs),
            Button("Club page", Icon::Shield).Quiet().OnClick(&ClubsDialog::ShowClub),
            Symbol(Icon::Check).Into(dialog.checkboxClub),
            Spacer(),
            Button("My club", Icon::Shield).Primary().Into(dialog.myClubButton).OnClick(&ClubsDialog::MyClub),
            Button("Found a club", Icon::AddCircle).Primary().Into(dialog.createClubButton)
                .OnClick(&ClubsDialog::CreateClub),
        }),
        Row({
            Column({
                Row({
                    TextField("Club name", Icon::Search).Limit(24).Grow().Into(dialog.serchClubInput)
                        .On(&engine::TextField::onSubmit, &ClubsDialog::Search),
                    Button("Search", Icon::Search).OnClick(&ClubsDialog::Search),
                }),
                Caption().Muted().Into(dialog.searchStatus),
                List().ContentInto(dialog.searchClubContent).Do([&dialog](Node& node) {
                    // ContentInto gives only the node that holds the rows. The scroll view is a
                    // component elsewhere in the list's node, so it is looked up once that node is
                    // there. The lambda holds the dialog by reference and must run while the
                    // dialog lives.
                    dialog.searchScroll = node.GetComponentInChildren<engine::ScrollView>();
                }),
            }).Grow().Into(dialog.searchClubsPanel),
            Column({
                Row({
                    Symbol(Icon::Shield, size::largeIcon),
                    Column({
                        Heading().Literal().Into(dialog.clubNameText),
                        Caption().Muted().Into(dialog.membersCountText),
                    }).Gap(space::none).Grow(),
                    Spinner().Into(dialog.loading),
                    IconButton(Icon::Edit, "Edit description").Into(dialog.buttonEditDescripton)
                        .OnClick(&ClubsDialog::EditClubDescription),
                    Button("Ask to join", Icon::GroupAdd).Primary().Into(dialog.buttonAskToJoin)
                        .OnClick(&ClubsDialog::AskToJoin),
                }),
                Text().Literal().Into(dialog.descriptionText),
                List().ContentInto(dialog.clubMembersContent),
            }).Grow().Into(dialog.clubPanel),
            Card({Widget(&InvitesAndRequestsWidget::Layout).Into(dialog.invitesWidget)}).Width(size::sidebar * 1.6f),
        }).Gap(space::loose).AlignItems(Align::Start).Grow(),
    });
}

void LayoutCreateClub(CreateClubDialog& dialog) {
    // The field takes eight more than charactersLimit, so a name can run past the limit and
    // OnChangeValue gets to see it, instead of the typing just stopping there. The price shows
    // "..." until the dialog fills it in. Both result icons share one panel with the text, so the
    // dialog can switch the message as a whole or pick the icon.
    PopUp(dialog, "Found a club", {
        Text("A club of up to ten players, with a chat of its own. Its name is for good."),
        TextField("Club name", Icon::Shield).Limit(CreateClubDialog::charactersLimit + 8).Focused()
            .Into(dialog.clubField).OnChange(&CreateClubDialog::OnChangeValue),
        Row({
            Caption().Muted().Grow().Into(dialog.symbolsLimitText),
            Button("Check name", Icon::Search).Quiet().Into(dialog.checkClubButton)
                .OnClick(&CreateClubDialog::CheckOnServer),
        }),
        Row({
            Symbol(Icon::Error).Ink(color::danger).Into(dialog.errorIcon),
            Symbol(Icon::CheckCircle).Ink(color::success).Into(dialog.succesIcon),
            Text().Grow().Into(dialog.errorSuccesText),
        }).Into(dialog.errorSuccesPanel),
        Row({Text("Price").Grow(), Stat(theme::goldIcon, "...").Into(dialog.createClubPriceText)}),
        Actions({
            Button("Cancel", Icon::Close).OnClick(&CreateClubDialog::Close),
            Button("Create club", Icon::Check).Primary().Into(dialog.submitGroup).OnClick(&CreateClubDialog::CreateClub),
        }),
    });
}

void LayoutMyClub(MyClubDialog& dialog) {
    // Members get the clickable Layout here, because choosing one opens the member menu.
    dialog.memberRowTemplate = &ClubMemberItemView::Layout;
    dialog.candidateRowTemplate = &ClubInviteCandidateRow::Layout;
    // The empty state, the club and the help card are siblings, switched by OnOpen, ShowMyClub and
    // ShowHelp. "Leave club" and "Dissolve club" are both built, but UpdateMyClubButtons shows at
    // most one of them. The invite panel is bound at its card, so the heading and the hint go away
    // together with the list.
    Page(dialog, "My club", {
        Spinner().Into(dialog.loading),
        EmptyState(Icon::Shield, "You are not in a club. Find one to ask, or found your own.")
            .Into(dialog.notClubMemberLayout),
        Row({
            Column({
                Row({
                    Symbol(Icon::Shield, size::largeIcon),
                    Column({
                        Heading().Literal().Into(dialog.clubNameText),
                        Caption().Muted().Into(dialog.createdAt),
                    }).Gap(space::none).Grow(),
                    Stat(Icon::Group).Into(dialog.membersCount),
                }),
                Row({
                    Text().Literal().Grow().Into(dialog.descriptionText),
                    IconButton(Icon::Edit, "Edit description").Into(dialog.editDescriptionButton)
                        .OnClick(&MyClubDialog::EditClubDescription),
                }),
                Row({
                    Caption().Accent().Grow().Into(dialog.myRoleText),
                    Button("Leave club", Icon::Logout).Danger().Into(dialog.buttonLeaveClub)
                        .OnClick(&MyClubDialog::LeaveClub),
                    Button("Dissolve club", Icon::Delete).Danger().Into(dialog.buttonRemoveClub)
                        .OnClick(&MyClubDialog::StartRemoveClub),
                }),
                Section("Members", {List().ContentInto(dialog.membersContent)}),
            }).Grow(),
            Column({
                Widget(&UIClubMemberContextMenu::Layout).Into(dialog.memberContextMenuWidget),
                Card({Section("Invite players online", {
                    Caption("Players online who have no club show here.").Muted(),
                    List().ContentInto(dialog.candidatesContent),
                })})
                    .Into(dialog.invitePanel),
            }).Width(size::sidebar * 1.6f),
        }).Gap(space::loose).AlignItems(Align::Start).Grow().Into(dialog.clubLayout),
        Card({Text("Owners and admins invite players and answer their requests. Only the owner dissolves the club, "
                   "once everybody else has left.")}).Into(dialog.helpLayout),
    }, {IconButton(Icon::Help, "Help").OnClick(&MyClubDialog::ShowHelp)});
}

// The field's limit is 500 * 2 = 1000, while the counter compares with 500, so the counter can
// read 620/500 and the player sees how much to cut.
void LayoutDescription(ChangeClubDescriptionDialog& dialog) {
    // The counter sits inside layoutInput, so it leaves with the field when the help text takes
    // its place. The actions stay outside both, so Help can switch back again.
    PopUp(dialog, "Club description", {
        Column({
            TextArea("What is your club about?").Limit(ChangeClubDescriptionDialog::charactersLimit * 2).Focused()
                .Into(dialog.decriptionField).OnChange(&ChangeClubDescriptionDialog::OnTextChanged),
            Caption().Muted().Into(dialog.textSymbolsCounter),
        }).Into(dialog.layoutInput),
        Text("Tell other players what your club drives, where it meets, and who is welcome.").Into(dialog.layoutHelp),
        Actions({
            IconButton(Icon::Help, "Help").OnClick(&ChangeClubDescriptionDialog::ToggleHelpViewAction),
            Button("Cancel", Icon::Close).OnClick(&ChangeClubDescriptionDialog::Close),
            Button("Save", Icon::Save).Primary().OnClick(&ChangeClubDescriptionDialog::SendChanges),
        }),
    });
}

// These are objects at namespace scope, so they are constructed without any call from the dialogs.
// The type in the brackets has to be the one its layout function takes.
const DialogTemplate<ClubsDialog> clubs(&LayoutClubs);
const DialogTemplate<CreateClubDialog> createClub(&LayoutCreateClub);
const DialogTemplate<MyClubDialog> myClub(&LayoutMyClub);
const DialogTemplate<ChangeClubDescriptionDialog> description(&LayoutDescription);

} // namespace
} // namespace kit
} // namespace game
