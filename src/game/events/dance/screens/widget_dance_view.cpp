/*
 * Turns a dance's figures into texts and bar fills; it keeps no figures of its own, so callers
 * pass the full current value, not a change.
 */
#include "game/events/dance/screens/widget_dance_view.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

#include <cmath>

namespace game {

void WidgetDanceView::UpdateAccuracy(float accuracy) {
    // The bar takes a fraction from 0 to 1: 75 fills it to 0.75, and 120 fills it completely while
    // the text still reads 120%.
    imageAccuracySlider->fillAmount = std::clamp(accuracy / 100, 0.0f, 1.0f);
    percentOfAccuracyText->SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(accuracy))));
}

void WidgetDanceView::UpdatePercentHits(float percentsOfHits) {
    imageHitsSlider->fillAmount = std::clamp(percentsOfHits / 100, 0.0f, 1.0f);
    percentOfHitsText->SetText(fmt::format("{}%", static_cast<int>(percentsOfHits)));
}

void WidgetDanceView::UpdateScoreText(int score) {
    totalScoreText->SetText(std::to_string(score));
}

void WidgetDanceView::UpdateTimeToEnd(std::string text) {
    timeToEndGameText->SetText(std::move(text));
}

void WidgetDanceView::UpdateMultiplerCount(int count) {
    multiplierText->SetText(fmt::format("{}X", count));
    multiplierBadge->SetActive(count > 1);
}

void WidgetDanceView::UpdateTemporaryScore(int score) {
    // Written even when the chain is about to be hidden, so no old figure remains.
    chainText->SetText(fmt::format("+{}", score));
    chainText->GetNode().SetActive(score > 0);
}

} // namespace game
