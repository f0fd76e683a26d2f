/*
 * Puts a second listener on each of the hub's switches, which reads the resulting state and passes
 * it to the sender. The inherited `OnDisable` removes both sets, since they have the same owner.
 */
#include "game/vehicle/input/local_multiplayer_input.h"

#include "game/input/hub/main_input_manager.h"
#include "game/vehicle/lights/vehicle_lights.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"
#include "wire/rooms/room_message.h"

namespace game {

using enum VehicleLightType;

void LocalMultiplayerInput::OnEnable() {
    // The switches are made by the listeners that this adds first, so what is told is the state after them.
    LocalVehicleInput::OnEnable();
    MainInputManager& hub = *MainInputManager::ins;
    // The state is read when the event fires, not when the listener is added, so it includes the
    // toggle just made.
    hub.OnEnableLight.Subscribe(Bind(this, [this] { Tell(wire::carRpcs[0], lights->isActiveTailLights); }));
    hub.OnEnableFlashingLights.Subscribe(
        Bind(this, [this] { Tell(wire::carRpcs[1], lights->IsActive(FLASHING_LIGHT)); }));
    hub.OnEnableEmergencyLight.Subscribe(
        Bind(this, [this] { Tell(wire::carRpcs[2], lights->IsActive(EMERGENCY_LIGHT_ALL)); }));
    hub.OnEnableNeonLights.Subscribe(Bind(this, [this] {
        // A car without a neon tuner sends nothing for this switch.
        if (neonTuner)
            Tell(wire::carRpcs[3], neonTuner->isActive);
    }));
    hub.OnEnableHornSound.Subscribe(Bind(this, [this] { Tell(wire::hornRpc, std::nullopt); }));
    hub.OnEnableDisableEsp.Subscribe(Bind(this, [this](bool on) { Tell(wire::carRpcs[5], on); }));
}

void LocalMultiplayerInput::Tell(const char* method, std::optional<bool> value) const {
    // Until a sender is set, changes are dropped and not kept for later.
    if (networkPlayer)
        networkPlayer(method, value);
}

} // namespace game
