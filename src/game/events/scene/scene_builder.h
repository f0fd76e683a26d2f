#pragma once

#include "game/events/scene/scene_component_holder.h"

namespace game {

class CarSettings;
class CityGameEventsHolder;
class FreerideCameraManager;
class GameManagerNetwork;
class NetworkRoomViews;
struct NetworkCarData;
class TeleportsScriptable;

/// Wires a loaded city to the visit, one step at a time, so that a state takes exactly the steps it needs. Each
/// step hands back what it made or found, null when the scenes hold none. One builder serves one entry.
class SceneBuilder final : public Object {
public:
    /// An error when `ctx` is null. Takes up the spawn points of the location, which the city context then
    /// knows too.
    SceneBuilder(std::string sceneName, std::shared_ptr<GameplayContext> ctx);

    const std::string& SceneName() const { return sceneName; }
    /// Null for a location without spawn points.
    const std::shared_ptr<const TeleportsScriptable>& LocationScriptableData() const { return locationData; }

    /// The city's camera rig, which the visit then knows as its free-ride camera.
    SceneBuilder& SetupMainCamera(Ref<FreerideCameraManager>& cameraManager);
    SceneBuilder& ProvideGameEventsHolder(Ref<CityGameEventsHolder>& cityGameEventsHolder);
    SceneBuilder& ProvideSceneManagersHolder();
    /// The room's manager for this visit, which runs `onJoinGame` once the player is in a room.
    SceneBuilder& SetupNetworkManger(Action onJoinGame, Action onGameLeft, Ref<GameManagerNetwork>& manager);
    /// The copies of the room's cars, and the player's own through the room; `onSpawned` runs with it once it is
    /// built.
    SceneBuilder& InstantiateNetworkPlayerVehicleHolder(const NetworkCarData& data,
                                                        std::function<void(CarSettings&)> onSpawned,
                                                        Ref<NetworkRoomViews>& views);
    /// Looks for the holder again if the scene that holds it has been loaded since; without one it does nothing.
    Task<> InitSceneManagers();

    /// Hands the visit to the node's listeners and to those below it, also inactive ones.
    void SetupContext(Node& node) const;

    const std::shared_ptr<GameplayContext> context;

private:
    std::shared_ptr<const TeleportsScriptable> LoadLocationData() const;

    const std::string sceneName;
    const std::shared_ptr<const TeleportsScriptable> locationData;
    Ref<SceneComponentHolder> componentHolder;
};

} // namespace game
