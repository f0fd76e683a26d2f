#pragma once

#include "game/social/followers/followers_service.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace engine {
class Button;
class UiImage;
class UiText;
} // namespace engine

namespace game {

class UIFollowersWidget;

/// One player in a list: picture, name, club, what they are doing, and a follow or unfollow button.
/// A tap on the row runs what it was given, which as a rule opens that player's profile.
class UIFollowerProfileItem : public Component {
public:
    static void Layout(UIFollowerProfileItem& item);

    void Init(Ref<UIFollowersWidget> widget, std::shared_ptr<SocialProfile> profile, bool isFollowed,
              Action onOpenProfile);
    void ShowSocialProfile(const SocialProfile& profile);
    void StatusFollowed(bool isFollowed);
    void HideFollowControlButtons();
    void OpenOtherUserScreen() const;
    /// The button stays locked for three seconds whatever the answer, against repeated taps.
    void FollowUser();
    void UnfollowUser();

    UID UserID;
    std::shared_ptr<SocialProfile> follower;

    Ref<Button> followButton;
    Ref<Button> unfollowButton;
    Ref<UiText> clubName;
    Ref<UiText> userName;
    Ref<UiText> presence;
    Ref<UiText> note; ///< a line more, hidden unless a kind of row uses it
    Ref<UiImage> Avatar;
    Ref<Node> isOnlineImage;
    Action OnOpenProfileCallback;

private:
    Task<> Unlock(Ref<Button> button);

    Ref<UIFollowersWidget> controller;
};

/// The follow toggle for the player whose profile is shown. It shows the request at once, and goes back if the server
/// refuses it.
class UIFollowUnfollowButton final : public Component {
public:
    static void Layout(UIFollowUnfollowButton& button);

    void Init(UID uid);
    void OnClick();
    void ShowButtons() const;
    void HideButtons();

    Ref<Node> FollowButton;
    Ref<Node> UnfollowButton;
    /// Once the server has taken a follow or an unfollow, which changes the shown player's followers.
    Action onSent;

private:
    void OnEnable() override { HideButtons(); }
    Task<> Send(bool follow);

    UID currentViewUID;
    bool inited = false;
    bool isFollowedFromMe = false;
};

/// Block or unblock the player whose profile is shown. The state shown is the player's record once the server has
/// answered, so a refusal shows at once.
class BlockUnblockWidget final : public Component {
public:
    static void Layout(BlockUnblockWidget& widget);

    void Init(UID uid, bool isBlocked, std::function<Task<>(UID)> onBlock, std::function<Task<>(UID)> onUnblock);
    void RefreshButton(bool isBlocked) const;
    void Block();
    void Unblock();

    Ref<Node> block;
    Ref<Node> unblock;

private:
    Task<> Change(std::function<Task<>(UID)> change, bool blocked);

    UID uid;
    std::function<Task<>(UID)> BlockUser;
    std::function<Task<>(UID)> UnblockUser;
};

/// A player's followers and whom they follow: two counters, and a window with a tab for each list.
class UIFollowersWidget : public UIBaseWidget {
public:
    enum class FollowersViewTab { NONE, FOLLOWERS, FOLLOWING };

    static void Layout(UIFollowersWidget& widget);

    using UIBaseWidget::Init;
    void Init(Callback<std::shared_ptr<SocialProfile>> onSelect) { onSelectProfileCallback = std::move(onSelect); }
    /// Another player's lists. While they load the loading panel shows; it goes also when they fail.
    Task<> InitOther(UID uid, Callback<std::shared_ptr<SocialProfile>> onSelect);
    /// The player's own lists, as the server has them now.
    Task<> InitMine(Callback<std::shared_ptr<SocialProfile>> onSelect);
    void SwitchTab(FollowersViewTab newTab);
    void ShowFollowersCounters(const FollowersData& record);
    bool IsFollowersViewTabOffen() const { return viewTab == FollowersViewTab::FOLLOWERS; }
    void ShowLoadingPanel(bool show) const;

    void OpenTabFollowers() { SwitchTab(FollowersViewTab::FOLLOWERS); }
    void OpenTabFollowing() { SwitchTab(FollowersViewTab::FOLLOWING); }
    void HideFollowersWindow() { SwitchTab(FollowersViewTab::NONE); }
    bool IsWindowOpen() const { return viewTab != FollowersViewTab::NONE; }

    Task<> FollowUser(Ref<UIFollowerProfileItem> row);
    Task<> UnfollowUser(Ref<UIFollowerProfileItem> row);

    Ref<Node> LoadingPanel;
    Ref<UIFollowUnfollowButton> followUnfollowButton; ///< optional
    Ref<Node> FollowersWindow;
    Ref<Node> closeButton;
    Ref<UiText> followersLabel;
    Ref<UiText> followingLabel;
    Ref<Node> FollowersTabSelector;
    Ref<Node> FollowingTabSelector;
    Ref<Node> itemsParentTransform;
    Ref<UiText> emptyText;
    ItemTemplate<UIFollowerProfileItem> followersItemTemplate = &UIFollowerProfileItem::Layout;
    std::string formatFollowers = "{0} followers";
    std::string formatFollowing = "{0} following";
    FollowersViewTab viewTab = FollowersViewTab::NONE;

    std::shared_ptr<FollowersData> myFollowersData;
    std::shared_ptr<FollowersData> currentToViewFollowersData;

private:
    /// Loads the player's lists and shows them, and the counters, as they are now.
    Task<> Load(UID uid);
    Task<> ShowRecord(std::shared_ptr<FollowersData> record);
    void FillRows();

    std::optional<UIItemsPool<UIFollowerProfileItem>> itemsPool;
    std::vector<std::shared_ptr<SocialProfile>> followersProfiles;
    std::vector<std::shared_ptr<SocialProfile>> followingProfiles;
    Callback<std::shared_ptr<SocialProfile>> onSelectProfileCallback;
    int loads = 0; ///< a later load replaces what an earlier one would show
};

} // namespace game
