#pragma once

#include "game/social/clubs/club_member_context.h"
#include "game/social/clubs/screens/clubs_dialog.h"

namespace game {

/// The role picker of the member menu. It asks no rule again: the server decides what it may do.
class UIClubSetMemberRoleWidget final : public Component {
public:
    static void Layout(UIClubSetMemberRoleWidget& widget);
    void Init(std::shared_ptr<ClubMemberContext> context);
    void SetRoleMember() { ChangeRole(ClubMemberRole::MEMBER); }
    void SetRoleAdmin() { ChangeRole(ClubMemberRole::ADMIN); }
    void SetRoleOwner() { ChangeRole(ClubMemberRole::OWNER); }
    void ExitWithNoPermission();

    Ref<Node> layoutNoPermission;

private:
    void ChangeRole(ClubMemberRole role);
    Task<> ApplyRole(ClubMemberRole role);

    std::shared_ptr<ClubMemberContext> ctx;
};

/// What may be done to one member, from the own club screen: a new role, or out of the club.
class UIClubMemberContextMenu final : public Component {
public:
    static void Layout(UIClubMemberContextMenu& menu);
    void Init(std::shared_ptr<ClubMemberContext> context, Action onCloseMenu);
    void ShowChangeRoleMenu();
    void KickFromClub();
    /// Runs the close action, which loads the club again.
    void Hide();
    void UnInit();
    bool IsShown() const { return GetNode().IsActive(); }

    Ref<UiText> nickText;
    Ref<UiText> roleText;
    Ref<UiText> noRightsText;
    Ref<engine::Button> changeRoleButton;
    Ref<engine::Button> kickFromClubButton;
    Ref<UIClubSetMemberRoleWidget> SelectRoleWidget;

private:
    void OnDestroy() override { UnInit(); }
    void OnCtxChanged(ClubMemberContext& context);
    Task<> Kick();

    std::shared_ptr<ClubMemberContext> ctx;
    Action OnCloseMenuCallback;
    Action untrack;
};

/// Someone online who may be invited into the player's club.
class ClubInviteCandidateRow final : public Component {
public:
    static void Layout(ClubInviteCandidateRow& row);
    void Init(const std::string& nick, Action onInvite);
    void Invite() const { invite(); }

    Ref<UiText> nickText;

private:
    Action invite;
};

/// The player's own club: what it is, who is in it, and what the player's role lets them do there.
class MyClubDialog final : public BaseDialogWithContext<SocialContext> {
public:
    void OnOpen();
    void BackButtonActions() override;

    /// Quietly, only what changed is drawn again.
    Task<> ShowMyClub(bool quiet = false);
    static constexpr double refreshSeconds = 2;
    void UpdateMyClubButtons(const std::vector<ClubMember>& members, std::optional<ClubMemberRole> role);
    void StartRemoveClub();
    void LeaveClub();
    void EditClubDescription();
    Task<> LoadInviteCandidates();
    void ShowHelp() { helpLayout->SetActive(true); }
    void HideHelp() { helpLayout->SetActive(false); }

    ItemTemplate<ClubMemberItemView> memberRowTemplate;
    ItemTemplate<ClubInviteCandidateRow> candidateRowTemplate;
    Ref<Node> loading;
    Ref<Node> notClubMemberLayout;
    Ref<Node> clubLayout;
    Ref<Node> helpLayout;
    Ref<Node> membersContent;
    Ref<Node> candidatesContent;
    Ref<Node> invitePanel;
    Ref<UiText> clubNameText;
    Ref<UiText> descriptionText;
    Ref<UiText> membersCount;
    Ref<UiText> createdAt;
    Ref<UiText> myRoleText;
    Ref<UIClubMemberContextMenu> memberContextMenuWidget;
    Ref<Node> buttonRemoveClub;
    Ref<Node> buttonLeaveClub;
    Ref<Node> editDescriptionButton;

private:
    void Update() override;
    void OnSelectMember(const ClubMember& member);
    Task<> RemoveClub();
    Task<> Leave();
    Task<> Invite(UID player, std::string nick);

    int loads = 0;
    bool loadingClub = false;
    double lastLoadAt = 0;
    std::string shown; ///< the club as drawn
};

/// Writing the club's description. Only its owner and admins may send one; the server cuts what is too long.
class ChangeClubDescriptionDialog final : public BasePopUpDialogWithContext<SocialContext> {
public:
    static constexpr int charactersLimit = 500;

    void OnOpen();
    void OnTextChanged(const std::string& text);
    Task<> SendChanges();
    void ToggleHelpViewAction();

    Ref<engine::TextField> decriptionField;
    Ref<UiText> textSymbolsCounter;
    Ref<Node> layoutHelp;
    Ref<Node> layoutInput;

private:
    std::string textToSend;
};

} // namespace game
