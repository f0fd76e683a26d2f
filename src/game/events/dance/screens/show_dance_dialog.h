#pragma once

#include "engine/async/cancellation.h"
#include "engine/ui/events/handlers.h"
#include "game/core/records/vehicles/dance_moves.h"
#include "game/events/dance/dance_contexts.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace engine {
class UiGroup;
}

namespace game {

class BaseVehicleInput;
class HoppingButton;
class IMusicManager;
class MusicalItemsSpawnManager;
class WidgetDanceView;
struct GameEventsController;

/// A target of the show dance. It grows to its full size and shrinks away; a tap takes it at the size it has, and
/// one that shrinks away untapped is missed, once.
class ShowDanceItem final : public Component, public ClickHandler {
public:
    using HitAction = Callback<int, ShowDanceItem&>;
    using MissAction = Callback<ShowDanceItem&>;

    void Init(HitAction onHit, MissAction onMiss);
    /// The precision of a tap now: the size against the full size, 0 to 100.
    int Precision() const;
    /// As a touch does, while it is shown.
    void Tap();
    void PushAnimation();

    Ref<UiGroup> canvasGroup;
    ShowDanceConfig showDanceConfig;
    bool isBusy = false;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void Shrink();
    void MissByEndPosition();
    std::string TweenId() const;

    HitAction OnHitCallback;
    MissAction OnMissByEndPositionCallback;
};

/// Runs a show dance: the start, the targets on the beats, the score, the clock and the end. The hop buttons only
/// make the car hop.
class ShowDanceWidget final : public UIBaseWidget {
public:
    using UIBaseWidget::Init;
    void Init(std::shared_ptr<GameEventShowDanceContext> context, GameEventsController& events,
              Ref<IMusicManager> music, Ref<BaseVehicleInput> vehicle);
    void ActivateTapToStartLayout();
    /// Ignored while a dance runs.
    void OnStartDanceAction();
    void Hop(DanceMoves move);
    /// On a beat.
    void SpawnItem();
    void CancelDanceUpdate();
    /// The submit key or button: it starts the dance, and then taps the largest target, for a player without a
    /// pointer.
    void OnSubmit();

    std::vector<Ref<ShowDanceItem>> danceShowItems;
    Ref<MusicalItemsSpawnManager> spawner;
    Ref<WidgetDanceView> widgetDanceView;
    Ref<Node> tapToStartButton;
    std::vector<Ref<HoppingButton>> hoppingButton;
    ShowDanceConfig showDanceConfig;
    ShowDanceGame ShowDanceGame;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { CancelDanceUpdate(); }

    Task<> StartDanceAsync();
    Task<> StartGame(CancellationToken token);
    Task<> DanceUpdate(CancellationToken token);
    void OnHitAction(int percent, ShowDanceItem& item);
    void OnMissAction(ShowDanceItem& item);
    void CalculateTimeToEndGame();
    void UpdateGameUI();

    std::optional<CancellationSource> cancellationTokenSource;
    std::shared_ptr<GameEventShowDanceContext> ctx;
    Ref<IMusicManager> musicManager;
    Ref<BaseVehicleInput> playerVehicle;
    float curPlayTime = 0; ///< as chosen before the dance, in seconds
};

/// The screen of the show dance.
class GameplayShowDanceDialog final : public BaseDialogWithContext<GameEventShowDanceContext> {
public:
    void OnOpen();
    void BackButtonActions() override { Pause(); }
    void Pause();

    Ref<ShowDanceWidget> showDanceWidget;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
};

} // namespace game
