/*
 * Runs the followers screens: list rows, the follow toggle, the block buttons and the widget that
 * shows both lists. The widget loads a record, then its two profile lists, and fills rows for the
 * open tab; a row sends its follow taps back to the widget, which calls the service. Whether
 * someone is followed or blocked is read from the player's own record, not from the record on
 * show. Answers can arrive after the screen has moved on, so the code after a wait compares uids,
 * load numbers or references before it touches the display.
 */
#include "game/social/followers/screens/followers_widget.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

constexpr double followButtonLockSeconds = 3;

std::shared_ptr<IFollowersService> Followers() {
    return Services::GetI<IFollowersService>();
}

} // namespace

// A row

void UIFollowerProfileItem::Init(Ref<UIFollowersWidget> widget, std::shared_ptr<SocialProfile> profile, bool isFollowed,
                                 Action onOpenProfile) {
    follower = std::move(profile);
    // Must be set before StatusFollowed, which compares it with the player's own uid.
    UserID = follower->uid;
    ShowSocialProfile(*follower);
    controller = widget;
    StatusFollowed(isFollowed);
    OnOpenProfileCallback = std::move(onOpenProfile);
}

void UIFollowerProfileItem::ShowSocialProfile(const SocialProfile& profile) {
    isOnlineImage->SetActive(profile.isOnline);
    userName->SetText(profile.nick);
    clubName->SetText(profile.club);
    // Only this label may be missing from a row; the other parts are used unchecked.
    if (presence)
        presence->SetText(profile.isOnline ? PresenceText(profile.presence) : "");
    const auto picture = profile.GetSpriteAvatar();
    Avatar->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
}

void UIFollowerProfileItem::StatusFollowed(bool isFollowed) {
    // Nobody follows themselves.
    const bool own = UserID == CurrentPlayerProvider::uid;
    unfollowButton->GetNode().SetActive(isFollowed && !own);
    followButton->GetNode().SetActive(!isFollowed && !own);
}

// Lasts until the next StatusFollowed, which sets both buttons again.
void UIFollowerProfileItem::HideFollowControlButtons() {
    followButton->GetNode().SetActive(false);
    unfollowButton->GetNode().SetActive(false);
}

void UIFollowerProfileItem::OpenOtherUserScreen() const {
    if (OnOpenProfileCallback)
        OnOpenProfileCallback();
}

void UIFollowerProfileItem::FollowUser() {
    followButton->interactable = false;
    if (controller)
        controller->FollowUser(*this);
    // Neither task is awaited, so the three seconds run from the tap and not from the server's
    // answer.
    Unlock(followButton);
}

void UIFollowerProfileItem::UnfollowUser() {
    unfollowButton->interactable = false;
    if (controller)
        controller->UnfollowUser(*this);
    Unlock(unfollowButton);
}

Task<> UIFollowerProfileItem::Unlock(Ref<Button> button) {
    co_await DelayUnscaled(followButtonLockSeconds);
    button->interactable = true;
}

// The toggle

void UIFollowUnfollowButton::Init(UID uid) {
    currentViewUID = std::move(uid);
    inited = true;
    isFollowedFromMe = Followers()->Data()->IsFollowedFromMe(currentViewUID);
    ShowButtons();
}

void UIFollowUnfollowButton::ShowButtons() const {
    const bool own = currentViewUID == CurrentPlayerProvider::uid;
    FollowButton->SetActive(!isFollowedFromMe && !own);
    UnfollowButton->SetActive(isFollowedFromMe && !own);
}

// OnEnable calls this, so Init has to come after the component is enabled; until then OnClick
// ignores taps.
void UIFollowUnfollowButton::HideButtons() {
    FollowButton->SetActive(false);
    UnfollowButton->SetActive(false);
    inited = false;
}

