/*
 * Builds the survey dialog, its question lines and the button that opens it, and puts references
 * to the widgets into the fields that the dialog's code works with. The dialog's three columns are
 * the form, the waiting page and the thanks, of which ShowLayout activates one at a time.
 */
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/feedback/screens/feedback_report_dialog.h"

namespace game::kit {
namespace {

void LayoutRating(FeedbackRatingsListSliderItemView& line) {
    constexpr int stars = 5;
    // The order counts: SetRating fills the stars by index, from the first one on.
    Elements shown;
    for (int i = 0; i < stars; ++i)
        shown.push_back(Symbol(Icon::StarBorder).Accent().Into(line.starsSelected));
    // The slider starts at 1, so a moved line cannot report 0, which means unanswered.
    Build(line, Row({
        Text().OneLine().Grow().Into(line.lable),
        Slider(1, stars, 2).WholeNumbers().Width(size::tile).Into(line.slider)
            .OnChange(&FeedbackRatingsListSliderItemView::OnSliderChanged),
        Row(std::move(shown)).Gap(space::none),
    }).Gap(space::normal));
}

void LayoutSurvey(FeedbackReportDialog& dialog) {
    using Survey = FeedbackReportDialog;
    // Has to be set before OnOpen, where the list view creates a line from it for each question.
    dialog.ratingsListView.ratingTemplate = &LayoutRating;
    // The caption's "two" is half of the four questions, as FeedbackRatingsListView::Init works it
    // out, so the two change together. "Not now" goes through BackButtonActions, which reports a
    // skip.
    PopUp(dialog, "How do you like Curbhop?", {
        Column({
            Column().Gap(space::tight).Into(dialog.ratingsListView.content),
            TextArea("What do you like?").Limit(1000).Into(dialog.positiveFeedback),
            TextArea("What spoils it for you?").Limit(1000).Into(dialog.negativeFeedback),
            TextArea("What would you add?").Limit(1000).Into(dialog.ideasFeedback),
            Caption("Move two of the sliders to send your answers.").Centered(),
            Actions({
                Button("Not now", Icon::Close).Focused().OnClick(&Survey::BackButtonActions),
                Button("Send", Icon::Send).Primary().Into(dialog.buttonSendReport).OnClick(&Survey::SendReport),
            }),
        }).Into(dialog.layoutReportForm),
        Column({
            Spinner().AlignSelf(Align::Center),
            Message("Sending your answers..."),
        }).Into(dialog.layoutSendingFeedback),
        Column({
            Emblem(Icon::Favorite),
            Message("Thank you! Every answer is read."),
            Button("Close", Icon::Check).Primary().Focused().OnClick(&Survey::Close),
        }).Into(dialog.layoutThankYou),
    }, size::widePopUp);
}

const DialogTemplate<FeedbackReportDialog> survey(&LayoutSurvey);

} // namespace
} // namespace game::kit

namespace game {

void FeedbackTrackerWidget::Layout(FeedbackTrackerWidget& widget) {
    using namespace kit;
    Build(widget, IconButton(Icon::Chat, "Feedback").Styled(Emphasis::Overlay).OnClick(&FeedbackTrackerWidget::OpenSurvey));
}

} // namespace game
