#pragma once

#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/theme/icons.h"
#include "game/ui/theme/theme.h"

namespace game {

/// One record of a board: rank, player with picture, car and score. The player's own is marked.
class LeaderboardWidgetItemView final : public Component {
public:
    static void Layout(LeaderboardWidgetItemView& row);
    void Init(const LeaderboardRecord& record, const LeaderboardConfig& formatter);

    Ref<UiText> rankText;
    Ref<UiImage> avatar;
    Ref<UiText> nicknameText;
    Ref<UiText> clubText;
    Ref<UiText> vehicleText;
    Ref<UiText> scoreText;
    Ref<Node> selection;
};

/// The best score of a board, or the player's own, shown apart from the list. Hidden when there is none.
class LeaderboardRecordResultItem final : public Component {
public:
    static void LayoutWorldBest(LeaderboardRecordResultItem& item) { Layout(item, "World best", Icon::EmojiEvents); }
    static void LayoutPersonalBest(LeaderboardRecordResultItem& item) { Layout(item, "Your best", Icon::Person); }
    void InitWorldRecord(const std::vector<LeaderboardRecord>& records, const LeaderboardConfig& formatter);
    void InitMyRecord(const std::vector<LeaderboardRecord>& records, const LeaderboardConfig& formatter);

    Ref<UiText> recordResultText;

private:
    static void Layout(LeaderboardRecordResultItem& item, std::string title, Icon icon);
    void Show(const LeaderboardRecord* record, const LeaderboardConfig& formatter);
};

/// An event's board: the best score, the player's best, and the top hundred, with the player's own row after them
/// when it stands lower. It stays as it was until a request answers, and shows only once one has.
class TimeLeaderboardWidget final : public UIBaseElement {
public:
    /// A list of a few rows' height, for a screen that holds more.
    static void Layout(TimeLeaderboardWidget& widget) { Layout(widget, theme::size::tile); }
    /// A list that takes whatever height the widget is given.
    static void LayoutFilling(TimeLeaderboardWidget& widget) { Layout(widget, std::nullopt); }

    Task<> Init(LeaderboardConfig leaderboardConfig);

    ItemTemplate<LeaderboardWidgetItemView> rowTemplate;
    Ref<Node> content;
    Ref<Node> emptyText;
    Ref<LeaderboardRecordResultItem> worldBestResult;
    Ref<LeaderboardRecordResultItem> personalBestResult;

private:
    static void Layout(TimeLeaderboardWidget& widget, std::optional<float> listHeight);
    void InstantiateItem(const LeaderboardRecord& record);

    LeaderboardConfig formatter;
    int requests = 0;
};

} // namespace game
