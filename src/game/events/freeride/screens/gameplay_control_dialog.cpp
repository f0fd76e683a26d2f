/*
 * Moves the player between the driving screen, the pause menu and the event panel of free ride.
 * The three dialogs share one FreerideContext, and each hands it to the next dialog it opens.
 * Pausing or entering an event zone closes the driving screen, and Resume() or Cancel() opens a
 * new one. The input state has to change along with the screens: UI for the menu and the event
 * panel, gameplay for driving. Several handlers first test IsClosing(), so a second signal during
 * closing opens nothing more.
 */
#include "game/events/freeride/screens/gameplay_control_dialog.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "game/core/signals.h"
#include "game/core/storage/settings_assistant.h"
#include "game/events/city/city_game_events_holder.h"
#include "game/events/city/screens/city_game_event_info_widget.h"
#include "game/events/dance/screens/dance_music_dialog.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/freeride/screens/car_menu_game_panel.h"
#include "game/events/freeride/screens/cinematic_camera_dialog.h"
#include "game/events/freeride/screens/events_scroll_view_widget.h"
#include "game/events/freeride/screens/fullscreen_map_widget.h"
#include "game/events/freeride/screens/minimap_small.h"
#include "game/events/hopping/screens/hopping_dialogs.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/on_screen/buttons/ui_input_indicator_button_colored.h"
#include "game/multiplayer/leaderboards/screens/time_leaderboard_widget.h"
#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"
#include "game/ui/formatting/unit_converter.h"
#include "game/ui/kit/kit.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/vehicle/screens/vehicle_controll_buttons_widget.h"

namespace game {

void ControlButtonsMinimapTachometerInitializer::Init(const std::shared_ptr<FreerideContext>& context,
                                                      CarSettings& currentVehicle) const {
    minimap->Init(context);
    vehicleControlButtonsWidget->Init(currentVehicle);
    tachometerWidget->Init(currentVehicle);
}

void GameplayControlDialog::OnOpen() {
    // The car must be in the context before this dialog opens, as it is used here without a test.
    CarSettings& car = *ctx->currentVehicle;
    initializer.Init(ctx, car);
    vehicleMenuGameWidget->SetNeonInteractible(car.HasNeon());
    vehicleMenuGameWidget->espIndicatorButton->isEnabled = car.controller->ESP();
    // Setting isEnabled does not go through the button's view, so the view is updated by hand.
    vehicleMenuGameWidget->espIndicatorButton->UpdateView();
    showUnlockedAchievement.emplace(achievementViewer);
    networkGameplayWidget->Init(ctx->gameContext->inputStateMachine);
}

void GameplayControlDialog::BackButtonActions() {
    networkGameplayWidget->HidePanels();
}

void GameplayControlDialog::FixedUpdate() {
    // Empty until OnOpen() fills it, so a physics step that comes earlier does nothing.
    if (showUnlockedAchievement)
        showUnlockedAchievement->CheckAndShowUnlockedAchievement();
}

void GameplayControlDialog::OnEnableDialog() {
    MainInputManager::ins->OnGameplayPause.Subscribe(Bind(this, &GameplayControlDialog::Pause));
    Signals::GameEvents.OnEnterGameEventTrigger.Subscribe(Bind(this, &GameplayControlDialog::ShowEventPanel));
}

void GameplayControlDialog::OnDisableDialog() {
    // Must name the same object and method as the Subscribe in OnEnableDialog(); a subscription
    // added there needs its counterpart here.
    Signals::GameEvents.OnEnterGameEventTrigger.Unsubscribe(Bind(this, &GameplayControlDialog::ShowEventPanel));
    // The input manager may already be gone when the dialog is disabled, for instance as the scene
    // is torn down.
    if (MainInputManager::ins)
        MainInputManager::ins->OnGameplayPause.Unsubscribe(Bind(this, &GameplayControlDialog::Pause));
}

void GameplayControlDialog::Update() {
    if (!ctx || !ctx->currentVehicle)
        return;
    // Read anew each frame, so a change of units in the settings shows without reopening the
    // screen.
    const auto unit =
        UnitConverter::GetSpeedUnitSettings(UnitSystemType{SettingsAssistant::UnitSystemMetricOrImperial.Get()});
    // The sign is dropped, so reversing shows a positive speed: with a coefficient of 3.6, a speed
    // of -10 reads 36.
    speedText->SetText(
        std::to_string(RoundToInt(std::abs(ctx->currentVehicle->controller->Speed()) * unit.coefficient)));
    unitText->SetText(unit.label);
}

void GameplayControlDialog::Pause() {
    if (IsClosing())
        return;
    Close();
    ctx->SetInputStateUI();
    UI().Open<FreeridePauseDialog>(ctx);
}

void GameplayControlDialog::ShowEventPanel(CityEventTrigger& trigger) {
    if (IsClosing())
        return;
    Close();
    // The input state is not switched here, unlike in Pause(), because the event dialog does it in
    // its own OnOpen().
    UI().Open<GameplayEventInfoDialog>(ctx, Ref(trigger));
}

void GameplayControlDialog::TogglePanel(PanelSuspensionButtonsEnum panelType) {
    suspensionControls->EneblePanel(suspensionControls->ShownPanel() == panelType ? PanelSuspensionButtonsEnum::NONE
                                                                                  : panelType);
}

void FreeridePauseDialog::OnOpen() {
    map->Init(ctx);
    // Without an events holder the list is left unfilled, while the map above still works.
    if (ctx->GameEventsHolder())
        eventsWidget->Init(ctx->GameEventsHolder()->AllEventTriggers(), ctx->currentVehicle,
                           Bind(this, &FreeridePauseDialog::Resume));
}

// Leaves the camera as it is; Resume() adds the return to the saved one.
void FreeridePauseDialog::BackToFreeride() {
    Close();
    UI().Open<GameplayControlDialog>(ctx);
    ctx->SetInputStateGameplay();
}

void FreeridePauseDialog::Resume() {
    BackToFreeride();
    ctx->freerideCamera->LoadSavedCamera();
}

Task<> FreeridePauseDialog::ChangeSky(SkyType type) {
    // Recorded before the wait, so the city already holds the new type while the sky is changing.
    // The menu stays open until the change is done, and this dialog has to live that long for
    // Resume() to run on it.
    ctx->gameplayContext->city->skyType = type;
    co_await SkyChanger::ins->ChangeSky(type);
    Resume();
}

void FreeridePauseDialog::OpenInputSettings() {
    // The menu is not closed here, unlike for the cinematic camera, so it remains beneath the
    // settings.
    UI().SetActiveDialog(this);
    UI().OpenSingleByName("SettingsDialog", ctx->gameContext.Lock());
}

void FreeridePauseDialog::OpenCinematicCamera() {
    Close();
    UI().Open<CinematicCameraDialog>(ctx);
}

void FreeridePauseDialog::OpenAreYouSureDialogBeforeGoToGarage() {
    // Going to the garage is handed over as a callback, so nothing is closed or left before the
    // player answers.
    UI().Open<AreYouSureDialog>("Are you sure to go to the garage?", Bind(this, &FreeridePauseDialog::GoToGarage));
}

void FreeridePauseDialog::GoToGarage() {
    // Whatever slowed the city down stays behind in it.
    Time::SetScale(1);
    // Has to come before the loading screen opens, or it would close that one too.
    UI().CloseAllDialogs();
    UI().Open<LoadingDialog>(ctx->gameContext.Lock());
    ctx->GoToGarage();
}

} // namespace game

