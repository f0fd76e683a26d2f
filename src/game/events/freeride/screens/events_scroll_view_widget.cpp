/*
 * Lists the city's events as buttons; a click moves the car to the event and then calls the resume
 * callback. `Init` may run again, as it clears the old buttons before it adds the new.
 */
#include "game/events/freeride/screens/events_scroll_view_widget.h"

#include "game/events/city/city_event_trigger.h"
#include "game/ui/kit/kit.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

void EventsScrollViewWidget::Layout(EventsScrollViewWidget& widget) {
    using namespace kit;
    Build(widget, Section("Events", {Column().Gap(space::tight).ContentInto(widget.eventsContent)}));
}

void EventsScrollViewWidget::Init(std::vector<Ref<CityEventTrigger>> allEventTriggers, Ref<CarSettings> currentVehicle,
                                  Action onResume) {
    cityEvents = std::move(allEventTriggers);
    vehicle = currentVehicle;
    onResumeCallback = std::move(onResume);
    eventsContent->DestroyChildren();
    for (const Ref<CityEventTrigger>& trigger : cityEvents) {
        // A trigger without an event, or with an icon the font lacks, gets the plain location
        // mark.
        const std::string icon = trigger->event ? trigger->event->eventData.GetEventIconWithColors().icon : "";
        kit::MenuButton(trigger->GetNode().name, theme::IconNamed(icon).value_or(Icon::LocationOn))
            .OnClick([self = Ref(this), trigger] { self->TeleportToEvent(*trigger); })
            .AddTo(*eventsContent);
    }
    GetNode().SetActive(!cityEvents.empty());
}

void EventsScrollViewWidget::TeleportToEvent(CityEventTrigger& cityEventTrigger) const {
    // Only the position changes. The car is moved before the callback, so driving resumes at the
    // event.
    vehicle->TeleportAt(cityEventTrigger.GetNode().Position(), vehicle->GetNode().Rotation());
    if (onResumeCallback)
        onResumeCallback();
}

} // namespace game
