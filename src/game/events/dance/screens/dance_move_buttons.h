#pragma once

#include "engine/ui/events/handlers.h"
#include "game/core/records/vehicles/dance_moves.h"
#include "game/events/dance/classic_dance_game.h"
#include "game/ui/dialogs/ui_base_element.h"

namespace engine {
class UiGroup;
}

namespace game {

class GameplayRepeaterDialog;

/// A target on the classic dance's lane. It runs from the lane's start to its end; the nearer to the centre mark it
/// is when its move is pressed, the better the hit. The markers and the target share the lane as their parent, so
/// distances are in the units of the layout, whatever the window.
class ClassicDanceItem final : public Component, public ClickHandler {
public:
    using HitAction = Callback<int, ClassicDanceItem&>;
    using MissAction = Callback<ClassicDanceItem&>;

    /// Takes the target from the start of the lane.
    void Init(HitAction onHitAction, MissAction onMissAction);
    /// 100 on the mark, 0 at `maxDist` squared units from it, and below 0 farther away.
    int GetPersentage() const;
    /// A good hit: it swells, vanishes and is free again.
    void PushAnimation();
    /// A wrong or early press: it drops off the lane.
    void Miss();
    /// Back to the pool.
    void Dispose();

    DanceMoves move = DanceMoves::NONE;
    Ref<Node> startTransform;
    Ref<Node> midTransform;
    Ref<Node> endTransform;
    Ref<UiGroup> canvasGroup;
    bool isBusy = false;
    float maxDist = 15000; ///< squared layout units
    ClassicDanceConfig config;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void MissByEndPosition();
    std::string TweenId() const;

    HitAction OnHitCallback;
    MissAction OnMussCallback;
};

/// One of the classic dance's four move buttons. A touch hops the car; the dance screen presses it without a hop for
/// a move made with the hydraulics keys, so that it shows and reports the move all the same.
class ClassicDanceMoveButton final : public Component, public ClickHandler {
public:
    void PressButton(bool isHop);

    DanceMoves move = DanceMoves::NONE;
    Event<DanceMoves, bool> OnHop;

private:
    void OnPointerClick(const PointerEvent&) override { PressButton(true); }
};

/// One of the repeater's four move buttons; it reports to its screen.
class RepeatorModeMoveButton final : public Component, public ClickHandler {
public:
    void PressButton(bool isHop);

    DanceMoves move = DanceMoves::NONE;
    Ref<GameplayRepeaterDialog> dialog;

private:
    void OnPointerClick(const PointerEvent&) override { PressButton(true); }
};

/// A hop button that only makes the car hop, as the show dance has.
class HoppingButton final : public Component, public ClickHandler {
public:
    DanceMoves move = DanceMoves::NONE;
    Event<DanceMoves> OnHop;

private:
    void OnPointerClick(const PointerEvent&) override { OnHop.Raise(move); }
};

/// The pulse of a pressed move button.
void PulseButton(Node& button);

} // namespace game
