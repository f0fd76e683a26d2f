#pragma once

#include "engine/scene/component.h"
#include "game/core/records/ids.h"
#include "game/multiplayer/rooms/room_client.h"
#include "game/multiplayer/rooms/vehicle_interpolation.h"

namespace game {

class CarSettings;
class RemoteVehicleInput;

/// A networked car's values as its instantiation carries them, once they have been checked.
struct NetworkCarData {
    VIN vin;
    std::string playerName;
    std::string playerClub;
    std::string playerID;
    std::string avatar;
    Vec3 spawnPosition{0};

    Json::Array ToArray() const;
    /// None unless there are exactly eight values of the right kinds, the numbers finite and the VIN not empty.
    static std::optional<NetworkCarData> Read(const Json::Array& values);
};

/// The packet of a car as it is now, as its owner streams it.
CarPacket WriteCarPacket(const CarSettings& car);
/// Sets the streamed inputs, springs and bed, and hands the pose to the interpolation. False, changing nothing, when
/// the packet does not fit the car: other counts of springs or bed parts.
bool ReadCarPacket(CarSettings& car, VehicleInterpolationStrategy& interpolation, const CarPacket& packet);

/// One player's car in a room, on each game in it. On its owner's game it drives the player's own car and streams
/// it; on the others it builds the same car from the VIN as a remote car, feeds it the streamed inputs, suspension
/// and bed, and keeps its body near the streamed pose. Light, neon, horn and ESP switches come as calls.
///
/// Nothing a peer sends reaches the car before it is initialised, or when it does not fit the car: a packet of
/// another shape, or a call with the wrong arguments, is dropped, and the car keeps its last good state.
class NetworkPlayerCar final : public Component {
public:
    static constexpr float sendRate = 15; ///< packets a second
    static constexpr char spawnFailedText[] = "Cant Load Room. Please try again";

    /// The player's own car did not make it into the room: says so, leaves the room, and leads to the garage.
    static void FailOwnCar(const std::string& why);

    /// Makes the holder of a view and starts building its car.
    static NetworkPlayerCar& Create(const RoomView& view, Node& parent);

    /// Whose it is stays as it was made, also once the room is gone.
    bool IsMine() const { return mine; }
    /// Runs with the player's own car once it is ready.
    void SetOnVehicleSpawnListener(std::function<void(CarSettings&)> action) { OnVehicleSpawned = std::move(action); }

    // What the owner's switches send to the others.
    void SetActiveTailLights(bool active) { Send(wire::carRpcs[0], active); }
    void SetFlashingLights(bool active) { Send(wire::carRpcs[1], active); }
    void SetActiveEmergencyLights(bool active) { Send(wire::carRpcs[2], active); }
    void SetActiveNeonLights(bool active) { Send(wire::carRpcs[3], active); }
    void SetActiveHornSound() { Send(wire::hornRpc, std::nullopt); }
    void SetActiveESP(bool active) { Send(wire::carRpcs[5], active); }

    /// The owner's packet of the car as it is now.
    CarPacket Write() const;
    /// False, changing nothing, when the packet does not fit this car.
    bool Read(const CarPacket& packet);

    int viewId = 0;
    int owner = 0;
    bool mine = false;
    bool initialized = false;
    std::string playerName, playerClub, playerID, avatar;
    Ref<CarSettings> car;
    Ref<RemoteVehicleInput> remoteVehicleInput;
    VehicleInterpolationSettings interpolationSettings;
    VehicleInterpolationStrategy interpolationStrategy;
    int droppedPackets = 0;   ///< that did not fit
    Ref<Node> nicknameTarget; ///< what another player's name tag floats over

private:
    Task<> OnInstantiate(RoomView view);
    Task<Ref<CarSettings>> SpawnCar(VIN vin, Vec3 position);
    void Init(CarSettings& vehicle);
    void SpawnBillboardNickname(CarSettings& vehicle);
    void FailSpawn(const std::string& why);
    void Send(const char* method, std::optional<bool> value);
    void OnRpc(const RoomRpc& call);
    void OnPacket(const RoomPacket& packet);
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    std::function<void(CarSettings&)> OnVehicleSpawned;
    float sinceSent = 0;
};

} // namespace game
