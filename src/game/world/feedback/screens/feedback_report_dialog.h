#pragma once

#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"
#include "game/world/feedback/feedback_report.h"

namespace game {

class IFeedbackService;

/// One question: a slider of one to five, with the stars it stands for.
class FeedbackRatingsListSliderItemView final : public Component {
public:
    /// The slider stands in the middle, and the rating stays unanswered until it moves.
    void Init(const Rating& question, Callback<int> onSet);
    void OnSliderChanged(float value);

    Ref<UiText> lable;
    Ref<engine::Slider> slider;
    std::vector<Ref<UiImage>> starsSelected;

private:
    void SetRating(int value);

    Callback<int> onSetRatingCallback;
};

/// The survey: four ratings and three free texts. Sending needs half the ratings moved; only a report that the
/// server stored earns the thanks, and any other brings the form back.
class FeedbackReportDialog final : public BasePopUpDialog {
public:
    void OnOpen();
    Task<> SendReport();
    void BackButtonActions() override;

    ItemTemplate<FeedbackRatingsListSliderItemView> ratingTemplate;
    Ref<Node> ratingsContent;
    Ref<TextField> positiveFeedback;
    Ref<TextField> negativeFeedback;
    Ref<TextField> ideasFeedback;
    Ref<engine::Button> buttonSendReport;
    Ref<Node> layoutReportForm;
    Ref<Node> layoutSendingFeedback;
    Ref<Node> layoutThankYou;

private:
    void OnSetRatingAction(int index, int value);
    void ShowLayout(const Ref<Node>& shown);

    std::shared_ptr<IFeedbackService> feedbackService;
    FeedbackReportView report;
    int ratingSetCount = 0;
};

/// The survey's button on the hub. Each time the hub is made, it also opens the survey if that is due.
class FeedbackTrackerWidget final : public Component {
public:
    static void Layout(FeedbackTrackerWidget& widget);

    void OpenSurvey();

private:
    void Start() override;
};

} // namespace game
