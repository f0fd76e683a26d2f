/*
 * Puts the player's car, the camera and the decoration on an event's stage, and takes them off
 * again. Begin needs a current vehicle and keeps hold of what it changed; End works only from
 * those references and then clears them, which is why a second End does nothing.
 */
#include "game/events/city/event_staging.h"

#include "game/events/city/city_event.h"
#include "game/events/freeride/freeride_context.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/input/base_vehicle_input.h"
#include "game/world/cameras/camera_behaviours.h"

namespace game {

void EventStaging::Begin(FreerideContext& freeride, CityEvent& place, bool showEnvironment) {
    cityEvent = place;
    camera = place.cameraBehaviour;
    if (camera && freeride.freerideCamera)
        camera->Init(*freeride.freerideCamera);
    if (showEnvironment)
        place.ShowEnvironment();
    CarSettings& car = *freeride.currentVehicle;
    const Node& mark = place.PlayerVehiclePosition();
    car.TeleportAt(mark.Position(), mark.Rotation());
    playerVehiclePositionHolder = std::make_shared<VehicleMagneticPositionHolder>(car, mark.Position());
    playerVehiclePositionHolder->StartMagnetize();
    // Has to be read before the input stops the engine, or End could not tell an engine that was
    // running from one that was already off.
    engineWasOn = car.myVehicleController && car.myVehicleController->EngineIsOn();
    if (car.input)
        car.input->ActiveCarEngine(false);
    engine = car.input;
}

void EventStaging::End() {
    if (cityEvent)
        cityEvent->HideEnvironment();
    if (camera)
        camera->Stop();
    if (playerVehiclePositionHolder)
        playerVehiclePositionHolder->StopMagnetize();
    if (engine && engineWasOn)
        engine->ActiveCarEngine(true);
    cityEvent = {};
    camera = {};
    engine = {};
    playerVehiclePositionHolder.reset();
}

} // namespace game
