/*
 * Sets up the delivery game when the dialog opens and starts it when the player presses Start.
 * Opening reads the event and car from the run, then joins the time goal and the delivery goal
 * into the win check of a new core. Back leads out to free ride only while that core is not
 * running. The layout at the end is tied to the dialog type by a constant at namespace scope.
 */
#include "game/events/pizza/screens/pizza_delivery_dialog.h"

#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void UIGameEventPizzaDeliveryDialog::OnOpen() {
    Event = ctx->CurrentGameEvent();
    vehicle = ctx->GetCurrentVehicle();
    // Without a current event the provider gets an empty wrapper, so opening does not depend on
    // one.
    rewardProvider = std::make_shared<RewardProviderBase>(Event.value_or(GameEventWrapper{}));
    const auto timer = std::make_shared<TimeoutTimer>();

    const auto inTime = std::make_shared<ParamTracker<bool>>(false);
    // The lambda holds the dialog by bare pointer, so the core must not poll its goals after the
    // dialog is gone. The delivery goal below instead shares ownership of the run.
    inTime->SetTrackFunc([this] { return testTimeOut; }).SuccessThen([](bool value, bool) { return !value; });
    const auto delivered = std::make_shared<ParamTracker<int>>(0);
    delivered->SetTrackFunc([run = ctx] { return run->DeliveredPizzas; })
        .SetTargetValue(GameEventPizzaDeliveryContext::TargetDeliveries)
        .SuccessThen([](int value, int target) { return value == target; });
    const auto goals = std::make_shared<ParameterGroupTracker>();
    goals->TrackParameter(inTime, delivered)
        .OnAllParametersSuccessed(Bind(this, &UIGameEventPizzaDeliveryDialog::OnWin));

    core = GameCoreBuilder("Pizza Delivery")
               .SetTimer(timer)
               .SetPlayTime(GameEventPizzaDeliveryContext::TimeToDelivery)
               .OnTimeout(Bind(this, &UIGameEventPizzaDeliveryDialog::OnRoundTimeout))
               .SetWinParametersChecker(goals)
               .SetWinRoundSizeOne()
               .Build();
}

void UIGameEventPizzaDeliveryDialog::StartGame() {
    core->StartGame();
}

void UIGameEventPizzaDeliveryDialog::BackButtonActions() {
    // The check for a core comes first, so Back also works if none was built.
    if (!core || !core->IsGameStarted)
        GoBackToFreeride();
}

void UIGameEventPizzaDeliveryDialog::GoBackToFreeride() {
    StopRoutines();
    ctx->ExitEvent();
}

namespace kit {
namespace {

void Layout(UIGameEventPizzaDeliveryDialog& dialog) {
    using Pizza = UIGameEventPizzaDeliveryDialog;
    // The minutes are an integer division: 440 seconds give 7, and the odd 20 seconds are not
    // mentioned.
    PopUp(dialog, "Pizza delivery",
          {
              Message(fmt::format("Deliver {} pizzas in {} minutes.", GameEventPizzaDeliveryContext::TargetDeliveries,
                                  GameEventPizzaDeliveryContext::TimeToDelivery / 60)),
              Actions({
                  Button("Back", Icon::ArrowBack).OnClick(&Pizza::BackButtonActions),
                  Button("Start", Icon::Flag).Primary().Focused().OnClick(&Pizza::StartGame),
              }),
          });
}

const DialogTemplate<UIGameEventPizzaDeliveryDialog> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
