#pragma once

#include "engine/async/tween/tween.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/theme/presets.h"

/// How a contest is going and how it ended: the dance's running score, the banner of the results screen, its rows,
/// and the end panel and round rows of the hopping contest. Each has a `Layout` for `kit::Widget`.
namespace game {

/// Black bars that grow from nothing to full height, top and bottom, as a contest ends.
class BlackFramesAnimated final : public UIBaseWidget {
public:
    static void Layout(BlackFramesAnimated& widget);

    /// Ends after `duration`.
    Task<> InitAniamtionShow();
    Task<> InitAniamtionHide();

    std::vector<Ref<Node>> framesForanimation;
    float duration = 1;

private:
    void OnEnable() override;
    Task<> Animate(float from, float to);
};

/// The points of a dance that are not yet banked, counting up, and the multiplier beside them from 2X.
class ScoreAndMultiplerWidget final : public UIBaseWidget {
public:
    static void Layout(ScoreAndMultiplerWidget& widget);

    /// Hidden at 0 or less.
    void UpdateScore(int newValue);
    void UpdateMultipler(int val);
    void ResetScoreAndMultiplier();

    Ref<UiText> score;
    Ref<UiText> multipler;
    Ref<Node> multiplerObject;
    int previousValueScore = 0; ///< what is shown, also while counting
    int previousMultiplierValue = 0;
    float scaleScoreAnimation = 1.8f;
    float scaleMultiplerAnimation = 2;
    float durationScoreAnimation = 0.3f;
    float durationMultiplerAnimation = 0.3f;

private:
    void Start() override;
    void Pulse(Node& node, float to, float seconds) const;

    Tween scoreCount;
    Tween multiplierCount;
};

/// The win or lose badge and the title of the results screen. The badge bounces in after a second, with its sound.
class WinLoseIndicatorWidget final : public UIBaseWidget {
public:
    static void Layout(WinLoseIndicatorWidget& widget);

    void Init(bool isWin, std::string titleText);

    Ref<UiText> textTitle;
    Ref<Node> winIcon;
    Ref<Node> loseIcon;
    float duration = 0.8f;
    float delay = 1;

private:
    using UIBaseWidget::Init;
    void OnEnable() override { KillAnimations(); }
    void KillAnimations();

    Tween winAnimation;
    Tween loseAnimation;
};

/// A coloured band at the top of the race screen, "WINNER" or "OUT OF TIME", while the race's ending is reckoned.
class ResultTopWidget final : public UIBaseWidget {
public:
    static void Layout(ResultTopWidget& widget);

    void Init(bool isWin);

    Ref<UiImage> image;
    Ref<UiText> label;
    Color winColor = Color::Rgb(0x93AD16);
    Color loseColor = Color::Rgb(0xAD1627);

private:
    using UIBaseWidget::Init;
};

/// Marks the band that can tell of a loss. It does nothing of its own.
class LoseDialog final : public UIBaseElement {};

/// "YOU WIN" or "YOU LOSE" over black bars, at the end of a hopping contest. The submit key, or its button, goes on.
class HoppingGameEndWidget final : public UIBaseWidget {
public:
    static void Layout(HoppingGameEndWidget& widget);

    void Init(bool isWin, Action onClose);
    void Close();

    Ref<BlackFramesAnimated> frames;
    Ref<UiText> winLoseText;

private:
    using UIBaseWidget::Init;
    void OnDestroy() override;

    Action onClose;
    bool subscribed = false;
};

/// One side of a hopping round: its height and whether it won.
class HoppingResultsViewWidget final : public UIBaseWidget {
public:
    static void Layout(HoppingResultsViewWidget& widget);

    void Init(int hoppingPoints, Color winLoseColor, std::string winLose);

    Ref<UiText> hoppingPointsText;
    Ref<UiText> winLoseText;

private:
    using UIBaseWidget::Init;
};

/// One row of the results screen's lists: an icon and a text.
class GameEventItemView final : public UIBaseElement {
public:
    static void Layout(GameEventItemView& row);

    void Init(std::string text, Sprite picture);
    void Init(std::string text, const IconsData& data);

    Ref<UiText> labelText;
    Ref<UiImage> iconImage;
};

} // namespace game
