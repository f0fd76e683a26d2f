/*
 * Runs the social hub with its online players, liked cars, follow counts and club buttons, as well
 * as the player search and the shared ways to open a profile. The hub obtains a SocialContext on
 * opening and passes it to its widgets and on to the dialogs it opens. Lists and names are loaded
 * by coroutines that nobody awaits, so each fills its part of the screen when its answer comes.
 * The search dialog starts from the last request and result that the context holds.
 */
#include "game/social/profiles/screens/social_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/registries.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"
#include "game/multiplayer/party/party_service.h"
#include "game/social/clubs/screens/clubs_dialog.h"
#include "game/social/clubs/screens/my_club_dialog.h"
#include "game/social/followers/followers_service.h"
#include "game/social/profiles/screens/social_profile_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

void ShowAvatar(UiImage& image, const BaseProfile& profile) {
    const auto picture = profile.GetSpriteAvatar();
    image.sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
}

} // namespace

bool IsBlockedByMe(const UID& player) {
    return Services::GetI<IFollowersService>()->IsBlocked(player);
}

std::string PresenceText(const wire::RichPresence& presence) {
    using enum wire::PresenceStatus;
    std::string text = [&] {
        switch (presence.state) {
        case StatusGarage: return "In the garage";
        case StatusAutoDealer: return "At the dealer";
        case StatusTuning: return "Tuning a car";
        case StatusGarageEditor: return "Decorating the garage";
        case StatusLookingForRoom: return "Looking for a room";
        case StatusOffline: return "Offline";
        case StatusOnline: return "Online";
        case StatusPlayingGame: return "Driving in the city";
        case StatusDanceMode: return "Dancing";
        case StatusRace: return "Racing";
        case StatusHopping: return "Hopping";
        case StatusTrading: return "At the market";
        }
        // Reached by a value outside the cases above; such a player reads as online.
        return "Online";
    }();
    // Details follow the state after a dot, as in "Racing · Downtown"; empty ones add nothing.
    if (presence.details && !presence.details->empty())
        text += " · " + *presence.details;
    return text;
}

void OpenSocialProfile(std::shared_ptr<SocialContext> social, std::shared_ptr<SocialProfile> profile) {
    UI().OpenSingle<SocialProfileDialog>(std::move(social), std::move(profile));
}

void OpenSocialProfile(std::shared_ptr<SocialContext> social, UID player) {
    UI().OpenSingle<SocialProfileDialog>(std::move(social), std::move(player));
}

// For callers without a social context, such as the chat: one is obtained from the game context.
// An empty id opens nothing.
void OpenSocialProfile(UID player) {
    // The player is not shown to themselves as a stranger.
    if (player.IsNotEmpty() && player != CurrentPlayerProvider::uid)
        OpenSocialProfile(Container::Get<GameContext>()->CreateSocialContext(), std::move(player));
}

namespace {

/// A click on a line of the chat opens its writer's profile.
const bool chatLinesOpenProfiles = [] {
    // The assignment runs while the constant is initialized, during static initialization; the
    // constant's value is not read.
    ChatLineView::SenderOpener() = [](UID player) { OpenSocialProfile(std::move(player)); };
    return true;
}();

} // namespace

// The online list

void UIProfileViewWithActions::Init(std::shared_ptr<SocialProfile> shown, std::shared_ptr<PartyService> partyService,
                                    Action onOpenProfile) {
    profile = std::move(shown);
    party = std::move(partyService);
    OnOpenProfileCallback = std::move(onOpenProfile);
    ShowAvatar(*Avatar, *profile);
    userName->SetText(profile->nick);
    clubName->SetText(profile->club);
    presence->SetText(profile->isOnline ? PresenceText(profile->presence) : "");
    isOnlineImage->SetActive(profile->isOnline);
    // Decided afresh on every Init, so a button hidden by InviteToParty can come back when the row
    // is filled again.
    buttonInviteToParty->SetActive(party && party->IsInitialized());
}

void UIProfileViewWithActions::InviteToParty() {
    if (!party)
        return;
    party->Invite(profile->uid);
    buttonInviteToParty->SetActive(false);
}

void UIProfileViewWithActions::OpenOtherUserScreen() const {
    if (OnOpenProfileCallback)
        OnOpenProfileCallback();
}

void UISocialPlayersOnlineWidget::Init(std::shared_ptr<SocialContext> social, ProfileList online) {
    if (!itemsPool)
        itemsPool.emplace(rowTemplate, *content);
    std::vector<std::shared_ptr<SocialProfile>> others;
    // A null list is shown like an empty one. The player and those they blocked are dropped before
    // the choice between the list and the alternative panel, so a list of nobody else shows the
    // panel.
    if (online)
        std::ranges::copy_if(*online, std::back_inserter(others), [](const auto& p) {
            return p && p->uid != CurrentPlayerProvider::uid && !IsBlockedByMe(p->uid);
        });
    const bool any = !others.empty();
    list->SetActive(any);
    alternativePanel->SetActive(!any);
    const auto party = Services::Get<PartyService>();
    itemsPool->InitItems(static_cast<int>(others.size()), [&](int i, UIProfileViewWithActions& row) {
        // The row's callback holds its own copies of the context and the profile, because it runs
        // after this Init has returned.
        row.Init(others[i], party, [social, profile = others[i]] { OpenSocialProfile(social, profile); });
    });
}

