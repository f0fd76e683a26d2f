#pragma once

#include "game/ui/dialogs/ui_base_element.h"

namespace game {

class CarSettings;
class CityEventTrigger;

/// The city's events in the pause menu, each a way to drive there at once. It stays out of sight when the city
/// has none.
class EventsScrollViewWidget final : public UIBaseElement {
public:
    static void Layout(EventsScrollViewWidget& widget);

    void Init(std::vector<Ref<CityEventTrigger>> allEventTriggers, Ref<CarSettings> currentVehicle, Action onResume);
    /// Puts the car in the event's zone, facing as it did, and goes back to driving.
    void TeleportToEvent(CityEventTrigger& cityEventTrigger) const;

private:
    Ref<Node> eventsContent;
    std::vector<Ref<CityEventTrigger>> cityEvents;
    Ref<CarSettings> vehicle;
    Action onResumeCallback;
};

} // namespace game
