#pragma once

#include "game/multiplayer/rooms/network_player_car.h"
#include "game/multiplayer/rooms/room_chat.h"

namespace game {

/// The copies of the room's networked cars in the city: one for each player's car, made as the room reports it,
/// also for those that came while the city was loading, and gone when its player leaves; and the room's chat.
/// When the connection to the room is lost, the others' cars go at once and the player drives on alone.
class NetworkRoomViews final : public Component {
public:
    static constexpr char connectionLostText[] = "The connection to the room was lost. You drive on alone.";

    static inline Ref<NetworkRoomViews> instance;

    /// Makes the player's own car through the room; nothing when the room refused it.
    Task<Ref<NetworkPlayerCar>> InstantiateOwn(NetworkCarData data, std::function<void(CarSettings&)> onSpawned);

    std::vector<Ref<NetworkPlayerCar>> Cars() const;

    /// The room's chat lives as long as its city does.
    const std::shared_ptr<RoomChat> chat = std::make_shared<RoomChat>();

private:
    void Awake() override;
    void OnDestroy() override;
    void Add(const RoomView& view);
    void OnPlayerLeft(const wire::RoomActorLeft& left);
    void OnConnectionLost();

    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    std::map<int, Ref<NetworkPlayerCar>> cars; ///< by view
};

} // namespace game
