#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The counters of a dance: accuracy and the share of hits, each as a figure and a bar, the banked score, the time
/// left, and the open chain with its multiplier.
class WidgetDanceView final : public Component {
public:
    /// Halves go to the even neighbour.
    void UpdateAccuracy(float accuracy);
    /// Cut to a whole number.
    void UpdatePercentHits(float percentsOfHits);
    void UpdateScoreText(int score);
    void UpdateTimeToEnd(std::string text);
    /// Shown only above 1.
    void UpdateMultiplerCount(int count);
    /// Hidden at 0.
    void UpdateTemporaryScore(int score);

    Ref<UiText> percentOfAccuracyText;
    Ref<UiImage> imageAccuracySlider;
    Ref<UiText> percentOfHitsText;
    Ref<UiImage> imageHitsSlider;
    Ref<UiText> totalScoreText;
    Ref<UiText> timeToEndGameText;
    Ref<UiText> multiplierText;
    Ref<Node> multiplierBadge;
    Ref<UiText> chainText;
};

} // namespace game
