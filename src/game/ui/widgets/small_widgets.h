#pragma once

#include "engine/async/tween/tween.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/undo/undo_redo_system.h"

namespace game {

/// Each of these has a `Layout` for `kit::Widget`.

/// A line of help that unfolds, and folds again by itself.
class TooltipWidget final : public UIBaseElement {
public:
    static void Layout(TooltipWidget& tooltip);

    /// A second call does not put the folding off.
    void Show(std::string text);
    void Hide();
    void ShowOrHide(std::string text) { text.empty() ? Hide() : Show(std::move(text)); }

    float autohideTime = 3;
    float openHeight = 56;
    float durationShowUp = 0.2f;
    bool isShowed = false;

private:
    Tween Unfold(float height);

    Ref<UiGroup> canvasGroup;
    Ref<UiText> tooltipText;
    bool hidesSoon = false;
};

class LabelWidget final : public UIBaseWidget {
public:
    static void Layout(LabelWidget& label);

    void SetParamName(std::string paramName);

private:
    Ref<UiText> paramNameText;
};

/// Hidden until it is shown.
class LoadingAnimationWidget final : public UIBaseWidget {
public:
    static void Layout(LoadingAnimationWidget& widget);
};

/// Slows the game's time, or stops it.
class TimeScalerWidget final : public UIBaseWidget {
public:
    static void Layout(TimeScalerWidget& widget);
    static bool IsTimeStopped();

    void SetTimeScale(float scale);
    void StopTime() { SetTimeScale(1e-5f); }
    void SetNormalTimeScale() { SetTimeScale(1); }
    void ToggleStopTime(bool on) { on ? StopTime() : SetNormalTimeScale(); }

private:
    void Start() override;
    void UpdateTimeText();

    Ref<UiText> textTimeScale;
    Ref<Slider> slider;
    Ref<Toggle> buttonStopTime;
};

/// The undo and redo buttons of an editor's history.
class UIRedoUndoWidget final : public UIBaseWidget {
public:
    static void Layout(UIRedoUndoWidget& widget);

    void Init(std::shared_ptr<UndoRedoSystem> undoRedoSystem, bool show, Action onUndoOrRedoAction = {});
    void UndoAction() { Step(&UndoRedoSystem::Undo); }
    void RedoAction() { Step(&UndoRedoSystem::Redo); }

private:
    using UIBaseWidget::Init;

    void Update() override;
    void Step(void (UndoRedoSystem::*step)());

    Ref<Button> undoButton;
    Ref<Button> redoButton;
    std::shared_ptr<UndoRedoSystem> system;
    Action onUndoOrRedoCallback;
};

} // namespace game