void UIFollowUnfollowButton::OnClick() {
    if (!inited)
        return;
    // Flipped before the request: from not followed, a tap shows Unfollow at once and sends a
    // follow.
    isFollowedFromMe = !isFollowedFromMe;
    ShowButtons();
    Send(isFollowedFromMe);
}

Task<> UIFollowUnfollowButton::Send(bool follow) {
    // A copy, because Init may point the button at another player during the wait. An answer for
    // the earlier player then changes nothing here.
    const UID uid = currentViewUID;
    const bool done = co_await (follow ? Follow(uid) : Unfollow(uid));
    if (done && uid == currentViewUID && onSent)
        onSent();
    // A refusal shows: the buttons follow the record, which the service has set back.
    if (!done && uid == currentViewUID) {
        isFollowedFromMe = Followers()->Data()->IsFollowedFromMe(uid);
        ShowButtons();
    }
}

// Blocking

void BlockUnblockWidget::Init(UID player, bool isBlocked, std::function<Task<>(UID)> onBlock,
                              std::function<Task<>(UID)> onUnblock) {
    uid = std::move(player);
    BlockUser = std::move(onBlock);
    UnblockUser = std::move(onUnblock);
    RefreshButton(isBlocked);
    LogInfo("Init block unblock widget {}", uid);
}

// Shows the action that is possible next, and neither button when the player looks at their own
// profile.
void BlockUnblockWidget::RefreshButton(bool isBlocked) const {
    const bool own = uid == CurrentPlayerProvider::uid;
    block->SetActive(!isBlocked && !own);
    unblock->SetActive(isBlocked && !own);
}

void BlockUnblockWidget::Block() {
    Change(BlockUser, true);
}

void BlockUnblockWidget::Unblock() {
    Change(UnblockUser, false);
}

Task<> BlockUnblockWidget::Change(std::function<Task<>(UID)> change, bool blocked) {
    RefreshButton(blocked);
    if (!change)
        co_return;
    co_await change(uid);
    // Read back from the record rather than assumed. After a refused block through the service,
    // its undo has removed the entry, so Block shows again.
    RefreshButton(Followers()->IsBlocked(uid));
}

// The lists

Task<> UIFollowersWidget::InitOther(UID uid, Callback<std::shared_ptr<SocialProfile>> onSelect) {
    onSelectProfileCallback = std::move(onSelect);
    myFollowersData = Followers()->Data();
    // Closes the window, so ShowRecord fills no rows until a tab is opened.
    SwitchTab(FollowersViewTab::NONE);
    ShowLoadingPanel(true);
    co_await Load(std::move(uid));
}

Task<> UIFollowersWidget::Load(UID uid) {
    // Each load takes the next number. If load 1 is still waiting when load 2 starts, load 1 finds
    // 2 in `loads` and stops, leaving the loading panel to load 2.
    const int load = ++loads;
    auto record = co_await Services::GetI<IFollowersOtherService>()->LoadAsync(uid);
    if (load != loads)
        co_return;
    if (!record) {
        ShowLoadingPanel(false);
        co_return;
    }
    if (followUnfollowButton) {
        followUnfollowButton->Init(uid);
        // A follow or unfollow changes the shown player's followers, so the same player is loaded
        // again.
        followUnfollowButton->onSent = Action(Bind(this, [this, uid] { Load(uid); })).Weak();
    }
    co_await ShowRecord(std::move(record));
}

Task<> UIFollowersWidget::InitMine(Callback<std::shared_ptr<SocialProfile>> onSelect) {
    // Asked afresh: others follow and leave the player without the service hearing of it.
    co_await InitOther(CurrentPlayerProvider::uid, std::move(onSelect));
}

Task<> UIFollowersWidget::ShowRecord(std::shared_ptr<FollowersData> record) {
    const int load = loads;
    followersProfiles = (co_await record->LoadFollowersProfiles()).list;
    followingProfiles = (co_await record->LoadFollowingProfiles()).list;
    if (load != loads)
        co_return;
    currentToViewFollowersData = std::move(record);
    // Made once, with the first record, and used again for later ones.
    if (!itemsPool)
        itemsPool.emplace(followersItemTemplate, itemsParentTransform);
    ShowFollowersCounters(*currentToViewFollowersData);
    ShowLoadingPanel(false);
    // After a reload the open tab has to be filled again; a closed window is filled when a tab
    // opens.
    if (IsWindowOpen())
        FillRows();
}

