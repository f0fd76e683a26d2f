/*
 * Small controls that each build their own parts in Layout and then act on them. The tooltip
 * animates its height and sets a timer to fold itself. The time scaler passes every change through
 * SetTimeScale, which keeps the slider, the pause button and the text in step. The undo buttons
 * forward to a shared history and check at each Update whether there is anything to step through.
 */
#include "game/ui/widgets/small_widgets.h"

#include "engine/async/time.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/ui/kit/kit.h"

namespace game {

void TooltipWidget::Layout(TooltipWidget& tooltip) {
    using namespace kit;
    // The explicit zero height is needed, because Unfold reads the height hint as its starting
    // point.
    Build(tooltip, Row({Caption().OneLine().Into(tooltip.tooltipText)})
                       .Padding(space::normal, 0)
                       .Background(color::well)
                       .Height(0)
                       .Clipped()
                       .Hidden()
                       .Into(tooltip.canvasGroup));
}

Tween TooltipWidget::Unfold(float height) {
    UiRect& rect = UiRect::Of(*this);
    // Stops a movement in the other direction. The new one starts from the height reached, so a
    // tooltip caught at 28 folds from 28 to 0.
    KillTweens(rect);
    return TweenBetween(rect, *rect.Hints().height, height, durationShowUp,
                        [&rect](float value) { rect.EditHints().height = value; });
}

void TooltipWidget::Show(std::string text) {
    ShowGroup(canvasGroup);
    tooltipText->SetText(std::move(text));
    Unfold(openHeight).OnComplete([this] { isShowed = true; });
    // One timer serves all calls until Hide: texts shown at 0 and 2 seconds both fold at 3.
    if (!std::exchange(hidesSoon, true))
        CallAfter(autohideTime, Bind(this, &TooltipWidget::Hide));
}

void TooltipWidget::Hide() {
    Unfold(0).OnComplete([this] {
        HideGroup(canvasGroup);
        isShowed = false;
    });
    hidesSoon = false;
    // Without this, a tooltip hidden by hand at 1 second and shown again at 2 would fold at 3, on
    // the old timer.
    CancelDelayedCalls();
}

void LabelWidget::Layout(LabelWidget& label) {
    kit::Build(label, kit::Label().With<UiGroup>().Into(label.paramNameText));
}

void LabelWidget::SetParamName(std::string paramName) {
    paramNameText->SetText(std::move(paramName));
}

void LoadingAnimationWidget::Layout(LoadingAnimationWidget& widget) {
    kit::Build(widget, kit::Row({kit::Spinner()}).Justify(Align::Center).Hidden());
}

void TimeScalerWidget::Layout(TimeScalerWidget& widget) {
    using namespace kit;
    using Self = TimeScalerWidget;
    // The slider has a line of its own, so that keys and gamepads can leave it for the buttons.
    const Element buttons =
        Row({Choice("Stop", Icon::Pause).Small().Into(widget.buttonStopTime).OnChange(&Self::ToggleStopTime),
             IconButton(Icon::PlayArrow, "Normal speed").Small().OnClick(&Self::SetNormalTimeScale), Spacer(),
             Label().Into(widget.textTimeScale)});
    Build(widget,
          Column({buttons, kit::Slider().Named("Time slider").Into(widget.slider).OnChange(&Self::SetTimeScale)})
              .With<UiGroup>());
}

bool TimeScalerWidget::IsTimeStopped() {
    // Stopped means nearly stopped: StopTime sets 0.00001 and not zero, so the test needs a
    // margin.
    return Time::Scale() < 0.01f;
}

void TimeScalerWidget::Start() {
    SetTimeScale(Time::Scale());
}

void TimeScalerWidget::SetTimeScale(float scale) {
    // Set first, since the pause button and the text below read the scale back from Time.
    Time::SetScale(scale);
    // Silent, because the slider's own change handler is this method.
    slider->SetValueSilently(scale);
    buttonStopTime->SetOnSilently(IsTimeStopped());
    UpdateTimeText();
}

void TimeScalerWidget::UpdateTimeText() {
    // The fraction is cut off, so a stopped game reads 0%.
    textTimeScale->SetText(fmt::format("{0}%", static_cast<int>(Time::Scale() * 100)));
}

void UIRedoUndoWidget::Layout(UIRedoUndoWidget& widget) {
    using namespace kit;
    Build(widget, Row({IconButton(Icon::Undo, "Undo").Into(widget.undoButton).OnClick(&UIRedoUndoWidget::UndoAction),
                       IconButton(Icon::Redo, "Redo").Into(widget.redoButton).OnClick(&UIRedoUndoWidget::RedoAction)})
                      .Hidden());
}

void UIRedoUndoWidget::Init(std::shared_ptr<UndoRedoSystem> undoRedoSystem, bool show, Action onUndoOrRedoAction) {
    // Thrown before anything is stored, so a failed Init leaves the earlier history in use.
    if (!undoRedoSystem)
        throw Error("undoRedoSystem is missing");
    system = std::move(undoRedoSystem);
    onUndoOrRedoCallback = onUndoOrRedoAction.Weak();
    if (show)
        Show();
}

void UIRedoUndoWidget::Step(void (UndoRedoSystem::*step)()) {
    if (system)
        (*system.*step)();
    Guarded(onUndoOrRedoCallback);
}

void UIRedoUndoWidget::Update() {
    // Until Init has given a history, both buttons stay disabled.
    undoButton->interactable = system && system->HasUndoHistory();
    redoButton->interactable = system && system->HasRedoHistory();
}

} // namespace game
