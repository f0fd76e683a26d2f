#pragma once

#include "engine/async/cancellation.h"
#include "game/core/records/vehicles/dance_moves.h"
#include "game/events/dance/classic_dance_game.h"
#include "game/events/dance/dance_contexts.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

class BaseVehicleInput;
class ClassicDanceItem;
class ClassicDanceMoveButton;
class IMusicManager;
class MusicalItemsSpawnManager;
class WidgetDanceView;
struct GameEventsController;

/// Runs a classic dance: items run along their lanes on the beats, and each press of a move is judged against the
/// oldest item by how near its mark it is.
class ClassicDanceWidget final : public UIBaseWidget {
public:
    using UIBaseWidget::Init;
    void Init(std::shared_ptr<GameEventShowDanceContext> context, GameEventsController& events,
              Ref<IMusicManager> music, Ref<BaseVehicleInput> vehicle);
    void OnStartEventAction();
    /// `isHop` when the press came from an on-screen button, so the car is hopped here.
    void PlayerPushButton(DanceMoves move, bool isHop);
    void Hop(DanceMoves move);
    /// On a beat. Nothing when every item is on its lane.
    void SpawnItem();
    void CancelDanceUpdate();
    void IndicatorAnimation(Color colour, bool particles);
    void PercentsTextAnimation(int value);

    std::vector<Ref<ClassicDanceItem>> danceClassicItems;
    /// The items on the lanes, oldest first.
    std::vector<Ref<ClassicDanceItem>> SpawnedButtonsArray;
    std::vector<Ref<ClassicDanceMoveButton>> hoppingButton;
    Ref<MusicalItemsSpawnManager> spawner;
    Ref<WidgetDanceView> widgetDanceView;
    Ref<Node> tapToStartButton;
    Ref<UiImage> classicDanceIndicator;
    Ref<UiText> percentsTextAnimation;
    ClassicDanceConfig config;
    std::optional<ClassicDanceGame> game; ///< from `Init`
    bool gameStarted = false;
    bool isGameStaring = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { CancelDanceUpdate(); }

    Task<> StartGame();
    Task<> DanceUpdate(CancellationToken token);
    void HitInClassicMode(int hitPercent, ClassicDanceItem& item);
    void OnMissByEndPosition(ClassicDanceItem& item);
    void Hit(int percent);
    void Miss();
    void ShowCounters();
    void Remove(const ClassicDanceItem& item);

    std::optional<CancellationSource> cts;
    std::shared_ptr<GameEventShowDanceContext> ctx;
    Ref<IMusicManager> musicManager;
    Ref<BaseVehicleInput> playerVehicle;
    std::optional<Vec3> startPercentsTextPos;
};

/// The screen of the classic dance. The hydraulics keys press its move buttons.
class GameplayClassicDanceDialog final : public BaseDialogWithContext<GameEventShowDanceContext> {
public:
    void OnOpen();
    void BackButtonActions() override { Pause(); }
    void Pause();
    void PressHopButton(DanceMoves move);

    Ref<ClassicDanceWidget> classicDanceWidget;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
};

} // namespace game
