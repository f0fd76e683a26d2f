#pragma once

#include "game/core/records/club_data.h"
#include "game/social/profiles/social_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/kit/item_template.h"

namespace game {

class ClubService;

enum class ClubDialogCategory { CLUB = 0, SEARCH = 1, REQUESTS = 2, OTHER = 2, OTHER_CLUB = 3 };

/// A club found by a search: its name and how many belong to it. A press opens its page.
class SearchClubItemView final : public Component {
public:
    static void Layout(SearchClubItemView& row);
    void Init(const std::string& clubName, int members, Action onOpen);
    void OpenClub() const { open(); }

    Ref<UiText> clubNameText;
    Ref<UiText> membersCountText;

private:
    Action open;
};

/// The last row of a full page, which asks for the next.
class NextResultsButton final : public Component {
public:
    static void Layout(NextResultsButton& row);
    void NextResults() const {
        if (nextResultsAction)
            nextResultsAction();
    }

    Action nextResultsAction;
};

/// A member of a club: name, role, and whether they are online. A press runs what it was given.
class ClubMemberItemView final : public UIBaseElement {
public:
    static void Layout(ClubMemberItemView& row);
    /// The same, to read only: no button that would do nothing.
    static void LayoutLine(ClubMemberItemView& row);
    void Init(const ClubMember& member, Callback<const ClubMember&> onSelect);
    void ShowRole(ClubMemberRole role);
    void OpenSocialProfile() const;

    Ref<UiText> nickText;
    Ref<UiText> roleText;
    Ref<Node> isOnlineImage;
    Ref<Node> checkboxOwner;
    Ref<Node> checkboxAdmin;
    Ref<Node> checkboxMember;

private:
    ClubMember member;
    Callback<const ClubMember&> onPlayerSelectCallback;
};

class InvitesAndRequestsWidget;

/// One invitation: one that the player received, one that the player's club sent, or a player's request to join it.
class ClubRequestItemView final : public UIBaseElement {
public:
    static void Layout(ClubRequestItemView& row);
    void Init(InvitesAndRequestsWidget& widget, bool incoming, ClubInvite invite, std::string myClub);
    void FillData(const std::shared_ptr<SocialProfile>& profile);

    void ConfirmRequest();
    void InviteRequester();
    void DeleteRequest();

    Ref<UiText> requestText;
    Ref<UiText> ageText;
    Ref<Node> confirmButton;
    Ref<Node> inviteButton;
    Ref<UiText> deleteLabel;

private:
    Ref<InvitesAndRequestsWidget> widget;
    ClubInvite invite;
    std::string myClub;
    bool incoming = false;
};

/// The invitations that concern the player: those addressed to them, and those that their club sent or was asked
/// for. A badge counts them; the list answers them.
class InvitesAndRequestsWidget final : public UIBaseElement {
public:
    static void Layout(InvitesAndRequestsWidget& widget);

    void Init(std::shared_ptr<SocialContext> social, Action onMembershipChanged = {});
    /// Both lists, one after the other; what is shown is replaced once both have come.
    Task<> RefreshRequests();
    Task<> ConfirmClubRequestAction(ClubInvite invite);
    Task<> DeleteClubRequestAction(ClubInvite invite, bool clubManagerRequest);
    Task<> InviteRequesterAction(ClubInvite invite);

    ItemTemplate<ClubRequestItemView> rowTemplate;
    Ref<Node> content;
    Ref<Node> countPanel;
    Ref<UiText> countText;
    Ref<UiText> emptyText;
    Ref<Node> loadingLayout;
    bool hasMessages = false;

    /// Seconds between the looks that the list takes by itself while it is shown.
    static constexpr double refreshSeconds = 2;

private:
    void Update() override;

    std::shared_ptr<SocialContext> social;
    Action onMembershipChanged;
    int refreshes = 0; ///< a slower refresh that an earlier one started draws nothing
    bool refreshing = false;
    double lastRefreshAt = 0;
    std::optional<std::string> shown; ///< what the rows show, so that an unchanged list is not built again
};

/// Finding clubs, another club's page, and the way to found one. It opens on the search.
class ClubsDialog final : public BaseDialogWithContext<SocialContext> {
public:
    static constexpr int searchlimitresults = 50;

    void OnOpen();
    void BackButtonActions() override;

    void SearchClubs();
    void ShowClub();
    void ShowClubsSearch();
    Task<> OpenClubWindow(std::string clubName);
    Task<> LoadClub(std::string clubName);
    void MyClub();
    void CreateClub();
    Task<> AskToJoin();
    void EditClubDescription();

    // The search panel
    void Search();
    void LoadNextResults();

    bool ClubLoaded() const { return !openedClubName.empty(); }

    ItemTemplate<SearchClubItemView> searchRowTemplate;
    ItemTemplate<NextResultsButton> nextResultsTemplate;
    ItemTemplate<ClubMemberItemView> memberRowTemplate;
    Ref<Node> loading;
    Ref<Node> searchClubsPanel;
    Ref<Node> clubPanel;
    Ref<Node> searchClubContent;
    Ref<engine::ScrollView> searchScroll;
    Ref<Node> clubMembersContent;
    Ref<engine::TextField> serchClubInput;
    Ref<UiText> searchStatus;
    Ref<UiText> clubNameText;
    Ref<UiText> descriptionText;
    Ref<UiText> membersCountText;
    Ref<Node> buttonEditDescripton;
    Ref<Node> buttonAskToJoin;
    Ref<Node> myClubButton;
    Ref<Node> createClubButton;
    Ref<Node> checkboxClub;
    Ref<Node> checkboxSearchClubs;
    Ref<InvitesAndRequestsWidget> invitesWidget;

    ClubDialogCategory category = ClubDialogCategory::SEARCH;
    std::string openedClubName;
    std::string currentClubDescription;
    bool isMyClubOpened = false;
    bool isOwner = false;
    std::vector<ClubMember> LoadedClubMembers;
    int counterResults = 0; ///< where the page shown starts

private:
    void Update() override;
    Task<> SearchFrom(std::string clubName, int indexFrom);
    void UpdateSearchContent(const ClubList& list);
    void InstantiateClubData(const ClubData& club);
    void UpdateCheckboxes();
    void UpdateClubButtons();
    void OnReturn();

    std::string searchedText;
    int searches = 0;
    bool loadingClub = false;
    double lastLoadAt = 0;
    std::string shownClub; ///< the page as drawn
};

/// Founding a club: a name that the rules and then the server accept, and its price in gold.
class CreateClubDialog final : public BasePopUpDialogWithContext<GameContext> {
public:
    static constexpr int charactersLimit = 24;

    void OnOpen();
    void OnChangeValue(const std::string& value);
    /// The rules of the name that need no server. False when one is broken.
    bool CheckNickname();
    Task<> CheckOnServer();
    Task<> CreateClub();
    Task<> GetPriceOfCreation();
    void UpdateSubmitButton(bool active);

    Ref<engine::TextField> clubField;
    Ref<Node> checkClubButton;
    Ref<UiText> symbolsLimitText;
    Ref<Node> errorSuccesPanel;
    Ref<Node> errorIcon;
    Ref<Node> succesIcon;
    Ref<UiText> errorSuccesText;
    Ref<UiText> createClubPriceText;
    Ref<Node> submitGroup;

    std::string club;
    int priceOfClubCreation = 0; ///< until the price list has answered

private:
    void ErrorMessage(const std::string& text);
    void SuccessMessage(const std::string& text);

    bool submitEnabled = false;
};

} // namespace game
