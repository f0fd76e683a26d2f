#include "game/world/feedback/screens/feedback_report_dialog.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/theme/theme.h"
#include "game/world/feedback/feedback_service.h"

namespace game {

void FeedbackRatingsListSliderItemView::Init(const Rating& question, Callback<int> onSet) {
    constexpr float middle = 2;
    onSetRatingCallback = std::move(onSet);
    lable->SetText(question.title);
    slider->GetNode().name = question.title;
    slider->SetValueSilently(middle);
    for (const Ref<UiImage>& star : starsSelected)
        star->sprite = theme::SpriteOf(Icon::StarBorder);
}

void FeedbackRatingsListSliderItemView::OnSliderChanged(float value) {
    SetRating(static_cast<int>(value));
}

void FeedbackRatingsListSliderItemView::SetRating(int value) {
    onSetRatingCallback(value);
    for (int j = 0; j < std::ssize(starsSelected); ++j)
        starsSelected[j]->sprite = theme::SpriteOf(value != -1 && j < value ? Icon::Star : Icon::StarBorder);
}

void FeedbackReportDialog::OnOpen() {
    feedbackService = Services::GetI<IFeedbackService>();
    report = feedbackService->GetEmptyReport();
    ratingSetCount = 0;
    buttonSendReport->interactable = false;
    ShowLayout(layoutReportForm);
    ratingsContent->DestroyChildren();
    for (int index = 0; index < std::ssize(report.ratingsList); ++index)
        ratingTemplate.Create(*ratingsContent).Init(report.ratingsList[index], Bind(this, [this, index](int value) {
                                                        OnSetRatingAction(index, value);
                                                    }));
}

// Moves are counted, not questions: one slider moved twice is enough.
void FeedbackReportDialog::OnSetRatingAction(int index, int value) {
    report.ratingsList.at(index).value = value;
    if (++ratingSetCount >= std::ssize(report.ratingsList) / 2)
        buttonSendReport->interactable = true;
}

void FeedbackReportDialog::ShowLayout(const Ref<Node>& shown) {
    for (const Ref<Node>& layout : {layoutReportForm, layoutSendingFeedback, layoutThankYou})
        layout->SetActive(layout == shown);
}

Task<> FeedbackReportDialog::SendReport() {
    report.positive = positiveFeedback->GetText();
    report.negative = negativeFeedback->GetText();
    report.ideas = ideasFeedback->GetText();
    ShowLayout(layoutSendingFeedback);
    const bool stored = co_await feedbackService->SendFeedback(report);
    ShowLayout(stored ? layoutThankYou : layoutReportForm);
    if (!stored)
        ShowErrorMessage("Your answers could not be sent. Please try again.");
}

void FeedbackReportDialog::BackButtonActions() {
    BasePopUpDialog::BackButtonActions();
    feedbackService->AbortFeedback();
}

void FeedbackTrackerWidget::Start() {
    if (Services::Get<FeedbackTimeService>()->IsTimeToShowFeedbackReportDialog())
        OpenSurvey();
}

void FeedbackTrackerWidget::OpenSurvey() {
    UI().Open<FeedbackReportDialog>();
}

} // namespace game
