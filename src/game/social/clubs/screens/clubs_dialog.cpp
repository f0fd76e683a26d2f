/*
 * Draws the club browser, its list of invitations and requests, and the dialog that founds a club.
 * Requests are coroutines, so the screen can change while one waits: searches and refreshes carry
 * a running number, and club loads and name checks compare the name, to drop answers that came too
 * late. An open club page and the invitation list also poll, and rebuild their rows only when the
 * serialized data differs from what was drawn. Joining or founding a club reloads the player's
 * profile first and then tells the browser, which swaps its buttons by the player's membership.
 */
#include "game/social/clubs/screens/clubs_dialog.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/prices/price_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/social/clubs/club_service.h"
#include "game/social/clubs/screens/my_club_dialog.h"
#include "game/ui/formatting/formatters.h"

namespace game {

void SearchClubItemView::Init(const std::string& clubName, int members, Action onOpen) {
    clubNameText->SetText(clubName);
    membersCountText->SetText(fmt::format("{}/{}", members, ClubData::MaxMembersCount()));
    open = std::move(onOpen);
}

// The row keeps its own copy of the member, since the list it came from may be gone when the press
// comes. A null profile gives the name "Unknown player".
void ClubMemberItemView::Init(const ClubMember& shown, Callback<const ClubMember&> onSelect) {
    member = shown;
    onPlayerSelectCallback = std::move(onSelect);
    isOnlineImage->SetActive(member.isOnline);
    nickText->SetText(member.profile ? member.profile->nick : std::string("Unknown player"));
    ShowRole(member.role);
}

// At most one mark is lit: NOT_A_MEMBER lights none of the three.
void ClubMemberItemView::ShowRole(ClubMemberRole role) {
    roleText->SetText(std::string(EnumName(role)));
    checkboxOwner->SetActive(role == ClubMemberRole::OWNER);
    checkboxAdmin->SetActive(role == ClubMemberRole::ADMIN);
    checkboxMember->SetActive(role == ClubMemberRole::MEMBER);
}

void ClubMemberItemView::OpenSocialProfile() const {
    if (onPlayerSelectCallback)
        onPlayerSelectCallback(member);
}

// Invitations

void ClubRequestItemView::Init(InvitesAndRequestsWidget& owner, bool isIncoming, ClubInvite shown,
                               std::string ownClub) {
    // Init leaves the sentence and the buttons alone; they need the player's profile, so FillData
    // sets them once it has been loaded.
    widget = owner;
    incoming = isIncoming;
    invite = std::move(shown);
    myClub = std::move(ownClub);
    ageText->SetText(Formatters::FormatUtcDateAgo(invite.invitedAt));
}

// Three kinds of row come out of incoming and IsRequestToJoin: an invitation received (confirm,
// Decline), a request to the player's club (invite, Refuse) and an invitation the club sent
// (Withdraw alone). A deleted player's row turns grey and loses the confirm and invite buttons, so
// it can just be removed. A null profile counts as not deleted and is called "A player".
void ClubRequestItemView::FillData(const std::shared_ptr<SocialProfile>& profile) {
    const std::string nick = profile ? profile->nick : std::string("A player");
    const bool deleted = profile && profile->isDeleted;
    requestText->color = deleted ? Color(0.5f, 0.5f, 0.5f, 1) : requestText->color;
    const bool request = IsRequestToJoin(invite);
    confirmButton->SetActive(incoming && !deleted);
    inviteButton->SetActive(!incoming && request && !deleted);
    deleteLabel->SetText(incoming ? "Decline" : request ? "Refuse" : "Withdraw");
    // Names and clubs keep to letters, digits, '.' and '_' on the server, so they cannot open a tag of their own.
    if (incoming)
        requestText->SetText(
            fmt::format("<b>{}</b> invites you to join <color=#FFF078FF>{}</color> club.", nick, invite.clubName));
    else if (request)
        requestText->SetText(
            fmt::format("<b>{}</b> asks to join the <color=#FFF078FF>{}</color> club.", nick, invite.clubName));
    else
        requestText->SetText(fmt::format("You sent <b>{}</b> invitation to join the <color=#FFF078FF>{}</color> club.",
                                         nick, invite.clubName));
}

// Joining is sent only if the player had no club when the row was built. myClub is a copy from
// that time; RefreshRequests builds new rows when the club name changes.
void ClubRequestItemView::ConfirmRequest() {
    if (myClub.empty())
        widget->ConfirmClubRequestAction(invite);
    else if (engine::EqualsIgnoringCase(myClub, invite.clubName))
        ShowErrorMessage("You are already a member of this club");
    else
        ShowErrorMessage(
            fmt::format("Before joining {} club you have to leave current {} club", invite.clubName, myClub));
}

void ClubRequestItemView::InviteRequester() {
    widget->InviteRequesterAction(invite);
}

void ClubRequestItemView::DeleteRequest() {
    // An invitation received is the player's own to reject; the other kinds belong to the club,
    // hence the negated flag.
    widget->DeleteClubRequestAction(invite, !incoming);
}

void InvitesAndRequestsWidget::Init(std::shared_ptr<SocialContext> context, Action membershipChanged) {
    social = std::move(context);
    onMembershipChanged = std::move(membershipChanged);
    RefreshRequests();
}

// The wait runs from the last answer, as lastRefreshAt is set again when the lists arrive, and no
// poll starts while a refresh is out. A refresh asked for by an action waits for neither.
void InvitesAndRequestsWidget::Update() {
    // Invitations and requests come while the list is open; it looks again now and then.
    if (social && !refreshing && Time::UnscaledNow() - lastRefreshAt >= refreshSeconds)
        RefreshRequests();
}

Task<> InvitesAndRequestsWidget::RefreshRequests() {
    // With refresh 1 waiting, an action may start refresh 2. Refresh 1 then finds 1 != 2 and stops
    // without clearing refreshing, which refresh 2 clears when its own lists arrive.
    const int refresh = ++refreshes;
    refreshing = true;
    lastRefreshAt = Time::UnscaledNow();
    const ClubInvites sent = co_await Services::Get<MyClubService>()->GetClubRequestsAdmin();
    const ClubInvites received = co_await Services::Get<ClubService>()->GetIncomingClubRequests();
    if (refresh != refreshes)
        co_return;
    refreshing = false;
    lastRefreshAt = Time::UnscaledNow();
    // The club name heads the compared text because each row holds it for ConfirmRequest: joining
    // or leaving a club must rebuild the rows even if the lists are the same. A list that failed
    // to load counts as empty here and below.
    std::string now = social->MyClubName();
    for (const auto* list : {&sent, &received})
        for (const ClubInvite& invite : list->value_or(std::vector<ClubInvite>()))
            now += "|" + ToJsonText(invite);
    // A widget's first refresh gets past this, as shown starts as nullopt, which equals no string;
    // so even an empty list sets the badge and the empty text.
    if (now == shown)
        co_return;
    shown = std::move(now);
    loadingLayout->SetActive(true);

    // Both lists share one badge: 2 sent and 1 received show 3.
    const size_t count = (sent ? sent->size() : 0) + (received ? received->size() : 0);
    hasMessages = count > 0;
    countPanel->SetActive(hasMessages);
    countText->SetText(std::to_string(count));
    emptyText->GetNode().SetActive(!hasMessages);
    content->DestroyChildren();
    const std::string myClub = social->MyClubName();
    // Each row waits for its player's profile in its place, so the list keeps the server's order.
    std::vector<std::pair<Ref<ClubRequestItemView>, UID>> rows;
    const auto add = [&](const ClubInvite& invite, bool incoming) {
        ClubRequestItemView& row = rowTemplate.Create(*content);
        row.Init(*this, incoming, invite, myClub);
        // The profile wanted is the other party's: the inviter for an invitation received, and the
        // invited or asking player otherwise.
        rows.emplace_back(row, incoming ? invite.inviterUID : invite.uid);
    };
    for (const ClubInvite& invite : sent.value_or(std::vector<ClubInvite>()))
        add(invite, false);
    for (const ClubInvite& invite : received.value_or(std::vector<ClubInvite>()))
        add(invite, true);
    for (const auto& [row, uid] : rows) {
        const auto profile = co_await LoadProfile(uid);
        if (refresh != refreshes)
            co_return;
        if (row)
            row->FillData(profile);
    }
    loadingLayout->SetActive(false);
}

// The invite is taken by value, as in the two actions below: a refresh may destroy the row that
// owns the original while the request waits.
Task<> InvitesAndRequestsWidget::ConfirmClubRequestAction(ClubInvite invite) {
    if (co_await Services::Get<ClubService>()->ConfirmClubRequest(invite)) {
        // The club is the profile's to name: every screen goes on from the profile that is loaded now.
        co_await social->gameContext->GetPlayerProfile(true);
        // Needs the fresh profile above, and must be finished before onMembershipChanged, whose
        // handler reads the membership from the same context.
        co_await social->TryLoadMyClub();
        ShowSuccessPopUp("Congratulations on joining the club");
        if (onMembershipChanged)
            onMembershipChanged();
        RefreshRequests();
    } else {
        ShowErrorPopUp("Something went wrong with joining to the club");
    }
}

Task<> InvitesAndRequestsWidget::DeleteClubRequestAction(ClubInvite invite, bool clubManagerRequest) {
    const bool done = clubManagerRequest ? co_await Services::Get<MyClubService>()->DeleteClubRequest(invite)
                                         : co_await Services::Get<ClubService>()->RejectRequest(invite);
    if (done)
        ShowSuccessPopUp("Successful deleted");
    else
        ShowErrorPopUp("Something went wrong");
    RefreshRequests();
}

Task<> InvitesAndRequestsWidget::InviteRequesterAction(ClubInvite invite) {
    if (co_await Services::Get<MyClubService>()->InviteToTheClub(invite.uid))
        ShowSuccessPopUp("Invitation sent.");
    else
        ShowErrorPopUp("Something went wrong");
    RefreshRequests();
}

// The browser

void ClubsDialog::OnOpen() {
    category = ClubDialogCategory::SEARCH;
    UpdateCheckboxes();
    UpdateClubButtons();
    invitesWidget->Init(ctx, Bind(this, &ClubsDialog::UpdateClubButtons));
    SearchFrom("", 0);
}

void ClubsDialog::BackButtonActions() {
    if (category == ClubDialogCategory::CLUB || category == ClubDialogCategory::OTHER_CLUB)
        return ShowClubsSearch();
    Close();
}

void ClubsDialog::UpdateCheckboxes() {
    const bool page = category == ClubDialogCategory::CLUB || category == ClubDialogCategory::OTHER_CLUB;
    checkboxClub->SetActive(page);
    checkboxSearchClubs->SetActive(category == ClubDialogCategory::SEARCH);
    clubPanel->SetActive(page);
    searchClubsPanel->SetActive(category == ClubDialogCategory::SEARCH);
}

void ClubsDialog::UpdateClubButtons() {
    const bool member = ctx->IsClubMember();
    myClubButton->SetActive(member);
    createClubButton->SetActive(!member);
}

void ClubsDialog::OnReturn() {
    // A club may have been founded, joined, left or dissolved meanwhile.
    UpdateClubButtons();
    // Repeats the page that was shown, not the text now in the input field.
    SearchFrom(searchedText, counterResults);
}

void ClubsDialog::SearchClubs() {
    ShowClubsSearch();
}

void ClubsDialog::ShowClub() {
    // openedClubName outlives the return to the search, so this tab brings back the last page
    // opened. With none opened yet it stays on the search.
    category = ClubLoaded() ? ClubDialogCategory::CLUB : ClubDialogCategory::SEARCH;
    UpdateCheckboxes();
}

void ClubsDialog::ShowClubsSearch() {
    category = ClubDialogCategory::SEARCH;
    UpdateCheckboxes();
}

void ClubsDialog::Search() {
    SearchFrom(serchClubInput->GetText(), 0);
}

void ClubsDialog::LoadNextResults() {
    // Offsets count clubs, not pages: from 0 the next is 50, then 100. counterResults moves when
    // the answer arrives, so pressing twice before that asks for 50 twice.
    SearchFrom(searchedText, counterResults + searchlimitresults);
}

Task<> ClubsDialog::SearchFrom(std::string clubName, int indexFrom) {
    const int search = ++searches;
    searchStatus->SetText("Searching...");
    const std::optional<ClubList> list = co_await Services::Get<ClubService>()->SearchClubAsync(clubName, indexFrom);
    if (search != searches)
        co_return;
    if (!list) {
        // The page shown stays, and so does its place: the next press asks for the same page again.
        searchStatus->SetText("The clubs could not be loaded. Try again.");
        co_return;
    }
    searchedText = std::move(clubName);
    counterResults = indexFrom;
    searchStatus->SetText(!list->empty()         ? ""
                          : searchedText.empty() ? "There is no club yet."
                                                 : "No club has that name.");
    UpdateSearchContent(*list);
}

void ClubsDialog::UpdateSearchContent(const ClubList& list) {
    searchClubContent->DestroyChildren();
    // The callback captures a copy of the name, since list is gone by the time a row is pressed.
    for (const ClubAndMembersCountDTO& club : list)
        searchRowTemplate.Create(*searchClubContent)
            .Init(club.clubName, club.members, Bind(this, [this, name = club.clubName] { OpenClubWindow(name); }));
    // A full page of 50 may have a successor; 49 or fewer is the last. When the clubs end exactly
    // at 50, the next page comes back empty.
    if (std::ssize(list) == searchlimitresults)
        nextResultsTemplate.Create(*searchClubContent).nextResultsAction = Bind(this, &ClubsDialog::LoadNextResults);
    if (searchScroll)
        searchScroll->SetNormalizedPosition({0, 1}); // a new page is read from its top
}

Task<> ClubsDialog::OpenClubWindow(std::string clubName) {
    if (ctx->IsClubMember() && engine::EqualsIgnoringCase(clubName, ctx->MyClubName()))
        co_return MyClub(); // the own club is run from its own screen
    category = ClubDialogCategory::OTHER_CLUB;
    // Set before the load: LoadClub compares against it to tell whether its answer is still
    // wanted. Clearing shownClub forces a redraw, since the old rows are removed here and an
    // unchanged club would otherwise be skipped.
    openedClubName = clubName;
    shownClub.clear();
    clubNameText->SetText(clubName);
    descriptionText->SetText("");
    membersCountText->SetText("");
    clubMembersContent->DestroyChildren();
    buttonAskToJoin->SetActive(false);
    buttonEditDescripton->SetActive(false);
    UpdateCheckboxes();
    LogInfo("Open club : {}", clubName);
    loading->SetActive(true);
    co_await LoadClub(std::move(clubName));
    loading->SetActive(false);
}

// The two seconds start at the last answer, because LoadClub sets lastLoadAt when the reply is in,
// and loadingClub keeps a second poll from starting on top of a slow one.
void ClubsDialog::Update() {
    // Another club's page follows its members while it is shown.
    if (category == ClubDialogCategory::OTHER_CLUB && ClubLoaded() && !loadingClub &&
        Time::UnscaledNow() - lastLoadAt >= InvitesAndRequestsWidget::refreshSeconds)
        LoadClub(openedClubName);
}

Task<> ClubsDialog::LoadClub(std::string clubName) {
    loadingClub = true;
    const std::shared_ptr<ClubData> club = co_await Services::Get<ClubService>()->GetClubByName(clubName);
    loadingClub = false;
    lastLoadAt = Time::UnscaledNow();
    if (clubName != openedClubName)
        co_return; // another page was opened meanwhile
    if (!club) {
        // Forgets what was drawn, so the next load that succeeds redraws over this message even if
        // the club is unchanged.
        shownClub.clear();
        descriptionText->SetText("This club could not be loaded. It may have been dissolved.");
        co_return;
    }
    std::string now = ToJsonText(static_cast<const wire::ClubData<ClubMember>&>(*club));
    if (now == shownClub)
        co_return;
    shownClub = std::move(now);
    InstantiateClubData(*club);
}

void ClubsDialog::InstantiateClubData(const ClubData& club) {
    LoadedClubMembers = club.members;
    currentClubDescription = club.description;
    descriptionText->SetText(club.description.empty() ? "This club has not described itself yet." : club.description);
    membersCountText->SetText(fmt::format("{}/{} members, founded {}", club.MembersCount(), ClubData::MaxMembersCount(),
                                          Formatters::FormatUtcDateAgo(club.createdAt)));
    clubMembersContent->DestroyChildren();
    isMyClubOpened = ClubLoaded() && engine::EqualsIgnoringCase(openedClubName, ctx->MyClubName());
    // Tells that the player owns a club, not that it is this one; the edit button therefore needs
    // isMyClubOpened as well.
    isOwner = ClubLoaded() && ctx->myRole && ctx->myRole->role == ClubMemberRole::OWNER;
    buttonEditDescripton->SetActive(isOwner && isMyClubOpened);
    // Offered only to a player without a club and while a place is free: 9 of 10 shows it, 10 of
    // 10 hides it.
    buttonAskToJoin->SetActive(!ctx->IsClubMember() && club.MembersCount() < ClubData::MaxMembersCount());
    for (const ClubMember& member : club.members)
        memberRowTemplate.Create(*clubMembersContent).Init(member, {}); // a player's profile has no screen yet
}

void ClubsDialog::MyClub() {
    if (!ctx->IsClubMember())
        return;
    UI().SetActiveDialog(this);
    UI().Open<MyClubDialog>(WhenClosed(Bind(this, &ClubsDialog::OnReturn)), ctx);
}

void ClubsDialog::CreateClub() {
    if (ctx->IsClubMember())
        return ShowErrorMessage("Before creating club you have to leave current " + ctx->MyClubName() + " Club");
    UI().SetActiveDialog(this);
    // Runs when the dialog closes, whether or not a club was founded, so membership decides
    // whether to go on to the club's screen.
    UI().Open<CreateClubDialog>(WhenClosed(Bind(this,
                                                [this] {
                                                    UpdateClubButtons();
                                                    if (ctx->IsClubMember())
                                                        MyClub();
                                                })),
                                ctx->gameContext.Lock());
}

Task<> ClubsDialog::AskToJoin() {
    // Copied because another page may be opened while the request waits; the message must name the
    // club that was asked.
    const std::string club = openedClubName;
    if (co_await Services::Get<ClubService>()->AskToJoin(club)) {
        buttonAskToJoin->SetActive(false);
        ShowSuccessMessage("Your request was sent to the " + club + " club.");
    } else {
        ShowErrorMessage("Something went wrong.");
    }
}

void ClubsDialog::EditClubDescription() {
    UI().Open<ChangeClubDescriptionDialog>(WhenClosed(Bind(this, [this] { LoadClub(openedClubName); })), ctx);
}

// Founding

void CreateClubDialog::OnOpen() {
    UpdateSubmitButton(false);
    clubField->SetTextSilently("");
    club.clear();
    errorSuccesPanel->SetActive(false);
    checkClubButton->SetActive(false);
    symbolsLimitText->SetText(fmt::format("SYMBOLS: 0/{}", charactersLimit));
    GetPriceOfCreation();
}

Task<> CreateClubDialog::GetPriceOfCreation() {
    createClubPriceText->SetText("...");
    const auto price = co_await Services::Get<PriceService>()->GetClubCreationPrice();
    if (!price) {
        createClubPriceText->SetText("Price unknown");
        co_return;
    }
    priceOfClubCreation = price->gold;
    createClubPriceText->SetText(std::to_string(priceOfClubCreation));
}

void CreateClubDialog::OnChangeValue(const std::string& value) {
    club = value;
    symbolsLimitText->SetText(fmt::format("SYMBOLS: {}/{}", engine::TextLength(value), charactersLimit));
    CheckNickname();
}

// Length is tested before characters, and the first broken rule sets the message. Lengths from 3
// to 24 pass, so "a.b" is accepted while "ab" and "a-b" are refused. Passing shows the check
// button but does not enable submit.
bool CreateClubDialog::CheckNickname() {
    const auto refuse = [this](const std::string& text) {
        checkClubButton->SetActive(false);
        ErrorMessage(text);
        UpdateSubmitButton(false);
        return false;
    };
    const size_t length = engine::TextLength(club);
    if (length > charactersLimit)
        return refuse(fmt::format("Reached symbols limit, need less then {0} symbols", charactersLimit));
    if (length < 3)
        return refuse("Too short name, need more then 3 symbols");
    // isalnum takes an unsigned char value; passing it a negative char is undefined behaviour,
    // hence the cast.
    if (!std::ranges::all_of(
            club, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'; }))
        return refuse("You can only use Latin characters and numbers, dot and underscore");
    checkClubButton->SetActive(true);
    errorSuccesPanel->SetActive(false);
    return true;
}

Task<> CreateClubDialog::CheckOnServer() {
    if (!CheckNickname())
        co_return;
    // The name asked about is kept, because the field can change while the server answers: a reply
    // for "club" says nothing about "club2".
    const std::string name = club;
    const bool free = co_await Services::Get<ClubService>()->CheckClubNameIsBusy(name);
    if (name != club)
        co_return; // typed on meanwhile
    if (free) {
        SuccessMessage("CLUB NAME is Available, you can use it.");
        UpdateSubmitButton(true);
    } else {
        UpdateSubmitButton(false);
        ErrorMessage("This CLUB NAME is already used by another player.");
    }
}

Task<> CreateClubDialog::CreateClub() {
    if (!submitEnabled)
        co_return;
    if (!Services::Get<CurrencyService>()->CanBuyWithGold(priceOfClubCreation)) {
        ErrorMessage("You need more gold to create a club.");
        co_return;
    }
    UpdateSubmitButton(false); // one club for one press
    const std::string name = club;
    if (!co_await Services::Get<ClubService>()->CreateClub(name)) {
        ErrorMessage("Can't create the club, something went wrong.");
        UpdateSubmitButton(true);
        co_return;
    }
    // Finished before Close, because closing runs the browser's handler, which looks at the
    // membership.
    co_await ctx->GetPlayerProfile(true); // the new club's name, and the gold it cost
    Close();
    ShowSuccessPopUp("Club created : " + name); // over the club's own screen, which the browser opens now
}

void CreateClubDialog::UpdateSubmitButton(bool active) {
    submitEnabled = active;
    // submitEnabled is kept apart from the button, so CreateClub refuses even when no button is
    // found here.
    if (const Ref<engine::Button> button = submitGroup->GetComponentInChildren<engine::Button>())
        button->interactable = active;
}

void CreateClubDialog::ErrorMessage(const std::string& text) {
    errorSuccesPanel->SetActive(true);
    errorIcon->SetActive(true);
    succesIcon->SetActive(false);
    errorSuccesText->SetText(text);
}

void CreateClubDialog::SuccessMessage(const std::string& text) {
    errorSuccesPanel->SetActive(true);
    errorIcon->SetActive(false);
    succesIcon->SetActive(true);
    errorSuccesText->SetText(text);
}

} // namespace game
