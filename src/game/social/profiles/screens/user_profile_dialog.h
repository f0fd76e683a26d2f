#pragma once

#include "game/events/stats/screens/statistics_widget.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class AchievementsWidget;
class GameEventsWidget;
class ProfilePanel;
class TimeLeaderboardWidget;
class TooltipWidget;
class UIFollowersWidget;

/// The player's own profile: the card, three tabs (the counters, the achievements, and the city's events with their
/// boards), and the player's followers and whom they follow. The picture and the nickname are changed from here, the
/// nickname as often as the server allows.
class UserProfileDialog final : public BaseDialogWithGameContext {
public:
    void OnOpen();
    void UpdateView() override;
    void BackButtonActions() override;

    void ShowStatisticsWidget();
    void ShowAchievementsWidget();
    void ShowGameEventsWidget();
    Task<> OnSelectLeaderboardToViewAction(LeaderboardConfig config);
    void OpenChangeAvatarDialog();
    Task<> CheckIfPlayerCanChangeNick();

    Ref<ProfilePanel> profilePanel;
    Ref<engine::Toggle> statisticsButton;
    Ref<Node> statisticsWidget;
    Ref<UIStatisticsWidget> statistics;
    Ref<engine::Toggle> achievementsButton;
    Ref<AchievementsWidget> achievementsWidget;
    Ref<engine::Toggle> buttonGameEvents;
    Ref<Node> gameEventsPage;
    Ref<GameEventsWidget> gameEventsWidget;
    Ref<TimeLeaderboardWidget> leaderboardWidget;
    Ref<Node> leaderboardHint;
    Ref<UIFollowersWidget> followersWidget;

private:
    Task<> Init();
    Task<> ShowStatistics();
    Task<> ShowAchievements();
    void ShowTab(const Node& page);

    /// Counts the statistics loads, so that only the newest one fills the tabs.
    int statisticsLoads = 0;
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
