#pragma once

#include "engine/scene/component.h"
#include "game/events/stats/stats_providers.h"

namespace engine {
class Toggle;
}

namespace game {

/// One tab of counters, each as "Title: value".
class StatisticsListWidget : public Component {
public:
    void Init(const std::vector<StatView>& stats);

    Ref<Node> content;
};

/// The player's own counters.
class PlayerStatisticsWidget final : public StatisticsListWidget {
public:
    static void Layout(PlayerStatisticsWidget& widget);
};

/// A car's counters on the road and in the shop.
class VehicleStatisticsWidget final : public StatisticsListWidget {
public:
    static void Layout(VehicleStatisticsWidget& widget);
};

/// A car's contests: played, won and lost.
class EventsStatisticsWidget final : public StatisticsListWidget {
public:
    static void Layout(EventsStatisticsWidget& widget);
};

/// Counters in three tabs: the player's, a car's, and that car's contests. A tab with nothing to show is left out,
/// so the car history shows only the car's two.
class UIStatisticsWidget final : public Component {
public:
    static void Layout(UIStatisticsWidget& widget);

    /// Either may be none. Shows the first tab that has counters.
    void Init(std::shared_ptr<const BaseViewStatsProvider> playerStats,
              std::shared_ptr<const BaseViewStatsProvider> vehicleStats);
    void ShowPlayerStatictics();
    void ShowVehicleStatistics();
    void ShowEventsStatistics();
    void HideAllStatictics();

    /// Whether a counter is of a car's contests.
    static bool IsEventStat(Stats::ID stat);

    Ref<engine::Toggle> playerStaticticsButton;
    Ref<engine::Toggle> vehicleStaticticsButton;
    Ref<engine::Toggle> eventsStaticticsButton;
    Ref<PlayerStatisticsWidget> playerStatisticsWidget;
    Ref<VehicleStatisticsWidget> vehicleStatisticsWidget;
    Ref<EventsStatisticsWidget> eventsStatisticsWidget;
    Ref<Node> emptyText;

private:
    void Show(StatisticsListWidget& shown);

    std::shared_ptr<const BaseViewStatsProvider> playerStats;
    std::shared_ptr<const BaseViewStatsProvider> vehicleStats;
    std::vector<StatView> playerLines;
    std::vector<StatView> vehicleLines;
    std::vector<StatView> eventLines;
};

} // namespace game