void UIFollowersWidget::ShowLoadingPanel(bool show) const {
    LoadingPanel->SetActive(show);
}

void UIFollowersWidget::ShowFollowersCounters(const FollowersData& record) {
    LogInfo("ShowFollowersCounters {}  {}", record.FollowersCount(), record.FollowingCount());
    followersLabel->SetText(fmt::format(fmt::runtime(formatFollowers), record.FollowersCount()));
    followingLabel->SetText(fmt::format(fmt::runtime(formatFollowing), record.FollowingCount()));
}

void UIFollowersWidget::SwitchTab(FollowersViewTab newTab) {
    // Without a record there is nothing to list, so any tab asked for becomes NONE.
    if (!currentToViewFollowersData) {
        FollowersWindow->SetActive(false);
        closeButton->SetActive(false);
        viewTab = FollowersViewTab::NONE;
        return;
    }
    ShowFollowersCounters(*currentToViewFollowersData);
    // A tap on the open tab renews the counters but keeps the rows. NONE passes on, so that hiding
    // switches everything off even when repeated.
    if (newTab == viewTab && newTab != FollowersViewTab::NONE)
        return;
    viewTab = newTab;
    FollowersWindow->SetActive(newTab != FollowersViewTab::NONE);
    closeButton->SetActive(newTab != FollowersViewTab::NONE);
    FollowersTabSelector->SetActive(newTab == FollowersViewTab::FOLLOWERS);
    FollowingTabSelector->SetActive(newTab == FollowersViewTab::FOLLOWING);
    if (newTab != FollowersViewTab::NONE)
        FillRows();
}

// Called only with a tab open, so any tab but FOLLOWERS means FOLLOWING.
void UIFollowersWidget::FillRows() {
    const auto& all = IsFollowersViewTabOffen() ? followersProfiles : followingProfiles;
    const auto mine = Followers()->Data();
    std::vector<std::shared_ptr<SocialProfile>> shown;
    // Missing profiles and blocked players are left out, while the counters use the record's full
    // lists. With five followers, one of them blocked, the counter says 5 and four rows appear.
    std::ranges::copy_if(all, std::back_inserter(shown),
                         [&](const auto& profile) { return profile && !IsBlockedByMe(profile->uid); });
    emptyText->GetNode().SetActive(shown.empty());
    itemsPool->InitItems(static_cast<int>(shown.size()), [&](int i, UIFollowerProfileItem& row) {
        // The callback holds its own pointer to the profile, because `shown` is gone once this
        // method returns.
        row.Init(*this, shown[i], mine->IsFollowedFromMe(shown[i]->uid), [this, profile = shown[i]] {
            if (onSelectProfileCallback)
                onSelectProfileCallback(profile);
        });
    });
}

Task<> UIFollowersWidget::FollowUser(Ref<UIFollowerProfileItem> row) {
    // Read before the wait, since the row may no longer exist when the answer comes; hence also
    // the test of `row` below.
    const UID uid = row->UserID;
    if (co_await Followers()->FollowUser(uid)) {
        if (row)
            row->StatusFollowed(true);
        if (myFollowersData)
            myFollowersData->FollowedUser(uid); // held once, whatever the service added already
    }
}

Task<> UIFollowersWidget::UnfollowUser(Ref<UIFollowerProfileItem> row) {
    const UID uid = row->UserID;
    // A refusal needs no repair in the row, which is changed only once the server has agreed.
    if (co_await Followers()->UnfollowUser(uid))
        if (row)
            row->StatusFollowed(false);
}

} // namespace game
