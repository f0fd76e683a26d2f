/*
 * Runs the player's own club screen, the menu for one of its members and the editor of its
 * description. MyClubDialog loads the club through its shared SocialContext, draws it, and looks
 * again quietly while no menu is open. Selecting a member creates a ClubMemberContext, which the
 * menu tracks and passes on to its role picker. Changes to roles and membership are confirmed in a
 * question dialog first, then sent in a coroutine that reports the outcome or closes the screen.
 * Closing the menu or the editor loads the club again.
 */
#include "game/social/clubs/screens/my_club_dialog.h"

#include "engine/async/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/social/clubs/club_service.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"

namespace game {

// The member menu

void UIClubSetMemberRoleWidget::Init(std::shared_ptr<ClubMemberContext> context) {
    ctx = std::move(context);
    layoutNoPermission->SetActive(!ctx->CanManageRoleOfMember());
}

void UIClubSetMemberRoleWidget::ExitWithNoPermission() {
    layoutNoPermission->SetActive(false);
    GetNode().SetActive(false);
}

// Nothing is sent yet. The role is captured by value, since the answer comes after this call has
// returned.
void UIClubSetMemberRoleWidget::ChangeRole(ClubMemberRole role) {
    const std::string question =
        fmt::format("Change Role of Member {0} to {1} Role ?", ctx->MemberProfile().nick, EnumName(role));
    UI().Open<AreYouSureDialogTriple>(question, Bind(this, [this, role] { ApplyRole(role); }));
}

Task<> UIClubSetMemberRoleWidget::ApplyRole(ClubMemberRole role) {
    // Init may point the widget at another member during the wait. The local copy keeps this
    // member's context alive, so the message names the right one.
    const auto context = ctx;
    if (co_await context->SetRole(role)) {
        UIBaseElement::ShowSuccessPopUp(
            fmt::format("Member {0} get new Role {1}!", context->MemberProfile().nick, EnumName(role)));
        // The picker closes only on success; after a failure it stays for another try.
        GetNode().SetActive(false);
    } else {
        UIBaseElement::ShowErrorPopUp("Something went wrong!");
    }
}

void UIClubMemberContextMenu::Init(std::shared_ptr<ClubMemberContext> context, Action onCloseMenu) {
    // Ends the tracking of the previous member first, or its changes would still be written into
    // this menu.
    UnInit();
    ctx = std::move(context);
    OnCloseMenuCallback = std::move(onCloseMenu);
    untrack = ctx->TrackIfPresent<ClubMemberContext>(Bind(this, &UIClubMemberContextMenu::OnCtxChanged));
    GetNode().SetActive(true);
    // The picker may still be open from the member shown before.
    SelectRoleWidget->GetNode().SetActive(false);
}

void UIClubMemberContextMenu::OnCtxChanged(ClubMemberContext& context) {
    nickText->SetText(context.MemberProfile().nick);
    roleText->SetText(Formatters::ClubRole(context.MemberRole()));
    kickFromClubButton->interactable = context.CanKickMember();
    // The reasons below are tried in order. A viewer who is the owner and looks at their own entry
    // reads "This is you.", not the line about the owner.
    changeRoleButton->interactable = context.CanManageRoleOfMember();
    // Says why both may be greyed out.
    noRightsText->SetText(context.CanManageRoleOfMember() ? ""
                          : context.IsViewersProfile()    ? "This is you."
                          : context.IsClubOwner()         ? "Nobody manages the owner of the club."
                                                          : "Only the club's owner and admins manage its members.");
}

void UIClubMemberContextMenu::ShowChangeRoleMenu() {
    // The picker gets the context before it is shown, as its buttons read it.
    SelectRoleWidget->Init(ctx);
    SelectRoleWidget->GetNode().SetActive(true);
}

void UIClubMemberContextMenu::KickFromClub() {
    const std::string question =
        "You want kick member " + ctx->MemberProfile().nick + " from " + ctx->Club().clubName + " Club ?";
    UI().Open<AreYouSureDialogTriple>(question, Bind(this, &UIClubMemberContextMenu::Kick));
}

// The menu stays open either way. The member list catches up when Hide runs the close action.
Task<> UIClubMemberContextMenu::Kick() {
    const auto context = ctx;
    if (co_await context->KickFromClub())
        UIBaseElement::ShowSuccessPopUp("Member " + context->MemberProfile().nick + " successful kicked from Club!");
    else
        UIBaseElement::ShowErrorPopUp("Something went wrong!");
}

void UIClubMemberContextMenu::Hide() {
    GetNode().SetActive(false);
    // The callback is emptied before it runs, so a second Hide does not load the club twice.
    // Tracking goes on until UnInit.
    if (const Action close = std::exchange(OnCloseMenuCallback, {}))
        close();
}

// May be called repeatedly: the action is taken out before it runs, and an empty one is skipped.
void UIClubMemberContextMenu::UnInit() {
    if (const Action end = std::exchange(untrack, {}))
        end();
}

void ClubInviteCandidateRow::Init(const std::string& nick, Action onInvite) {
    nickText->SetText(nick);
    invite = std::move(onInvite);
}

// The own club

void MyClubDialog::OnOpen() {
    memberContextMenuWidget->GetNode().SetActive(false);
    helpLayout->SetActive(false);
    // Without a club nothing is loaded, and Update stays idle too, because clubLayout is inactive.
    if (!ctx->IsClubMember()) {
        notClubMemberLayout->SetActive(true);
        clubLayout->SetActive(false);
        return;
    }
    notClubMemberLayout->SetActive(false);
    ShowMyClub();
}

// Each press takes away one layer: the help, then the member menu, then the dialog.
void MyClubDialog::BackButtonActions() {
    if (helpLayout->IsActive())
        return HideHelp();
    if (memberContextMenuWidget->IsShown())
        return memberContextMenuWidget->Hide();
    Close();
}

// The pause counts from the end of the last load: one that finished at second 10 is followed at
// second 12 at the earliest. An open menu holds refreshing back, so the rows are not replaced
// behind it.
void MyClubDialog::Update() {
    // Members come, go and change roles while the screen is open; it looks again now and then.
    if (ctx && clubLayout->IsActive() && !loadingClub && !memberContextMenuWidget->IsShown() &&
        Time::UnscaledNow() - lastLoadAt >= refreshSeconds)
        ShowMyClub(true);
}

Task<> MyClubDialog::ShowMyClub(bool quiet) {
    const int load = ++loads;
    loadingClub = true;
    loading->SetActive(!quiet);
    std::shared_ptr<ClubData> club = co_await ctx->TryLoadMyClub();
    if (club && !club->TryGetRole(CurrentPlayerProvider::uid)) {
        // Put out of the club meanwhile: the profile no longer names it.
        co_await ctx->gameContext->GetPlayerProfile(true);
        club = co_await ctx->TryLoadMyClub();
    }
    // Only the newest load may draw. If load 3 still waits when load 4 starts, 3 finds loads at 4
    // and leaves, and the spinner and loadingClub are left for 4 to clear.
    if (load != loads)
        co_return;
    loadingClub = false;
    lastLoadAt = Time::UnscaledNow();
    loading->SetActive(false);
    if (!club) {
        notClubMemberLayout->SetActive(true);
        clubLayout->SetActive(false);
        co_return;
    }
    // The club as text is a cheap way to compare all its wire fields at once. The player's own
    // role is added so that a change of it alone also redraws.
    std::string now = ToJsonText(static_cast<const wire::ClubData<ClubMember>&>(*club)) +
                      (ctx->myRole ? ToJsonText(*ctx->myRole) : std::string());
    // Leaving here keeps the rows in place and spares fetching the candidates every two seconds. A
    // load that is not quiet always draws.
    if (quiet && now == shown)
        co_return;
    shown = std::move(now);
    notClubMemberLayout->SetActive(false);
    clubLayout->SetActive(true);
    clubNameText->SetText(club->clubName);
    descriptionText->SetText(club->description.empty() ? "No description yet." : club->description);
    membersCount->SetText(fmt::format("{}/{}", club->MembersCount(), ClubData::MaxMembersCount()));
    createdAt->SetText("Founded " + Formatters::FormatUtcDateAgo(club->createdAt));
    membersContent->DestroyChildren();
    for (const ClubMember& member : club->members)
        memberRowTemplate.Create(*membersContent).Init(member, Bind(this, &MyClubDialog::OnSelectMember));
    const std::optional<ClubMemberRole> role = ctx->myRole ? std::optional(ctx->myRole->role) : std::nullopt;
    myRoleText->SetText(role ? Formatters::ClubRole(*role) : "");
    UpdateMyClubButtons(club->members, role);
    LoadInviteCandidates();
}

// An owner alone in the club may dissolve it; with two or more members the owner gets "Leave"
// instead. Members and admins always get "Leave". An empty role equals none of these, so neither
// button shows.
void MyClubDialog::UpdateMyClubButtons(const std::vector<ClubMember>& members, std::optional<ClubMemberRole> role) {
    const bool several = members.size() > 1;
    const bool owner = role == ClubMemberRole::OWNER;
    buttonRemoveClub->SetActive(owner && !several);
    buttonLeaveClub->SetActive(role == ClubMemberRole::MEMBER || role == ClubMemberRole::ADMIN || (owner && several));
    editDescriptionButton->SetActive(owner);
    invitePanel->SetActive(ctx->CanIManageClubMembers());
}

Task<> MyClubDialog::LoadInviteCandidates() {
    if (!ctx->CanIManageClubMembers())
        co_return;
    // The old rows stay until the answer is here. Clearing and filling then happen without a wait
    // between them, so two overlapping loads can not double the rows. A failed answer counts as an
    // empty list.
    const ProfileList online = co_await ctx->GetOnlinePlayersList();
    candidatesContent->DestroyChildren();
    for (const auto& player : online.value_or(ProfileList::value_type())) {
        if (!player || !ctx->CanInviteToClub(*player))
            continue;
        // The id and nick are copied into the action, which outlives this loop.
        candidateRowTemplate.Create(*candidatesContent)
            .Init(player->nick, Bind(this, [this, uid = player->uid, nick = player->nick] { Invite(uid, nick); }));
    }
}

Task<> MyClubDialog::Invite(UID player, std::string nick) {
    if (co_await Services::Get<MyClubService>()->InviteToTheClub(player))
        UIBaseElement::ShowSuccessPopUp("Invitation sent to " + nick + ".");
    else
        UIBaseElement::ShowErrorPopUp("Something went wrong");
}

void MyClubDialog::OnSelectMember(const ClubMember& member) {
    if (!ctx->myClub || !member.profile || !ctx->gameContext->CurrentPlayerProfile())
        return; // nothing is known of that player to act on
    const auto context = ClubMemberContext::Create(ctx->myClub, ctx->gameContext->CurrentPlayerProfile(),
                                                   member.profile, Services::Get<MyClubService>());
    // Refreshing pauses while the menu is open, so closing it loads the club at once.
    memberContextMenuWidget->Init(context, Bind(this, [this] { ShowMyClub(); }));
}

void MyClubDialog::StartRemoveClub() {
    UI().Open<AreYouSureDialogTriple>("Are you sure want remove your Club ?", Bind(this, &MyClubDialog::RemoveClub));
}

Task<> MyClubDialog::RemoveClub() {
    if (!co_await Services::Get<MyClubService>()->DeleteClub()) {
        UIBaseElement::ShowErrorPopUp("Something went wrong.");
        Close();
        co_return;
    }
    // The profile is fetched anew before the club, as in ShowMyClub, because it names the club the
    // player is in.
    co_await ctx->gameContext->GetPlayerProfile(true);
    co_await ctx->TryLoadMyClub();
    UIBaseElement::ShowSuccessPopUp("Club removed.");
    Close();
}

void MyClubDialog::LeaveClub() {
    UI().Open<AreYouSureDialogTriple>("Are you sure want leave this Club ?", Bind(this, &MyClubDialog::Leave));
}

Task<> MyClubDialog::Leave() {
    co_await Services::Get<MyClubService>()->LeaveClub();
    co_await ctx->gameContext->GetPlayerProfile(true);
    co_await ctx->TryLoadMyClub();
    Close();
}

void MyClubDialog::EditClubDescription() {
    UI().Open<ChangeClubDescriptionDialog>(WhenClosed(Bind(this,
                                                           [this] {
                                                               // This dialog becomes the active one again before it
                                                               // reloads.
                                                               UI().SetActiveDialog(this);
                                                               ShowMyClub();
                                                           })),
                                           ctx);
}

// The description

void ChangeClubDescriptionDialog::OnOpen() {
    layoutHelp->SetActive(false);
    layoutInput->SetActive(true);
    decriptionField->SetText(ctx->myClub ? ctx->myClub->description : std::string());
    // Called by hand so that textToSend and the counter match the field before anything is typed.
    OnTextChanged(decriptionField->GetText());
}

// Only counts; a text over the limit is kept whole.
void ChangeClubDescriptionDialog::OnTextChanged(const std::string& text) {
    textToSend = text;
    textSymbolsCounter->SetText(fmt::format("SYMBOLS: {0}/{1}", engine::TextLength(text), charactersLimit));
}

void ChangeClubDescriptionDialog::ToggleHelpViewAction() {
    const bool help = !layoutHelp->IsActive();
    layoutHelp->SetActive(help);
    layoutInput->SetActive(!help);
}

Task<> ChangeClubDescriptionDialog::SendChanges() {
    // Trimming serves this check alone: a text of spaces is refused, but any other is sent as
    // typed, outer spaces included.
    if (engine::Trim(textToSend).empty()) {
        ShowMessage("Please write something about your club.");
        co_return;
    }
    if (!ctx->CanIChangeClubDescription()) {
        ShowErrorPopUp("You do not have access to edit the description.");
        co_return;
    }
    if (co_await ctx->ChangeMyClubDescription(textToSend)) {
        ShowSuccessPopUp("Club Description has been successfully changed.");
        Close();
    } else {
        ShowErrorPopUp("Club Description was not changed, something went wrong.");
    }
}

} // namespace game