// The liked cars

void UILikedVehicleItem::Init(const LikedVehicle& liked, Action select) {
    onSelect = std::move(select);
    ownerName->SetText("...");
    likedTime->SetText(Formatters::FormatUtcDateAgo(liked.time));
    ShowOwner(liked.uid);
}

// Takes the id by value, since the liked car belongs to the caller and may be gone when the
// profile arrives.
Task<> UILikedVehicleItem::ShowOwner(UID owner) {
    const auto profile = co_await LoadProfile(owner);
    ownerName->SetText(profile ? profile->nick : std::string("A former player"));
}

void UILikedVehicleItem::OnSelectVehicle() const {
    if (onSelect)
        onSelect();
}

void UILastLikedVehiclesWidget::Init(std::shared_ptr<SocialContext> social,
                                     std::optional<std::vector<LikedVehicle>> liked) {
    content->DestroyChildren();
    const bool any = liked && !liked->empty();
    emptyPanel->SetActive(!any);
    if (!any)
        return;
    for (const LikedVehicle& car : *liked)
        itemTemplate.Create(*content).Init(car, [social, owner = car.uid] { OpenSocialProfile(social, owner); });
}

// The hub

void UISocialDialog::OnOpen() {
    // Comes first: the club button and both loads below read it.
    social = ctx->CreateSocialContext();
    ShowMyClubButton(social->IsClubMember());
    ShowFollowCounts();
    // Both loads start without being awaited, so neither waits for the other's answer.
    ShowOnlinePlayers();
    ShowLastLikedVehicles();
}

// Shows what the service holds at this moment; a later change does not reach the labels by itself.
void UISocialDialog::ShowFollowCounts() {
    const auto data = Services::GetI<IFollowersService>()->Data();
    followersCount->SetText(std::to_string(data->FollowersCount()));
    followingCount->SetText(std::to_string(data->FollowingCount()));
}

Task<> UISocialDialog::ShowOnlinePlayers() {
    auto online = co_await social->GetOnlinePlayersList();
    playersOnlineWidget->Init(social, std::move(online));
}

Task<> UISocialDialog::ShowLastLikedVehicles() {
    auto liked = co_await social->GetLastLikedVehicles();
    likedVehiclesWidget->Init(social, std::move(liked));
}

void UISocialDialog::OpenSearchUsersDialog() {
    Close();
    // No closing callback is passed here, because the search dialog's BackButtonActions opens the
    // hub itself.
    UI().Open<SearchUsersDialog>(social);
}

void UISocialDialog::ShowMyClubButton(bool isClubMember) {
    btnMyClub->SetActive(isClubMember);
    btnCreateClub->SetActive(!isClubMember);
}

void UISocialDialog::OpenMyClubDialog() {
    Close();
    UI().Open<MyClubDialog>(WhenClosed(Bind(this, &UISocialDialog::BackToSocialDialog)), social);
}

void UISocialDialog::OpenCreateClubDialog() {
    Close();
    UI().Open<CreateClubDialog>(WhenClosed(Bind(this, &UISocialDialog::BackToSocialDialog)),
                                social->gameContext.Lock());
}

void UISocialDialog::OpenClubWindow() {
    Close();
    UI().Open<ClubsDialog>(WhenClosed(Bind(this, &UISocialDialog::BackToSocialDialog)), social);
}

// Given to the club dialogs as their closing callback. The hub closes before they open, so a new
// one is opened, and its OnOpen loads everything again.
void UISocialDialog::BackToSocialDialog() {
    UI().Open<UISocialDialog>(social->gameContext.Lock());
}

void UISocialDialog::BackButtonActions() {
    Close();
    UI().OpenByName("GarageDialog", ctx);
}

// The player search

void SearchNickItemView::Init(const std::string& nick, std::shared_ptr<Texture> avatar, bool deleted,
                              Action onLoadNextResults, Action onSelect) {
    OnLoadNextResults = std::move(onLoadNextResults);
    OnSelect = std::move(onSelect);
    isDeleted = deleted;
    // A view may lack the name or the picture, so each is checked before it is filled.
    if (textNick)
        textNick->SetText(nick);
    if (avatarImg)
        avatarImg->sprite = avatar ? Sprite::Of(avatar) : theme::SpriteOf(Icon::AccountCircle);
}

void SearchNickItemView::OpenSocialProfile() const {
    // One view type serves both as a search result and as the button for the next page;
    // nextResults decides which callback the press runs.
    const Action& action = nextResults ? OnLoadNextResults : OnSelect;
    if (action)
        action();
}

void SocialProfileSrollItemView::Init(UID player, Callback<std::shared_ptr<SocialProfile>> onSelect) {
    uid = std::move(player);
    onSelectCallback = std::move(onSelect);
    nickText->SetText("...");
    LoadProfile();
}

