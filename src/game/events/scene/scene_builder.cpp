/*
 * Makes or finds the objects that a loaded city needs and hands each the gameplay context. Most
 * steps return the builder for chaining and give their object back through a reference parameter;
 * InitSceneManagers comes last in such a chain, since it returns a task. The steps share the
 * context, which the constructor has checked, and the component holder found on the way.
 */
#include "game/events/scene/scene_builder.h"

#include "engine/base/text/type_name.h"
#include "engine/scene/scene_tree.h"
#include "game/events/city/city_game_events_holder.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/multiplayer/rooms/game_manager_network.h"
#include "game/multiplayer/rooms/network_room_views.h"
#include "game/world/cameras/freeride_camera_manager.h"
#include "game/world/city/teleports.h"

namespace game {

// Members are initialised in the order of their declaration, and LoadLocationData reads the member
// `sceneName`, so `locationData` has to stay declared after it.
SceneBuilder::SceneBuilder(std::string sceneName, std::shared_ptr<GameplayContext> ctx)
    : context(std::move(ctx)), sceneName(std::move(sceneName)), locationData(LoadLocationData()) {
    // The parameter has been moved from by now, so the member is tested.
    if (!context)
        throw NullReference("Parameters {0} of Type {1} can't be null.", "ctx", engine::TypeName<GameplayContext>());
    context->city->locationScriptableData = locationData;
}

std::shared_ptr<const TeleportsScriptable> SceneBuilder::LoadLocationData() const {
    return TeleportsScriptable::Load(sceneName);
}

SceneBuilder& SceneBuilder::SetupMainCamera(Ref<FreerideCameraManager>& cameraManager) {
    FreerideCameraManager& camera = FreerideCameraManager::Create();
    SetupContext(camera.GetNode());
    context->freeride->freerideCamera = camera;
    cameraManager = camera;
    return *this;
}

SceneBuilder& SceneBuilder::ProvideGameEventsHolder(Ref<CityGameEventsHolder>& cityGameEventsHolder) {
    // Found in the scenes, not made. The caller's reference is overwritten even when nothing is
    // found, and is then null.
    cityGameEventsHolder = SceneTree::Get().FindFirst<CityGameEventsHolder>();
    if (cityGameEventsHolder)
        SetupContext(cityGameEventsHolder->GetNode());
    return *this;
}

SceneBuilder& SceneBuilder::ProvideSceneManagersHolder() {
    componentHolder = SceneTree::Get().FindFirst<SceneComponentHolder>();
    if (componentHolder)
        SetupContext(componentHolder->GetNode());
    return *this;
}

SceneBuilder& SceneBuilder::SetupNetworkManger(Action onJoinGame, Action onGameLeft, Ref<GameManagerNetwork>& manager) {
    GameManagerNetwork& instance = Node::Create("NetworkManager").AddComponent<GameManagerNetwork>();
    // Listeners on the node get the context before Init runs.
    SetupContext(instance.GetNode());
    instance.Init(*context->gameContext, std::move(onJoinGame), std::move(onGameLeft));
    manager = instance;
    return *this;
}

SceneBuilder& SceneBuilder::InstantiateNetworkPlayerVehicleHolder(const NetworkCarData& data,
                                                                  std::function<void(CarSettings&)> onSpawned,
                                                                  Ref<NetworkRoomViews>& views) {
    NetworkRoomViews& holder = Node::Create("NetworkViews").AddComponent<NetworkRoomViews>();
    SetupContext(holder.GetNode());
    // `views` is filled in only after this call, so `onSpawned` should work with the car it is
    // given and not with the caller's reference.
    holder.InstantiateOwn(data, std::move(onSpawned));
    views = holder;
    return *this;
}

Task<> SceneBuilder::InitSceneManagers() {
    if (!componentHolder)
        ProvideSceneManagersHolder();
    if (componentHolder)
        co_await componentHolder->Init(context);
}

void SceneBuilder::SetupContext(Node& node) const {
    std::vector<IGameplayContextListener*> listeners;
    // Inactive nodes are included because the context is handed out once, and one switched on
    // later would have missed it. The plain pointers are used only within this call.
    for (const Ref<IGameplayContextListener>& listener :
         node.GetComponentsInChildren<IGameplayContextListener>(Inactive::Include))
        listeners.push_back(&*listener);
    game::SetContext(listeners, context);
}

} // namespace game
