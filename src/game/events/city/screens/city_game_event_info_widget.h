#pragma once

#include "game/events/city/gameplay_event_data.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_element.h"

namespace engine {
class UiGroup;
} // namespace engine

namespace game {

/// Tells what a city event is: its icon on the event's own colours, its kind, title and description.
class CityGameEventInfoWidget final : public UIBaseElement {
public:
    static void Layout(CityGameEventInfoWidget& widget);

    void ShowEventPanel(const GameplayEventDataScriptable& data);
    void HideEventPanel();
    bool IsShowed() const { return eventData.has_value(); }

    std::optional<GameplayEventDataScriptable> eventData; ///< none while hidden

private:
    Ref<UiText> eventType;
    Ref<UiText> title;
    Ref<UiText> description;
    Ref<UiImage> iconImage;
    Ref<UiImage> iconGradientBackground;
    Ref<UiGroup> canvasGroup;
};

} // namespace game
