/*
 * Lists the city events that have a leaderboard as pressable rows and reports the board of the
 * chosen one. Init gathers the events, fills pooled rows and binds each to its event's config; a
 * press goes through Select to the row's callback and on to the widget's. The Layout methods fill
 * the references, so they must run before either Init.
 */
#include "game/social/profiles/screens/game_events_widget.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/events/city/city_event_zones.h"
#include "game/ui/kit/kit.h"
#include "game/ui/theme/theme.h"

namespace game {

void GameEventItemInProfileView::Layout(GameEventItemInProfileView& row) {
    using namespace kit;
    // Edit gives access to the background image itself, whose gradient Init sets from the event's
    // colours.
    Build(row, Clickable(Row({
                                 Stack({Symbol(Icon::Flag).At(Anchor::Center).Into(row.imageIcon)})
                                     .Size(size::smallControl)
                                     .Background(colors::white, theme::radius::control)
                                     .Edit<UiImage>([&row](UiImage& image) { row.iconBackground = image; }),
                                 Column({
                                            Label().OneLine().Into(row.title),
                                            Caption().Muted().Into(row.description),
                                        })
                                     .Gap(space::none)
                                     .Grow(),
                                 Symbol(Icon::ChevronRight).Muted(),
                             })
                             .Gap(space::normal)
                             .Padding(space::normal, space::tight))
                   .OnClick(&GameEventItemInProfileView::Select));
}

void GameEventItemInProfileView::Init(const GameplayEventDataScriptable& event, Action onSelect) {
    OnSelectCallback = std::move(onSelect);
    title->SetText(event.title);
    description->SetText(event.description);
    const GameIconData icon = event.GetEventIconWithColors();
    // An icon name that the theme does not know falls back to the flag.
    imageIcon->sprite = theme::SpriteOf(theme::IconNamed(icon.icon).value_or(Icon::Flag));
    imageIcon->color = icon.colorIcon;
    iconBackground->gradient = UiImage::Gradient{.from = icon.colorTop, .to = icon.colorBottom, .angle = -90};
}

void GameEventItemInProfileView::Select() const {
    if (OnSelectCallback)
        OnSelectCallback();
}

void GameEventsWidget::Layout(GameEventsWidget& widget) {
    using namespace kit;
    Build(widget, Scroll(Column().Gap(space::none).ContentInto(widget.content)));
}

void GameEventsWidget::Init(Callback<LeaderboardConfig> onSelect) {
    onSelectCallback = std::move(onSelect);
    // A list set beforehand or kept from an earlier Init is used as it is. If no event has a board
    // the list stays empty, and the next Init reads the plans again.
    if (events.empty())
        for (const CityEventPlan& plan : CityEventPlans::Load().events)
            if (GameplayEventDataScriptable event = plan.EventData(); event.HasLeaderboard())
                events.push_back(std::move(event));
    // Made on the first Init, when the content node exists, and reused by later ones.
    if (!pool)
        pool.emplace(rowTemplate, content);
    pool->InitItems(static_cast<int>(events.size()), [this](int i, GameEventItemInProfileView& row) {
        row.GetNode().SetActive(true);
        // Each row holds its own copy of the config, while onSelectCallback is read at the press,
        // so the latest Init decides who is told.
        row.Init(events[i], Bind(this, [this, config = events[i].Leaderboard()] {
                     if (onSelectCallback)
                         onSelectCallback(config);
                 }));
    });
}

} // namespace game
