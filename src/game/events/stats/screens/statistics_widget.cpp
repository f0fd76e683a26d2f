/*
 * Shows counters as text in up to three tabs, one of them open at a time. Init sorts the lines of
 * the two providers into player, car and contest lists, hides the buttons of empty tabs and opens
 * the first tab that has lines. The tab buttons call the same Show methods as Init, and each of
 * these refills its panel from the stored lines before making it visible. The lines are copies, so
 * new counters appear only after another Init.
 */
#include "game/events/stats/screens/statistics_widget.h"

#include "engine/base/log.h"
#include "engine/ui/controls/toggle.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

// Shared by the three list widgets, which differ only in type, so that each can be laid out and
// bound to its own field.
void LayoutList(StatisticsListWidget& widget) {
    using namespace kit;
    Build(widget, Grid(size::card).ContentInto(widget.content));
}

} // namespace

void StatisticsListWidget::Init(const std::vector<StatView>& stats) {
    // The list is refilled each time its tab opens, so the old rows must go first or they would
    // pile up.
    content->DestroyChildren();
    for (const StatView& line : stats) {
        LogInfo("Title - {0} Value - {1}", line.stat.title, line.value);
        kit::Text(fmt::format("{0}: {1}", line.stat.title, line.value))
            .Literal()
            .BuildOn(Node::Create("Stat", content));
    }
}

void PlayerStatisticsWidget::Layout(PlayerStatisticsWidget& widget) {
    LayoutList(widget);
}

void VehicleStatisticsWidget::Layout(VehicleStatisticsWidget& widget) {
    LayoutList(widget);
}

void EventsStatisticsWidget::Layout(EventsStatisticsWidget& widget) {
    LayoutList(widget);
}

void UIStatisticsWidget::Layout(UIStatisticsWidget& widget) {
    using namespace kit;
    using Self = UIStatisticsWidget;
    Build(widget, Column({
                             TabBar({
                                 Choice("Player", Icon::Person)
                                     .Into(widget.playerStaticticsButton)
                                     .OnClick(&Self::ShowPlayerStatictics),
                                 Choice("Car", Icon::DirectionsCar)
                                     .Into(widget.vehicleStaticticsButton)
                                     .OnClick(&Self::ShowVehicleStatistics),
                                 Choice("Contests", Icon::Flag)
                                     .Into(widget.eventsStaticticsButton)
                                     .OnClick(&Self::ShowEventsStatistics),
                             }),
                             Caption("No counters yet.").Muted().Inactive().Into(widget.emptyText),
                             Widget(&PlayerStatisticsWidget::Layout).Into(widget.playerStatisticsWidget),
                             Widget(&VehicleStatisticsWidget::Layout).Into(widget.vehicleStatisticsWidget),
                             Widget(&EventsStatisticsWidget::Layout).Into(widget.eventsStatisticsWidget),
                         })
                      .Gap(space::normal));
}

// Car counters not named here fall into the car tab, so a new contest counter has to be added to
// this test to show among the contests.
bool UIStatisticsWidget::IsEventStat(Stats::ID stat) {
    return stat == Stats::ID::VehiclePlayedEvents || stat == Stats::ID::VehicleEventsWin ||
           stat == Stats::ID::VehicleEventsLosses;
}

// Reads the statsView of each provider, so ToStatsView must have run on it before; otherwise its
// tabs count as empty.
void UIStatisticsWidget::Init(std::shared_ptr<const BaseViewStatsProvider> player,
                              std::shared_ptr<const BaseViewStatsProvider> vehicle) {
    // When no list has lines, no Show method runs below, and this call is what keeps the panels of
    // an earlier Init from staying visible.
    HideAllStatictics();
    // The arguments are moved from here on, so the code below has to read the members.
    playerStats = std::move(player);
    vehicleStats = std::move(vehicle);
    playerLines.clear();
    vehicleLines.clear();
    eventLines.clear();
    // The player's sheet carries the car counters too, at nothing: a car's own are in its tabs.
    if (playerStats)
        for (const StatView& line : playerStats->statsView)
            if (!Stats::IsVehicleStat(line.stat.stat))
                playerLines.push_back(line);
    // Each car counter lands in exactly one of the two lists: a car with three contest counters
    // and five others gets three lines under contests and five under the car.
    if (vehicleStats)
        for (const StatView& line : vehicleStats->statsView)
            (IsEventStat(line.stat.stat) ? eventLines : vehicleLines).push_back(line);

    const bool players = !playerLines.empty();
    playerStaticticsButton->GetNode().SetActive(players);
    vehicleStaticticsButton->GetNode().SetActive(!vehicleLines.empty());
    eventsStaticticsButton->GetNode().SetActive(!eventLines.empty());
    // The notice shows only when all three lists are empty, which is also when all three buttons
    // are hidden.
    emptyText->SetActive(!players && vehicleLines.empty() && eventLines.empty());
    if (players)
        ShowPlayerStatictics();
    else if (!vehicleLines.empty())
        ShowVehicleStatistics();
    else if (!eventLines.empty())
        ShowEventsStatistics();
}

void UIStatisticsWidget::ShowPlayerStatictics() {
    playerStatisticsWidget->Init(playerLines);
    Show(*playerStatisticsWidget);
}

void UIStatisticsWidget::ShowVehicleStatistics() {
    vehicleStatisticsWidget->Init(vehicleLines);
    Show(*vehicleStatisticsWidget);
}

void UIStatisticsWidget::ShowEventsStatistics() {
    eventsStatisticsWidget->Init(eventLines);
    Show(*eventsStatisticsWidget);
}

void UIStatisticsWidget::HideAllStatictics() {
    playerStatisticsWidget->GetNode().SetActive(false);
    vehicleStatisticsWidget->GetNode().SetActive(false);
    eventsStatisticsWidget->GetNode().SetActive(false);
}

// Makes one panel visible and hides the other two, and sets the buttons to match. Every button is
// set, not just a pressed one, because Init opens a tab without a click.
void UIStatisticsWidget::Show(StatisticsListWidget& shown) {
    // Plain pointers to the base class let each panel be compared by identity with the one to
    // show.
    const std::pair<Ref<engine::Toggle>, StatisticsListWidget*> tabs[] = {
        {playerStaticticsButton, &*playerStatisticsWidget},
        {vehicleStaticticsButton, &*vehicleStatisticsWidget},
        {eventsStaticticsButton, &*eventsStatisticsWidget}};
    for (const auto& [button, panel] : tabs) {
        panel->GetNode().SetActive(panel == &shown);
        button->SetOnSilently(panel == &shown);
    }
}

} // namespace game
