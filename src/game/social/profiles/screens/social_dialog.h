#pragma once

#include "game/social/profiles/social_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

class PartyService;

/// Players whom the player has blocked drop out of every list of players.
bool IsBlockedByMe(const UID& player);

/// What a player is doing, in words, as shown beside the name.
std::string PresenceText(const wire::RichPresence& presence);

/// Opens a player's profile over whatever screen is active, and makes that screen active again when it closes.
/// Every screen that shows a player comes here.
void OpenSocialProfile(std::shared_ptr<SocialContext> social, std::shared_ptr<SocialProfile> profile);
void OpenSocialProfile(std::shared_ptr<SocialContext> social, UID player);
/// From a screen that has no social context of its own, such as the chat or the likes of a car.
void OpenSocialProfile(UID player);

/// A player online: picture, name, club and what they are doing, with an invitation into the player's party.
class UIProfileViewWithActions final : public Component {
public:
    static void Layout(UIProfileViewWithActions& row);

    /// Without a party service the invitation is left out. A player is invited once per filling.
    void Init(std::shared_ptr<SocialProfile> profile, std::shared_ptr<PartyService> party, Action onOpenProfile);
    void InviteToParty();
    void OpenOtherUserScreen() const;

    Ref<UiImage> Avatar;
    Ref<UiText> userName;
    Ref<UiText> clubName;
    Ref<UiText> presence;
    Ref<Node> isOnlineImage;
    Ref<Node> buttonInviteToParty;

private:
    std::shared_ptr<SocialProfile> profile;
    std::shared_ptr<PartyService> party;
    Action OnOpenProfileCallback;
};

/// Who is online, or a note that nobody is.
class UISocialPlayersOnlineWidget final : public UIBaseWidget {
public:
    static void Layout(UISocialPlayersOnlineWidget& widget);

    using UIBaseWidget::Init;
    /// The player's own row is left out: there is nobody to invite.
    void Init(std::shared_ptr<SocialContext> social, ProfileList online);

    Ref<Node> content;
    ItemTemplate<UIProfileViewWithActions> rowTemplate = &UIProfileViewWithActions::Layout;
    Ref<Node> list;
    Ref<Node> alternativePanel;

private:
    std::optional<UIItemsPool<UIProfileViewWithActions>> itemsPool;
};

/// One car that was liked: its owner, and when. A tap opens the owner's profile.
class UILikedVehicleItem final : public Component {
public:
    static void Layout(UILikedVehicleItem& item);

    void Init(const LikedVehicle& liked, Action onSelect);
    Task<> ShowOwner(UID owner);
    void OnSelectVehicle() const;

    Ref<UiText> ownerName;
    Ref<UiText> likedTime;

private:
    Action onSelect;
};

/// The cars that players liked last, the latest first.
class UILastLikedVehiclesWidget final : public UIBaseWidget {
public:
    static void Layout(UILastLikedVehiclesWidget& widget);

    using UIBaseWidget::Init;
    void Init(std::shared_ptr<SocialContext> social, std::optional<std::vector<LikedVehicle>> liked);

    Ref<Node> content;
    ItemTemplate<UILikedVehicleItem> itemTemplate = &UILikedVehicleItem::Layout;
    Ref<Node> emptyPanel;
};

/// The social hub: who is online, the cars liked lately, the player's follower counts, and the way to the player
/// search.
/// Each opening makes a new social context, which the screens it opens share.
class UISocialDialog final : public BaseDialogWithGameContext {
public:
    void OnOpen();
    void BackButtonActions() override;

    Task<> ShowOnlinePlayers();
    Task<> ShowLastLikedVehicles();
    void OpenSearchUsersDialog();
    void BackToSocialDialog();

    Ref<UISocialPlayersOnlineWidget> playersOnlineWidget;
    Ref<UILastLikedVehiclesWidget> likedVehiclesWidget;
    Ref<UiText> followersCount;
    Ref<UiText> followingCount;

    std::shared_ptr<SocialContext> social;

private:
    void ShowFollowCounts();
};

/// One row of the player search: a player, or the row that asks for the next page.
class SearchNickItemView final : public Component {
public:
    static void Layout(SearchNickItemView& view);
    static void LayoutNextResults(SearchNickItemView& view);

    void Init(const std::string& nick, std::shared_ptr<Texture> avatar, bool deleted, Action onLoadNextResults,
              Action onSelect);
    void OpenSocialProfile() const;

    Ref<UiText> textNick;
    Ref<UiImage> avatarImg;
    bool nextResults = false;
    bool isDeleted = false;

private:
    Action OnLoadNextResults;
    Action OnSelect;
};

/// A player known only by id, such as one met in the city. It fills itself when the profile comes, and hides itself
/// when none does; a deleted account is grey and offers to stop following it.
class SocialProfileSrollItemView final : public UIBaseElement {
public:
    static void Layout(SocialProfileSrollItemView& view);

    void Init(UID player, Callback<std::shared_ptr<SocialProfile>> onSelect);
    Task<> LoadProfile();
    void FillData(std::shared_ptr<SocialProfile> loaded);
    void OpenSocialProfile();

    Ref<UiText> nickText;
    Ref<UiImage> avatarImg;
    bool isDeleted = false;

private:
    Task<> Unfollow();

    UID uid;
    std::shared_ptr<SocialProfile> profile;
    Callback<std::shared_ptr<SocialProfile>> onSelectCallback;
};

/// Finds players by nickname a page at a time, and lists those met lately. It reopens on the last page searched
/// within one visit of the hub.
class SearchUsersDialog final : public BaseDialogWithContext<SocialContext> {
public:
    void OnOpen();
    void BackButtonActions() override;

    void Search();
    void LoadNextResults();
    Task<> Search(std::string findNick, int indexFrom);
    void UpdateContent(const std::vector<std::shared_ptr<SocialProfile>>& nicknames);
    void LoadRecentlyPlayedWith();

    Ref<TextField> serchInput;
    Ref<Node> content;
    Ref<UiText> emptyText;
    ItemTemplate<SearchNickItemView> nickViewTemplate = &SearchNickItemView::Layout;
    ItemTemplate<SearchNickItemView> nextResultsButtonTemplate = &SearchNickItemView::LayoutNextResults;
    ItemTemplate<SocialProfileSrollItemView> gameFriendTemplate = &SocialProfileSrollItemView::Layout;
    int limitresults = 50;
    int counterResults = 0;

private:
    void InstancePlayerItem(const UID& uid);
    void SelectProfile(std::shared_ptr<SocialProfile> profile);
};

} // namespace game
