/*
 * Switches an event place's optional decoration node on and off; a place without one gets only the
 * log line, and Init leaves it alone unless `useEnvironment` is set.
 */
#include "game/events/city/city_event.h"

#include "engine/base/log.h"

namespace game {

void CityEvent::Init() {
    if (!useEnvironment)
        return;
    HideEnvironment();
    LogInfo("Init City Event {}", TypeName());
}

void CityEvent::HideEnvironment() {
    if (environment)
        environment->SetActive(false);
    LogInfo("Hide City Event Environment");
}

void CityEvent::ShowEnvironment() {
    if (environment)
        environment->SetActive(true);
    LogInfo("Show City Event Environment");
}

} // namespace game
