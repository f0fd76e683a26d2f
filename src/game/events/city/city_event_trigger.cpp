/*
 * Turns the physics contacts of a zone into calls of the two handlers that Init stores. Entering
 * re-arms the zone. Entering and staying both test the speed, so a car that rolls in fast can
 * still set it off later, and Fire latches `hasTriggered` so that further stay contacts do
 * nothing. Leaving clears the latch, reports the exit and brings the marker back unless it is kept
 * hidden.
 */
#include "game/events/city/city_event_trigger.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

namespace game {
namespace {

/// A car counts through the collider on its root.
Ref<CarSettings> CarOf(const Collider& collider) {
    return collider.GetNode().GetComponent<CarSettings>();
}

} // namespace

void CityGameplayEventView::Init(std::string label, const GameIconData& iconData) {
    raceTypeText = std::move(label);
    icon = iconData.icon;
    background = iconData.colorBottom;
}

void CityEventTrigger::Init(Handler onEnter, Handler onExit) {
    onTriggered = std::move(onEnter);
    onTriggerExit = std::move(onExit);
    // The handlers are already stored here; the return keeps LoadMinimapIcon from reading event
    // data through an empty reference.
    if (!event) {
        LogError("City Event Trigger {}: missing City Event, setup it first.", GetNode().name);
        return;
    }
    event->Init();
    LogInfo("Game Event Trigger {} was initialized.", GetNode().name);
    LoadMinimapIcon();
}

void CityEventTrigger::LoadMinimapIcon() {
    if (eventView)
        eventView->Init(event->eventData.GetEventTypeName(), event->eventData.GetEventIconWithColors());
}

void CityEventTrigger::HideOnMap() {
    hideOnMap = true;
    if (cityPresenterView)
        cityPresenterView->SetActive(false);
}

void CityEventTrigger::ShowOnMap() {
    hideOnMap = false;
    if (cityPresenterView)
        cityPresenterView->SetActive(true);
}

void CityEventTrigger::OnTriggerEnter(Collider& other) {
    // Only the player's car begins a stay: a bot or debris driving in must not let the zone fire again.
    if (!IsPlayer(other))
        return;
    hasTriggered = false;
    if (IsVehicleSpeedCloseToStop(other))
        Fire();
}

void CityEventTrigger::OnTriggerStay(Collider& other) {
    if (!hasTriggered && IsPlayer(other) && IsVehicleSpeedCloseToStop(other))
        Fire();
}

void CityEventTrigger::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    hasTriggered = false;
    // The exit is reported even when the car drove through without stopping, so a handler must not
    // assume that `onTriggered` came before.
    if (onTriggerExit)
        onTriggerExit(*this);
    if (cityPresenterView && !hideOnMap)
        cityPresenterView->SetActive(true);
}

void CityEventTrigger::Fire() {
    // Latched before the handler runs, so a stay contact that arrives meanwhile cannot fire the
    // zone again.
    hasTriggered = true;
    if (onTriggered)
        onTriggered(*this);
    if (cityPresenterView)
        cityPresenterView->SetActive(false);
}

bool CityEventTrigger::IsPlayer(const Collider& collider) const {
    const Ref<CarSettings> car = CarOf(collider);
    return car && car->controller && car->controller->IsControllable() &&
           (!triggerOnlyLocalPlayer || car->IsLocalPlayer());
}

bool CityEventTrigger::IsVehicleSpeedCloseToStop(const Collider& collider) {
    const Ref<CarSettings> car = CarOf(collider);
    // The sign of the speed is dropped: -2 counts as stopped just as 2 does, while -8 and exactly
    // 3 do not.
    return car && car->controller && std::abs(car->controller->Speed()) < stopSpeed;
}

} // namespace game
