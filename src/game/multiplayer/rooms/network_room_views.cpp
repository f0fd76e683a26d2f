/*
 * Keeps a map from view id to car that mirrors the room. Awake subscribes and then adds the views
 * the client already holds; later cars come through Add, and go through OnPlayerLeft or
 * OnConnectionLost. The player's own car takes another way: InstantiateOwn first asks the room for
 * a view and then builds from the answer. Entries can hold empty references, so the walks over the
 * map test them.
 */
#include "game/multiplayer/rooms/network_room_views.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/multiplayer/rooms/game_manager_network.h"
#include "game/ui/dialogs/ui_base_element.h"

namespace game {

void NetworkRoomViews::Awake() {
    instance = *this;
    client->onInstantiated.Subscribe(Bind(this, &NetworkRoomViews::Add));
    client->onPlayerLeft.Subscribe(Bind(this, &NetworkRoomViews::OnPlayerLeft));
    client->onConnectionLost.Subscribe(Bind(this, &NetworkRoomViews::OnConnectionLost));
    // Subscribing comes before this walk, so no view falls between the two; one met twice is
    // stopped by the id test in Add.
    for (const auto& [id, view] : client->Views())
        Add(view);
}

void NetworkRoomViews::OnDestroy() {
    client->onInstantiated.UnsubscribeAll(*this);
    client->onPlayerLeft.UnsubscribeAll(*this);
    client->onConnectionLost.UnsubscribeAll(*this);
}

Task<Ref<NetworkPlayerCar>> NetworkRoomViews::InstantiateOwn(NetworkCarData data,
                                                             std::function<void(CarSettings&)> onSpawned) {
    const std::optional<RoomView> view = co_await client->Instantiate(wire::networkCarPrefab, data.ToArray());
    if (!view) {
        NetworkPlayerCar::FailOwnCar("the room did not take it");
        co_return nullptr;
    }
    NetworkPlayerCar& car = NetworkPlayerCar::Create(*view, GetNode());
    car.SetOnVehicleSpawnListener(std::move(onSpawned));
    cars[view->viewId] = car;
    co_return car;
}

void NetworkRoomViews::Add(const RoomView& view) {
    if (view.owner == client->LocalActor() || cars.contains(view.viewId))
        return; // the own car is made by `InstantiateOwn`
    if (view.prefab != wire::networkCarPrefab) {
        LogError("The room holds a {} that the game cannot make", view.prefab);
        return;
    }
    cars[view.viewId] = NetworkPlayerCar::Create(view, GetNode());
}

void NetworkRoomViews::OnPlayerLeft(const wire::RoomActorLeft& left) {
    std::erase_if(cars, [&](auto& entry) {
        // An empty reference is erased in passing, and a car of another owner stays.
        if (!entry.second || entry.second->owner != left.actor)
            return !entry.second;
        entry.second->GetNode().Destroy();
        return true;
    });
}

void NetworkRoomViews::OnConnectionLost() {
    // Nobody streams to the others' copies any more: left standing, they would only block the road.
    int taken = 0;
    std::erase_if(cars, [&](auto& entry) {
        // The own car is spared, since it is driven here and needs no stream.
        if (entry.second && entry.second->IsMine())
            return false;
        if (entry.second) {
            entry.second->GetNode().Destroy();
            ++taken;
        }
        return true;
    });
    LogWarning("The room is gone: {} other players' cars were taken away, and the player drives on alone", taken);
    // Without a manager the message is still shown, as a plain one.
    if (const Ref<GameManagerNetwork> manager = GameManagerNetwork::instance)
        manager->ShowRoomMessage(connectionLostText);
    else
        UIBaseElement::ShowMessage(connectionLostText);
}

std::vector<Ref<NetworkPlayerCar>> NetworkRoomViews::Cars() const {
    std::vector<Ref<NetworkPlayerCar>> live;
    // A copy that failed to build has destroyed its node and can leave an empty reference, which
    // is skipped.
    for (const auto& [id, car] : cars)
        if (car)
            live.push_back(car);
    return live;
}

} // namespace game
