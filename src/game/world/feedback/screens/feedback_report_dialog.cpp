/*
 * Runs the survey from opening to thanks. OnOpen fetches an empty report and has a line made for
 * each rating. A moved slider passes through SetRating to OnSetRatingAction, which writes into the
 * dialog's own report and, after enough moves, unlocks the send button. The lines keep references
 * into that report, so its list must not be replaced or resized while they are in use.
 */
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
    // Set silently, so that placing the slider neither counts as a move nor overwrites the
    // unanswered 0.
    slider->SetValueSilently(middle);
    for (const Ref<UiImage>& star : starsSelected)
        star->sprite = theme::SpriteOf(Icon::StarBorder);
}

void FeedbackRatingsListSliderItemView::OnSliderChanged(float value) {
    SetRating(static_cast<int>(value));
}

void FeedbackRatingsListSliderItemView::SetRating(int value) {
    onSetRatingCallback(value);
    // A value of 3 fills the stars 0, 1 and 2; with -1 or 0 all of them stay outlines.
    for (int j = 0; j < std::ssize(starsSelected); ++j)
        starsSelected[j]->sprite = theme::SpriteOf(value != -1 && j < value ? Icon::Star : Icon::StarBorder);
}

void FeedbackReportDialog::OnOpen() {
    feedbackService = Services::GetI<IFeedbackService>();
    report = feedbackService->GetEmptyReport();
    buttonSendReport->interactable = false;
    ShowLayout(layoutReportForm);
    // The list is the dialog's own, so it holds the dialog weakly.
    ratingsListView.Init(report, [dialog = Ref<FeedbackReportDialog>(this)] { dialog->OnAllRatingsSetAction(); });
}

void FeedbackReportDialog::OnAllRatingsSetAction() {
    buttonSendReport->interactable = true;
}

void FeedbackRatingsListView::Init(FeedbackReportView& report, Action onAllRatingsSetAction) {
    onAllRatingsSetCallback = std::move(onAllRatingsSetAction);
    ratingSetCount = 0;
    // Rounds down: four questions need two moves, and five would too.
    requiredRatingCount = static_cast<int>(report.ratingsList.size() / 2);
    // Lines from an earlier opening refer to ratings that OnOpen has since replaced, so they go
    // before new ones are made.
    content->DestroyChildren();
    for (Rating& rating : report.ratingsList)
        ratingTemplate.Create(*content).Init(rating, [this, &rating](int value) { OnSetRatingAction(rating, value); });
}

// Moves are counted, not questions: one slider moved twice is enough.
void FeedbackRatingsListView::OnSetRatingAction(Rating& rating, int value) {
    rating.value = value;
    if (++ratingSetCount >= requiredRatingCount)
        onAllRatingsSetCallback();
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
    // Passes a copy, so the dialog still holds the answers if the player has to send them again.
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
