#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class ProfilePanel;
class TooltipWidget;
class UIFollowersWidget;

/// The player's own profile: the card, the counters, and the player's followers and whom they follow. The nickname is
/// changed from here, as often as the server allows.
class UserProfileDialog final : public BaseDialogWithGameContext {
public:
    void OnOpen();
    void UpdateView() override;
    void BackButtonActions() override;

    Task<> CheckIfPlayerCanChangeNick();

    Ref<ProfilePanel> profilePanel;
    Ref<Node> statisticsContent;
    Ref<UIFollowersWidget> followersWidget;

private:
    Task<> Init();
    Task<> ShowStatistics();
};

/// A new nickname: 3 to 24 of Latin letters, digits, "." and "_", checked with the server before it is taken.
class ChangeNicknamePopUpDialog final : public BasePopUpDialogWithContext<GameContext> {
public:
    void OnOpen();
    void OnChangeValue(const std::string& text);
    /// Empty when the name may be asked for.
    static std::string ValidateNickname(const std::string& text, int charactersLimit);
    Task<> CheckNicknameAvailability();
    void SubmitNickname();
    void Cancel() { Close(); }

    int charactersLimit = 24;
    Ref<TextField> nicknameField;
    Ref<UiText> symbolsLimitText;
    Ref<TooltipWidget> errorLayout;
    Ref<TooltipWidget> successLayout;
    Ref<Node> checkButton;
    Ref<Node> changeButton;

private:
    std::string checkedName; ///< the name that the server said is free
};

} // namespace game
