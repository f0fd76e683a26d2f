/*
 * Builds and animates the widgets that show a contest's score and its ending. Each layout creates
 * the elements and stores them through Into in the widget's fields; the Init and Update methods
 * write to those fields, so the layout has to run first. Motion is left to tweens that outlast the
 * call, which is why the score counters and the win badge kill their old tweens before they start
 * new ones.
 */
#include "game/events/screens/event_result_widgets.h"

#include "engine/async/waits.h"
#include "engine/scene/node_tweens.h"
#include "game/core/registry/db.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/sfx_scriptable.h"

namespace game {

void BlackFramesAnimated::Layout(BlackFramesAnimated& widget) {
    using namespace kit;
    // Both bars land in the same list, so showing and hiding treat the top and bottom edge alike.
    const auto bar = [&widget](Anchor edge) {
        return Element("Frame")
            .Background(colors::black, 0)
            .Height(size::thumbnail)
            .At(edge)
            .Into(widget.framesForanimation);
    };
    Build(widget, Stack({bar(Anchor::TopEdge), bar(Anchor::BottomEdge)}).Fill());
}

void BlackFramesAnimated::OnEnable() {
    // A height scale of 0 keeps the bars out of sight until a show animation runs.
    for (const Ref<Node>& frame : framesForanimation)
        frame->SetLocalScale({1, 0, 1});
}

// Each bar jumps to the starting height, then all of them move at once. The task waits for the
// same duration as the tweens instead of awaiting them, so it takes that long even with no bars in
// the list.
Task<> BlackFramesAnimated::Animate(float from, float to) {
    for (const Ref<Node>& frame : framesForanimation) {
        frame->SetLocalScale({1, from, 1});
        TweenScale(*frame, {1, to, 1}, duration);
    }
    co_await Delay(duration);
}

Task<> BlackFramesAnimated::InitAniamtionShow() {
    return Animate(0, 1);
}

Task<> BlackFramesAnimated::InitAniamtionHide() {
    return Animate(1, 0);
}

void ScoreAndMultiplerWidget::Layout(ScoreAndMultiplerWidget& widget) {
    using namespace kit;
    Build(widget, Row({
                          Text("0", theme::Type::Display).Shadowed().OneLine().Into(widget.score),
                          Title("2X").Accent().Shadowed().OneLine().Into(widget.multipler).Into(widget.multiplerObject),
                      })
                      .Gap(space::normal));
}

// With nothing counted yet, both calls leave at their equality check, and what remains of them is
// the hiding of the widget and of the multiplier.
void ScoreAndMultiplerWidget::Start() {
    UpdateScore(0);
    UpdateMultipler(0);
}

void ScoreAndMultiplerWidget::Pulse(Node& node, float to, float seconds) const {
    // A pulse cut short would leave the node enlarged, so the old tweens go and the scale returns
    // to 1 first. With the score's defaults the node then grows to 1.8 and shrinks back, 0.3
    // seconds each way.
    KillTweens(node);
    node.SetLocalScale(Vec3(1));
    Sequence(node)
        .Append(TweenScale(node, Vec3(to), seconds).SetEase(Ease::OutQuad))
        .Append(TweenScale(node, Vec3(1), seconds).SetEase(Ease::InQuad));
}

void ScoreAndMultiplerWidget::UpdateScore(int newValue) {
    // Visibility is settled before the equality check, so a score of 0 hides the widget even when
    // 0 is already the number shown.
    newValue > 0 ? Show() : Hide();
    if (newValue == previousValueScore)
        return;
    scoreCount.Kill();
    // The count starts from the number on screen, which the setter keeps up to date. If 40 is
    // showing on the way to 100 and 150 arrives, the old count stops and the new one runs from 40
    // to 150 in half a second.
    scoreCount = TweenValue(
        *this, [this] { return previousValueScore; },
        [this](int value) {
            previousValueScore = value;
            score->SetText(std::to_string(value));
        },
        newValue, 0.5f);
    Pulse(score->GetNode(), scaleScoreAnimation, durationScoreAnimation);
}

void ScoreAndMultiplerWidget::UpdateMultipler(int val) {
    multiplerObject->SetActive(val > 1);
    if (val == previousMultiplierValue)
        return;
    multiplierCount.Kill();
    multiplierCount = TweenValue(
        *this, [this] { return previousMultiplierValue; },
        [this](int value) {
            previousMultiplierValue = value;
            multipler->SetText(fmt::format("{0}X", value));
        },
        val, 0.5f);
    // At 1 or below the multiplier is switched off, so its number is still counted down but there
    // is nothing to pulse.
    if (val > 1)
        Pulse(multipler->GetNode(), scaleMultiplerAnimation, durationMultiplerAnimation);
}

void ScoreAndMultiplerWidget::ResetScoreAndMultiplier() {
    UpdateScore(0);
    UpdateMultipler(0);
}

void WinLoseIndicatorWidget::Layout(WinLoseIndicatorWidget& widget) {
    using namespace kit;
    Build(widget,
          Column({
                     Stack({
                               Emblem(Icon::EmojiEvents, theme::color::accent).At(Anchor::Center).Into(widget.winIcon),
                               Emblem(Icon::Close, theme::color::danger).At(Anchor::Center).Into(widget.loseIcon),
                           })
                         .Size(size::avatar * 1.4f),
                     Title().Centered().Into(widget.textTitle),
                 })
              .AlignItems(Align::Center)
              .Gap(space::normal));
}

void ResultTopWidget::Layout(ResultTopWidget& widget) {
    using namespace kit;
    Build(widget, Stack({Title().Centered().OneLine().Shadowed().Into(widget.label).At(Anchor::Center)})
                      .Width(size::panel)
                      .Height(size::tile * 0.5f)
                      .Background(colors::white)
                      .Edit<UiImage>([&widget](UiImage& face) { widget.image = face; })
                      .With<LoseDialog>());
}

void ResultTopWidget::Init(bool isWin) {
    image->color = isWin ? winColor : loseColor;
    label->SetText(isWin ? "WINNER" : "OUT OF TIME");
    Show();
}

// Shrinks both badges to nothing and stops both tweens, so a second Init with the other result
// does not leave the earlier badge standing. The check on each icon lets this run while a badge is
// not set.
void WinLoseIndicatorWidget::KillAnimations() {
    for (const Ref<Node>& icon : {winIcon, loseIcon})
        if (icon)
            icon->SetLocalScale(Vec3(0));
    winAnimation.Kill();
    loseAnimation.Kill();
}

void WinLoseIndicatorWidget::Init(bool isWin, std::string titleText) {
    KillAnimations();
    Tween& animation = isWin ? winAnimation : loseAnimation;
    // With the defaults the badge stays at 0 for one second and is at full size after 1.8 seconds.
    animation = TweenScale(*(isWin ? winIcon : loseIcon), Vec3(1), duration).SetDelay(delay).SetEase(Ease::OutBounce);
    const AudioEffectsDB& effects = DB::Get<AudioEffectsDB>();
    (isWin ? effects.winSFX : effects.loseSFX).Play({});
    textTitle->SetText(std::move(titleText));
}

void HoppingGameEndWidget::Layout(HoppingGameEndWidget& widget) {
    using namespace kit;
    Build(widget,
          Stack({
                    Widget(&BlackFramesAnimated::Layout).Fill().Into(widget.frames),
                    Column({
                               Text("", theme::Type::Display).Shadowed().Centered().Into(widget.winLoseText),
                               Button("Results", Icon::EmojiEvents).Primary().OnClick(&HoppingGameEndWidget::Close),
                           })
                        .AlignItems(Align::Center)
                        .Gap(space::loose)
                        .At(Anchor::Center),
                })
              .Fill());
}

void HoppingGameEndWidget::Init(bool isWin, Action onClosed) {
    Show();
    winLoseText->color = isWin ? theme::color::success : theme::color::danger;
    winLoseText->SetText(isWin ? "YOU WIN" : "YOU LOSE");
    frames->Show();
    // The task is not awaited, so the callback below is in place while the bars are still growing.
    frames->InitAniamtionShow();
    onClose = std::move(onClosed);
    // The callback is replaced on each Init, but the submit key is hooked up once, or one press
    // would call Close twice. Without an input manager the flag stays false and the next Init
    // tries again.
    if (!subscribed && MainInputManager::ins) {
        MainInputManager::ins->OnGameplaySubmitDown.Subscribe(Bind(this, &HoppingGameEndWidget::Close));
        subscribed = true;
    }
}

void HoppingGameEndWidget::Close() {
    // Before Init, or with an empty action, a press does nothing. The panel itself stays as it is;
    // leaving is up to the callback.
    if (onClose)
        onClose();
}

void HoppingGameEndWidget::OnDestroy() {
    // The input manager may have gone before this widget, so it is checked again here.
    if (subscribed && MainInputManager::ins)
        MainInputManager::ins->OnGameplaySubmitDown.Unsubscribe(Bind(this, &HoppingGameEndWidget::Close));
}

void HoppingResultsViewWidget::Layout(HoppingResultsViewWidget& widget) {
    using namespace kit;
    Build(widget,
          Column({Heading("0").Centered().Into(widget.hoppingPointsText), Label().Centered().Into(widget.winLoseText)})
              .Gap(space::none)
              .AlignItems(Align::Center));
}

void HoppingResultsViewWidget::Init(int hoppingPoints, Color winLoseColor, std::string winLose) {
    winLoseText->color = winLoseColor;
    winLoseText->SetText(std::move(winLose));
    hoppingPointsText->SetText(std::to_string(hoppingPoints));
}

void GameEventItemView::Layout(GameEventItemView& row) {
    using namespace kit;
    Build(row, Row({Symbol(Icon::None).Accent().Into(row.iconImage), Label().Grow().Into(row.labelText)})
                   .Gap(space::normal)
                   .Padding(space::normal, space::tight)
                   .Background(color::card));
}

void GameEventItemView::Init(std::string text, Sprite picture) {
    // The colour is left alone, so the accent from the layout stays; the overload below replaces
    // it with the icon's own.
    iconImage->sprite = std::move(picture);
    labelText->SetText(std::move(text));
}

void GameEventItemView::Init(std::string text, const IconsData& data) {
    iconImage->sprite = data.icon;
    iconImage->color = data.color;
    labelText->SetText(std::move(text));
}

} // namespace game
