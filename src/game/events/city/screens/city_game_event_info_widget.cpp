/*
 * Builds the panel that describes a city event and fills it with one event's data. Layout has to
 * run first, because it stores the references through which showing and hiding reach the texts,
 * images and group. Hiding only turns the group's alpha to 0, so the old texts stay in place until
 * the next event overwrites them.
 */
#include "game/events/city/screens/city_game_event_info_widget.h"

#include "game/ui/kit/kit.h"

namespace game {

void CityGameEventInfoWidget::Layout(CityGameEventInfoWidget& widget) {
    using namespace kit;
    Build(widget, Row({
                          Stack({Symbol(Icon::Flag, size::largeIcon).At(Anchor::Center).Into(widget.iconImage)})
                              .Size(size::avatar)
                              .Background(colors::white)
                              .Edit<UiImage>([&widget](UiImage& image) { widget.iconGradientBackground = image; }),
                          Column({
                                     Caption().Accent().Into(widget.eventType),
                                     Heading().Into(widget.title),
                                     Text().Muted().Into(widget.description),
                                 })
                              .Gap(space::tight)
                              .Grow(),
                      })
                      .Gap(space::loose)
                      .AlignItems(Align::Start)
                      .With<UiGroup>([&widget](UiGroup& group) { widget.canvasGroup = group; }));
}

void CityGameEventInfoWidget::ShowEventPanel(const GameplayEventDataScriptable& data) {
    eventData = data;
    const GameIconData icon = data.GetEventIconWithColors();
    eventType->SetText(data.GetEventTypeName());
    title->SetText(data.title);
    description->SetText(data.description);
    // An icon name that the theme does not know falls back to the flag, the symbol that Layout
    // starts with.
    iconImage->sprite = theme::SpriteOf(theme::IconNamed(icon.icon).value_or(Icon::Flag));
    iconImage->color = icon.colorIcon;
    iconGradientBackground->gradient = UiImage::Gradient{.from = icon.colorTop, .to = icon.colorBottom, .angle = -90};
    canvasGroup->alpha = 1;
}

void CityGameEventInfoWidget::HideEventPanel() {
    // IsShowed goes by this optional and not by the alpha, so the two have to change together.
    eventData.reset();
    canvasGroup->alpha = 0;
}

} // namespace game
