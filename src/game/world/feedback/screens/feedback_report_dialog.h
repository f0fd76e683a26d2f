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

/// The survey's questions, one line each.
struct FeedbackRatingsListView {
    /// Makes a line for each rating of `report`, which the lines then fill in. Once half of them have been moved,
    /// every further move calls `onAllRatingsSetAction` as well.
    void Init(FeedbackReportView& report, Action onAllRatingsSetAction);

    ItemTemplate<FeedbackRatingsListSliderItemView> ratingTemplate;
    Ref<Node> content;

private:
    void OnSetRatingAction(Rating& rating, int value);

    Action onAllRatingsSetCallback;
    int ratingSetCount = 0;
    int requiredRatingCount = 0;
};

/// The survey: four ratings and three free texts. Sending needs half the ratings moved; only a report that the
/// server stored earns the thanks, and any other brings the form back.
class FeedbackReportDialog final : public BasePopUpDialog {
public:
    void OnOpen();
    Task<> SendReport();
    void BackButtonActions() override;

    FeedbackRatingsListView ratingsListView;
    Ref<TextField> positiveFeedback;
    Ref<TextField> negativeFeedback;
    Ref<TextField> ideasFeedback;
    Ref<engine::Button> buttonSendReport;
    Ref<Node> layoutReportForm;
    Ref<Node> layoutSendingFeedback;
    Ref<Node> layoutThankYou;

private:
    void OnAllRatingsSetAction();
    void ShowLayout(const Ref<Node>& shown);

    std::shared_ptr<IFeedbackService> feedbackService;
    FeedbackReportView report;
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
