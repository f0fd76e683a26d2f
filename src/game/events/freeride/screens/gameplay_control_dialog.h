#pragma once

#include "game/events/achievements/screens/achievement_viewer.h"
#include "game/events/freeride/freeride_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/vehicle/screens/suspension_controlls_widget.h"
#include "game/world/sky/sky_changer.h"

namespace game {

class TimeLeaderboardWidget;

class CarMenuGamePanel;
class CityEventTrigger;
class CityGameEventInfoWidget;
class FullscreenMapWidget;
class MinimapSmall;
class EventsScrollViewWidget;
class NetworkGameplayWidget;
class SuspensionControllsWidget;
class TachometerWidget;
class UIInputIndicatorButtonColored;
class VehicleControllButtonsWidget;

/// Sets up the parts of a driving screen for the car on it: the corner map, the driving buttons and the gauges.
struct ControlButtonsMinimapTachometerInitializer {
    void Init(const std::shared_ptr<FreerideContext>& context, CarSettings& currentVehicle) const;

    Ref<MinimapSmall> minimap;
    Ref<VehicleControllButtonsWidget> vehicleControlButtonsWidget;
    Ref<TachometerWidget> tachometerWidget;
};

/// The screen of driving: the map, the gauges, and the controls for a pointer or fingers. Every other screen of
/// free ride comes back to a new one of these.
class GameplayControlDialog final : public BaseDialogWithContext<FreerideContext> {
public:
    void OnOpen();
    bool HeedsBack() const override { return false; }
    /// The screen itself is never left this way, but a room's panel over it is closed.
    void BackButtonActions() override;

    void Pause();
    /// Gives way to the event of the zone that the car has stopped in.
    void ShowEventPanel(CityEventTrigger& trigger);
    /// Shows that panel of the hydraulics alone, or hides it if it is the one on show.
    void TogglePanel(PanelSuspensionButtonsEnum panelType);

    ControlButtonsMinimapTachometerInitializer initializer;
    Ref<SuspensionControllsWidget> suspensionControls;
    Ref<CarMenuGamePanel> vehicleMenuGameWidget;
    Ref<UiText> speedText;
    Ref<UiText> unitText;
    Ref<AchievementViewer> achievementViewer;
    Ref<NetworkGameplayWidget> networkGameplayWidget; ///< only shown in a room

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
    void Update() override;
    /// What is unlocked while driving shows at once, not at the next visit to the garage.
    void FixedUpdate() override;

    std::optional<ShowUnlockedAchievement> showUnlockedAchievement;
};

/// The menu of free ride. The city goes on behind it.
class FreeridePauseDialog final : public BaseDialogWithContext<FreerideContext> {
public:
    void OnOpen();
    void BackButtonActions() override { Resume(); }

    /// Back to driving, with the camera that was driving before the menu opened.
    void Resume();
    void BackToFreeride();
    /// Resumes once the sky is there.
    Task<> ChangeSky(SkyType type);
    void OpenInputSettings();
    void OpenCinematicCamera();
    void OpenAreYouSureDialogBeforeGoToGarage();

    Ref<FullscreenMapWidget> map;
    Ref<EventsScrollViewWidget> eventsWidget;

private:
    void GoToGarage();
};

/// What the event of a zone is, once the car has stopped in it. Leaving it goes back to driving.
class GameplayEventInfoDialog final : public BaseDialogWithContext<FreerideContext> {
public:
    void OnOpen(Ref<CityEventTrigger> trigger);
    void BackButtonActions() override { Cancel(); }

    void Cancel();
    /// The contest of the place: the hopping contest by way of its bet, a dance by way of its song, the others at
    /// once.
    void OnStartGameEventAction();
    /// The best of the event, when it keeps a table of them.
    void OpenLeaderboard();

    Ref<CityGameEventInfoWidget> gameEventInfoWidget;
    Ref<TimeLeaderboardWidget> leaderboardWidget;
    Ref<Node> startButton; ///< only for a kind of event that the city can run
    Ref<CityEventTrigger> currentTriggeredCityEvent;
};

} // namespace game