Task<> SocialProfileSrollItemView::LoadProfile() {
    // Qualified, because the plain name would find this member, which takes no argument.
    FillData(co_await game::LoadProfile(uid));
}

void SocialProfileSrollItemView::FillData(std::shared_ptr<SocialProfile> loaded) {
    if (!loaded)
        return GetNode().SetActive(false);
    profile = std::move(loaded);
    nickText->SetText(profile->nick);
    // A deleted account keeps its row, greyed, so that a press can offer to unfollow it.
    isDeleted = profile->isDeleted;
    if (isDeleted)
        nickText->color = Color(0.5f, 0.5f, 0.5f, 1);
    ShowAvatar(*avatarImg, *profile);
}

// A press before the profile has come does nothing. After that it passes the profile on, or, for a
// deleted account, asks first and unfollows on confirmation.
void SocialProfileSrollItemView::OpenSocialProfile() {
    if (!profile)
        return;
    if (!isDeleted) {
        if (onSelectCallback)
            onSelectCallback(profile);
        return;
    }
    UI().Open<AreYouSureDialog>("This account is deleted, do you want to remove unfollow it ?",
                                Bind(this, [this] { Unfollow(); }));
}

Task<> SocialProfileSrollItemView::Unfollow() {
    if (co_await Services::GetI<IFollowersService>()->UnfollowUser(uid))
        ShowSuccessMessage("Unfollow action was successful!");
}

// Restores the last search without a new request: nickname, offset and result come from the
// context. The offset is needed because LoadNextResults counts on from it.
void SearchUsersDialog::OnOpen() {
    serchInput->SetTextSilently(ctx->searchPlayersByNicknameLastRequest);
    counterResults = ctx->searchPlayersByNicknameLastRequestIndex;
    UpdateContent(ctx->GetLastSearchPlayersResult());
}

void SearchUsersDialog::Search() {
    counterResults = 0;
    Search(serchInput->GetText(), 0);
}

void SearchUsersDialog::LoadNextResults() {
    // The page moves on only when it has come: a failed request leaves the press to be made again.
    Search(serchInput->GetText(), counterResults + limitresults);
}

Task<> SearchUsersDialog::Search(std::string findNick, int indexFrom) {
    const ProfileList found = co_await ctx->SearchPlayersByNickname(findNick, indexFrom);
    if (!found)
        co_return;
    // With pages of 20, for example, a shown offset of 20 makes the next press ask for 40.
    counterResults = indexFrom;
    UpdateContent(*found);
}

void SearchUsersDialog::UpdateContent(const std::vector<std::shared_ptr<SocialProfile>>& nicknames) {
    content->DestroyChildren();
    // An empty result is announced only when the field holds text, so a dialog without a search
    // stays blank.
    emptyText->GetNode().SetActive(nicknames.empty() && !serchInput->GetText().empty());
    if (nicknames.empty())
        return;
    for (const auto& profile : nicknames) {
        if (!profile || profile->isDeleted || IsBlockedByMe(profile->uid))
            continue;
        nickViewTemplate.Create(*content).Init(profile->nick, profile->GetSpriteAvatar(), false,
                                               Bind(this, &SearchUsersDialog::LoadNextResults),
                                               Bind(this, [this, profile] { SelectProfile(profile); }));
    }
    // Counts the page as received, not the rows shown: with a limit of 20, a page of 20 with 3
    // skipped gives 17 rows and still the button. A shorter page is taken as the last.
    if (static_cast<int>(nicknames.size()) == limitresults) {
        SearchNickItemView& next = nextResultsButtonTemplate.Create(*content);
        next.nextResults = true;
        next.Init("", nullptr, false, Bind(this, &SearchUsersDialog::LoadNextResults), {});
    }
}

void SearchUsersDialog::SelectProfile(std::shared_ptr<SocialProfile> profile) {
    LogInfo("Select Profile: {0}:{1}", profile->nick, profile->uid);
    OpenSocialProfile(ctx, std::move(profile));
}

// Replaces the search results with players known only by id, so each row loads its own profile.
// Deleted accounts stay listed here, greyed, unlike in a search.
void SearchUsersDialog::LoadRecentlyPlayedWith() {
    content->DestroyChildren();
    emptyText->GetNode().SetActive(false);
    for (const UID& uid : ctx->RecentlyPlayedWith()) {
        LogInfo("Recently player : {}", uid);
        InstancePlayerItem(uid);
    }
}

void SearchUsersDialog::InstancePlayerItem(const UID& uid) {
    // The reference is tested at the press, because the dialog may be gone by then; the player's
    // own entry opens nothing.
    gameFriendTemplate.Create(*content).Init(uid, [self = Ref<SearchUsersDialog>(*this)](auto profile) {
        if (self && profile->uid != CurrentPlayerProvider::uid)
            self->SelectProfile(std::move(profile));
    });
}

void SearchUsersDialog::BackButtonActions() {
    UI().Open<UISocialDialog>(ctx->gameContext.Lock());
    Close();
}

} // namespace game