namespace game {

void GameplayEventInfoDialog::OnOpen(Ref<CityEventTrigger> trigger) {
    ctx->SetInputStateUI();
    // Set before OpenLeaderboard(), which reads the event through this field.
    currentTriggeredCityEvent = trigger;
    if (trigger && trigger->event) {
        gameEventInfoWidget->ShowEventPanel(trigger->event->eventData);
        OpenLeaderboard();
    }
    // A zone without an event still opens the panel, only without a start button.
    startButton->SetActive(trigger && trigger->event && ctx->EventStateMachine().CanStart(trigger->event->Type()));
}

namespace {

/// The dances are danced to a song that the player chooses first.
bool IsDance(GameplayEventType type) {
    using enum GameplayEventType;
    return type == CLASSIC_DANCE || type == SHOW_DANCE || type == REPEAT_DANCE;
}

} // namespace

// Needs a trigger with an event, which OnOpen() tests first. An event without a leaderboard leaves
// the widget uninitialised.
void GameplayEventInfoDialog::OpenLeaderboard() {
    if (const auto& data = currentTriggeredCityEvent->event->eventData; data.HasLeaderboard())
        leaderboardWidget->Init(data.Leaderboard());
}

void GameplayEventInfoDialog::OnStartGameEventAction() {
    LogInfo("OnStartGameEventAction");
    if (IsClosing() || !currentTriggeredCityEvent || !currentTriggeredCityEvent->event)
        return;
    // Kept in a local so that the steps after Close() do not depend on the dialog's field.
    const Ref<CityEvent> event = currentTriggeredCityEvent->event;
    Close();
    // The hopping contest is told by the class of the event, the dances by its type value. Both
    // open a further dialog and return, so only the other kinds reach StartEvent() directly.
    if (const Ref<HoppingCityEvent> hopping = event.As<HoppingCityEvent>()) {
        UI().Open<HoppingBetDialog>(ctx->gameplayContext.Lock(), hopping);
        return;
    }
    if (IsDance(event->Type())) {
        UI().Open<DanceMusicPlayerDialog>(ctx->gameplayContext.Lock(), Share(&*event));
        return;
    }
    ctx->gameplayContext->city->StartEvent(*event);
}

void GameplayEventInfoDialog::Cancel() {
    if (IsClosing())
        return;
    UI().Open<GameplayControlDialog>(ctx);
    Close();
    // Undoes the UI state set in OnOpen(); without it the player would return to the driving
    // screen with menu input.
    ctx->SetInputStateGameplay();
}

} // namespace game
