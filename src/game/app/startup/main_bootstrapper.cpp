/*
 * Starts the game in a fixed order and takes it down again. The API client comes first, then the
 * context, the services, the managers and the game states, and the change to the first state comes
 * last. The parts find each other through global locators and the container, so a step may look up
 * only what an earlier one has registered. The destructor empties these globals once the context
 * is disposed of.
 */
#include "game/app/startup/main_bootstrapper.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "game/app/login/no_internet_connection_dialog.h"
#include "game/app/startup/game_manager.h"
#include "game/app/startup/register_services.h"
#include "game/app/states/game_state_after_login.h"
#include "game/app/states/game_state_autodealer.h"
#include "game/app/states/game_state_benchmark.h"
#include "game/app/states/game_state_bootstrap.h"
#include "game/app/states/game_state_freeride.h"
#include "game/app/states/game_state_freeride_multiplayer.h"
#include "game/app/states/game_state_garage.h"
#include "game/app/states/game_state_login.h"
#include "game/app/states/game_state_tuning.h"
#include "game/core/config/env.h"
#include "game/core/config/server_config_provider.h"
#include "game/core/layers.h"
#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"
#include "game/core/storage/settings_assistant.h"
#include "game/events/bots/bots_controller.h"
#include "game/input/states/input_state_mashine.h"
#include "game/input/ui_input_controller.h"
#include "game/ui/dialogs/dialog_manager.h"
#include "game/ui/loading/loading_screen.h"
#include "game/vehicle/factory/vehicle_factory.h"
#include "game/world/audio/audio_effects_spawner.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/audio/music_manager.h"
#include "game/world/graphics/graphics_quality_manager.h"
#include "game/world/loading/transition_scene.h"

namespace game {
namespace {

/// A component on a root of its own that no scene load takes away.
template <class T>
T& Persistent() {
    Node& node = Node::Create(TypeName<T>());
    // The node owns the component, so the reference stays good across scene changes and callers
    // must not delete it.
    node.KeepAcrossScenes();
    return node.AddComponent<T>();
}

void OnUnauthorized() {
    // Looked up at the time of the call, because the client gets this handler long before
    // `RegisterStates` registers the state machine.
    ManagerLocator::Get<IGameStateMachine>()->Change<GameStateLogin>();
    LogInfo("On unauthorized API Client");
}

void OnNetworkError(const std::string& message) {
    UI().Open<NoInternetConnectionDialog>();
    LogError("Network error: {}", message);
}

void OnServerError(const std::string& message) {
    // The same dialog serves here because its check asks for the health of the server too, and so
    // does not close merely because the network is reachable.
    UI().Open<NoInternetConnectionDialog>("Connection issue, trying to reconnect...");
    LogError("Server error: {}", message);
}

std::shared_ptr<APIClient> CreateApiClient(const std::string& serverUrl) {
    Env().Initialize();
    const auto configProvider = std::make_shared<ServerConfigProvider>(ServerConfigProvider::Load());
    // Must come before `ProvideURL`, since the client is built with the address that it gives.
    configProvider->UseApiServer(serverUrl);
    Container::Bind(configProvider);

    const auto client = std::make_shared<APIClient>(configProvider->ProvideURL(), SerializerSettings());
    // These handlers rely on dialogs and states that are registered later, so no request should be
    // sent before the constructor has got that far.
    client->OnUnauthorized(&OnUnauthorized).OnNetworkError(&OnNetworkError).OnServerError(&OnServerError);
    return client;
}

void RegisterManagers(const std::shared_ptr<GameContext>& context) {
    Node& dialogsParent = Canvas::Create("Dialogs").GetNode();
    // Dialogs hang below this node, so one that is open, such as the connection notice, survives a
    // change of scene.
    dialogsParent.KeepAcrossScenes();
    ManagerLocator::RegisterManager<IDialogManager>(std::make_shared<DialogManager>(dialogsParent));

    Persistent<GameManager>();
    Persistent<UIInputController>().Initialize(context);
    Persistent<GraphicsQualityManager>();
    Persistent<AudioManager>();
    // Its node owns the radio; the locator only points at it.
    ManagerLocator::RegisterManager<IMusicManager>(
        std::shared_ptr<IMusicManager>(std::shared_ptr<void>(), &Persistent<MusicManager>()));
    Persistent<AudioEffectsSpawner>();
    // Has to precede the bots, whose factory takes `IVehicleFactory` from the locator just below.
    VehicleFactory::Install();
    Container::Bind(std::make_shared<BotsController>(
        DB::Get<BotsLib>(), std::make_shared<BotFactory>(ManagerLocator::Get<IVehicleFactory>())));
}

void RegisterStates(const std::shared_ptr<GameContext>& context) {
    // One scene manager, and with it one loading screen, is shared by the states that load scenes.
    // The two freeride states reach it through `sceneFactory`.
    const auto scenes = std::make_shared<SceneManager>(LoadingScreen::Create());
    const auto states = std::make_shared<GameStateMachine>();
    states->Add<GameStateBootstrap>(context);
    states->Add<GameStateLogin>(context, scenes);
    states->Add<GameStateAfterLogin>(context);
    states->Add<GameStateGarage>(context, scenes);
    states->Add<GameStateTuning>(context, scenes);
    states->Add<GameStateAutodealer>(context, scenes);
    const auto sceneFactory = std::make_shared<SceneFactory>(scenes);
    states->Add<GameStateFreeride>(context, sceneFactory);
    states->Add<GameStateFreerideMultiplayer>(context, sceneFactory);
    states->Add<GameStateBenchmark>(context, scenes);

    // Published once every state has been added, so nobody can ask for one that is still missing.
    // The context and the locator lead to the same machine: the first serves code that holds a
    // context, the second free functions such as `OnUnauthorized`.
    context->state = states;
    ManagerLocator::RegisterManager<IGameStateMachine>(states);
}

void FirstRunGameParams() {
    if (!SettingsAssistant::isFirstRun.Get())
        return;
    // The flag is stored, so shadows are set to 0 once, and a choice that the player makes later
    // is not overwritten at the next start.
    SettingsAssistant::isFirstRun.Set(false);
    SettingsAssistant::QualityShadows.Set(0);
}

} // namespace

// `services` is made from the client before the body runs, so the configuration is already bound
// when the steps below begin.
MainBootstrapper::MainBootstrapper(const std::string& serverUrl, const std::string& serverName)
    : services(CreateApiClient(serverUrl)) {
    NameLayers();
    FirstRunGameParams();
    context = GameContext::Create(InputStateMashine::Start());
    Container::Bind(context);

    RegisterServices(serverName);
    RegisterManagers(context);
    RegisterStates(context);

    Instantiate(std::string("Scenes/") + TRANSITION_SCENE); // something to see behind the terms
    // Comes last because the change goes through the machine that `RegisterStates` put into the
    // context, and the first state may use anything set up above.
    context->ChangeState<GameStateBootstrap>();
}

MainBootstrapper::~MainBootstrapper() {
    // Disposed of first, while whatever it still uses can be found through the locators.
    context->Dispose();
    // The locators and the container are global and outlive this object. Left filled, they would
    // keep the old managers alive and hand them to the next bootstrapper in the same process.
    ManagerLocator::Reset();
    AssistantLocator::Reset();
    Container::Reset();
    // The player's id is global as well, and would otherwise carry over into the next run in this
    // process.
    CurrentPlayerProvider::SetUID({});
}

} // namespace game
